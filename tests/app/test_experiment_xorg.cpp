// The microphone moved on a real X server (run inside scripts/with-xorg): keys and a mouse drag
// typed by xdotool through the server, as from a real keyboard and mouse. Both ways to the same
// place read the same.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <array>
#include <string>

#include "mainUnit.h"
#include "model/experiment.h"
#include "qt_test_main.h"

namespace {

void NoModeChange(uint16_t, uint16_t) {}

// Runs xdotool with the arguments; a missing tool is a failure with its reason.
void Xdotool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(tool.waitForStarted(5000)) << "xdotool: " << tool.errorString().toStdString();
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

QString Number(int n) {
    return QString::number(n);
}

class XorgMicrophone : public ::testing::Test {
  protected:
    void SetUp() override {
        ExperimentState = ExperimentStateT{};
        ExperimentState.GeneratorOn = 1;  // on without sound: the reading runs, nothing plays
        RequestScreenResolution = NoModeChange;
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->Button2->click();
        window = QString::number(form->winId());
        Xdotool({"windowfocus", "--sync", window});
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        ExperimentState = ExperimentStateT{};
    }

    // Waits until the microphone stands at left and the drag is over.
    bool settlesAt(int left) {
        return QTest::qWaitFor(
            [&] { return form->Img_polz->x() == left && ExperimentState.Dragging == 0; }, 10000);
    }
    std::array<std::string, 4> reading() {
        return {form->Ed_a->text().toStdString(), form->Ed_b->text().toStdString(),
                form->Ed_v->text().toStdString(), form->Lbl_lev->text().toStdString()};
    }

    std::unique_ptr<TForm1> form;
    QString window;
};

TEST_F(XorgMicrophone, KeysAndAMouseDragToTheSamePlaceReadTheSame) {
    // Tab from the last generator button to the microphone, then End, Left x 3, Shift+Left x 2.
    form->Button16->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);
    Xdotool(
        {"key", "--delay", "30", "Tab", "End", "Left", "Left", "Left", "shift+Left", "shift+Left"});
    ASSERT_TRUE(settlesAt(809 - 3 - 20)) << "left edge " << form->Img_polz->x();
    EXPECT_TRUE(form->Img_polz->hasFocus());
    const auto byKeys = reading();
    const InterferenceReading expected = EvaluateInterference(786, 83, 1000);
    EXPECT_EQ(byKeys[0], std::to_string(expected.LeftPathCm));
    EXPECT_EQ(byKeys[1], std::to_string(expected.RightPathCm));

    // Back to the start by key, the sheet cleared, then the mouse drags to the same place.
    Xdotool({"key", "Home"});
    ASSERT_TRUE(settlesAt(100));
    form->Button7->click();
    const QPoint grip = form->Img_polz->mapToGlobal(QPoint(33, 60));
    Xdotool({"mousemove", "--sync", Number(grip.x()), Number(grip.y())});
    Xdotool({"mousedown", "1"});
    for (int dx = 50; dx < 686; dx += 50) {
        Xdotool({"mousemove", "--sync", Number(grip.x() + dx), Number(grip.y())});
    }
    Xdotool({"mousemove", "--sync", Number(grip.x() + 686), Number(grip.y())});
    Xdotool({"mouseup", "1"});
    ASSERT_TRUE(settlesAt(786)) << "left edge " << form->Img_polz->x();
    EXPECT_EQ(reading(), byKeys);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return test_support::RunQtTests<QApplication>(argc, argv);
}
