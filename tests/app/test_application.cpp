// The application object: an error leaving an event handler is shown and the program goes on.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <system_error>

#include "application.h"

namespace {

// Answers the next message box that opens, noting its icon and text.
struct BoxAnswer {
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;

    // Must come before the click: the box is answered inside the click's own call, so only a timer
    // already pending can reach it there.
    void arm() {
        QTimer::singleShot(10, [this] { answer(); });
    }
    void answer() {
        // Null while no modal message box is active, in which case the look is repeated every 10
        // ms until one is.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            QTimer::singleShot(10, [this] { answer(); });
            return;
        }
        seen = true;
        icon = box->icon();
        text = box->text();
        // Closes the box so that the click that opened it can return; the icon and text are noted
        // before this.
        box->accept();
    }
};

TEST(TApplication, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    QPushButton failing(QStringLiteral("вкл"));
    QPushButton working(QStringLiteral("1"));
    int clicks = 0;
    QObject::connect(&failing, &QPushButton::clicked, [] {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "cannot make the generator's thread");
    });
    QObject::connect(&working, &QPushButton::clicked, [&] { ++clicks; });
    failing.show();
    working.show();

    // The second round shows that the first error left the button and its handler working.
    for (int round = 0; round < 2; ++round) {
        BoxAnswer box;
        box.arm();
        QTest::mouseClick(&failing, Qt::LeftButton);
        EXPECT_TRUE(box.seen);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_TRUE(box.text.contains(QStringLiteral("cannot make the generator's thread")))
            << box.text.toStdString();
    }
    QTest::mouseClick(&working, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object is built, since Qt picks its platform plugin then; a
    // platform already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
