// What the window tells a listening screen reader while the student works, read through Qt's
// accessibility interface on the offscreen platform: the cases that the Orca session does not
// reach (the generator off, a level that stays, the roles and states behind the speech) and the
// events that Qt's bridge would drop.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "announcement.h"
#include "mainUnit.h"
#include "model/experiment.h"

namespace {

using Texts = std::vector<std::string>;

struct Heard {
    QObject* Object;
    QAccessible::Event Type;
    int Offset;  // caret moves only
};

std::vector<Heard>& HeardEvents() {
    static std::vector<Heard> heard;
    return heard;
}
Texts& AnnouncedTexts() {
    static Texts announced;
    return announced;
}

void Listen(QAccessibleEvent* event) {
    Heard h{event->object(), event->type(), -1};
    if (event->type() == QAccessible::TextCaretMoved)
        h.Offset = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
    HeardEvents().push_back(h);
}

void ListenToAnnouncements(Announced /*about*/, const QString& text) {
    AnnouncedTexts().push_back(text.toStdString());
}

void NoModeChange(uint16_t, uint16_t) {}

class ScreenReader : public ::testing::Test {
  protected:
    void SetUp() override {
        ExperimentState = ExperimentStateT{};
        RequestScreenResolution = NoModeChange;
        QAccessible::installUpdateHandler(Listen);
        SetAnnouncementListener(ListenToAnnouncements);
        // What a screen reader connecting to the bridge does.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->showCentred();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->Button2->click();
        HeardEvents().clear();
        AnnouncedTexts().clear();
    }
    void TearDown() override {
        form.reset();
        SetAnnouncementListener(nullptr);
        QAccessible::installUpdateHandler(nullptr);
        ServiceThread.reset();
        ExperimentState = ExperimentStateT{};
    }

    QAccessibleInterface* accessible(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w);
    }
    void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(w, k, m);
    }
    int count(QAccessible::Event type) {
        int n = 0;
        for (const Heard& h : HeardEvents())
            n += h.Type == type;
        return n;
    }

    std::unique_ptr<TForm1> form;
};

TEST_F(ScreenReader, TheScreensArePanesAndTheirButtonsTakeTheStudentIn) {
    for (QWidget* screen : {form->P1, form->P2, form->P3}) {
        EXPECT_EQ(accessible(screen)->role(), QAccessible::Pane)
            << "a frame would be taken for a window of its own, never active";
    }
    EXPECT_EQ(accessible(form->P3)->text(QAccessible::Name).toStdString(), "Эксперимент");
    EXPECT_TRUE(form->Button8->hasFocus()) << "the experiment starts at the switch";

    // The procedure: one read-only text of both labels, read from its start.
    form->Button1->click();
    ASSERT_TRUE(form->GroupBox1->hasFocus());
    QAccessibleInterface* text = accessible(form->GroupBox1);
    ASSERT_NE(text->textInterface(), nullptr);
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_EQ(text->childCount(), 0) << "the labels are read through the text, not besides it";
    const QString both = form->Label9->text() + "\n" + form->Label10->text();
    QAccessibleTextInterface* t = text->textInterface();
    EXPECT_EQ(t->text(0, t->characterCount()), both);
    EXPECT_EQ(t->cursorPosition(), 0);
    int start = -1, end = -1;
    EXPECT_EQ(t->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
              form->Label9->text().section('\n', 0, 0));
    // Read by sentences, as a say-all does, the text has no empty one: speech-dispatcher may
    // never finish saying nothing, and the say-all would stop there.
    for (int at = 0; at < t->characterCount(); at = end) {
        const QString sentence = t->textAtOffset(at, QAccessible::SentenceBoundary, &start, &end);
        ASSERT_GT(end, at);
        EXPECT_FALSE(sentence.trimmed().isEmpty()) << "at " << at;
    }
    // Down goes line by line into the procedure, and the reader hears each move.
    HeardEvents().clear();
    for (int line = 0; line < 6; ++line)
        key(form->GroupBox1, Qt::Key_Down);
    EXPECT_EQ(t->cursorPosition(), form->Label9->text().size() + 1);
    EXPECT_EQ(count(QAccessible::TextCaretMoved), 6);
    EXPECT_TRUE(
        t->characterRect(t->cursorPosition())
            .intersects(QRect(form->Label10->mapToGlobal(QPoint(0, 0)), form->Label10->size())))
        << "the procedure's first character lies on the procedure label";
    for (const int at : {0, 5, t->cursorPosition(), t->cursorPosition() + 3})
        EXPECT_EQ(t->offsetAtPoint(t->characterRect(at).center()), at) << "at " << at;
    key(form->GroupBox1, Qt::Key_PageUp);
    EXPECT_EQ(t->cursorPosition(), 0);

    // The title screen has nothing to take the focus: its name is said.
    form->Button4->setFocus();
    form->Button4->click();
    EXPECT_EQ(AnnouncedTexts(), Texts{"Заставка"});
}

TEST_F(ScreenReader, TheMicrophoneSaysItsReadingsAtEachKey) {
    QAccessibleInterface* mic = accessible(form->Img_polz);
    EXPECT_EQ(mic->role(), QAccessible::Slider);
    EXPECT_EQ(mic->valueInterface(), nullptr) << "no number: its place in pixels means nothing";
    ExperimentState.GeneratorOn = 1;  // on without sound: the microphone reads
    form->Img_polz->setFocus();
    // At the start, 400 Hz: the seventh maximum, the level doubled from the layout's 800.
    key(form->Img_polz, Qt::Key_Home);
    key(form->Img_polz, Qt::Key_Home);
    EXPECT_EQ(AnnouncedTexts(),
              (Texts{"246 см, 828 см, максимум 7, уровень 2000", "246 см, 828 см, максимум 7"}))
        << "the level is said where it changed only";
    EXPECT_EQ(mic->text(QAccessible::Description).toStdString(), "246 см, 828 см, максимум 7");
    // With the generator off the fields stay, and the microphone still tells where it stands.
    AnnouncedTexts().clear();
    ExperimentState.GeneratorOn = 0;
    key(form->Img_polz, Qt::Key_Right);
    EXPECT_EQ(AnnouncedTexts(), Texts{"246 см, 827 см"});
    EXPECT_EQ(form->Ed_b->text(), QString("828"));
}

TEST_F(ScreenReader, TheSwitchTellsItsState) {
    QAccessibleInterface* button = accessible(form->Button8);
    EXPECT_EQ(button->text(QAccessible::Description).toStdString(), "выкл");
    ASSERT_NE(button->actionInterface(), nullptr);
    for (const char* state : {"вкл", "выкл"}) {
        SCOPED_TRACE(state);
        AnnouncedTexts().clear();
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(AnnouncedTexts(), Texts{state});
        EXPECT_EQ(button->text(QAccessible::Description).toStdString(), state);
        EXPECT_EQ(button->state().checked, ExperimentState.GeneratorOn == 1);
    }
    EXPECT_FALSE(form->Button8->isCheckable()) << "the switch keeps the look of a plain button";
}

TEST_F(ScreenReader, TheFrequencyAndLevelButtonsTellWhichIsSelected) {
    EXPECT_TRUE(accessible(form->Button12)->state().checked);
    EXPECT_FALSE(accessible(form->Button11)->state().checked);
    form->Button11->click();
    form->Button16->click();
    EXPECT_EQ(AnnouncedTexts(), (Texts{"600 Гц", "уровень 4000"}));
    EXPECT_FALSE(accessible(form->Button12)->state().checked);
    EXPECT_TRUE(accessible(form->Button11)->state().checked);
    EXPECT_TRUE(accessible(form->Button16)->state().checked);
    EXPECT_FALSE(accessible(form->Button9)->state().checked);
    EXPECT_EQ(count(QAccessible::StateChanged), 8) << "each group tells its four buttons";
    for (QPushButton* b : {form->Button11, form->Button16})
        EXPECT_FALSE(b->isCheckable()) << "the buttons keep their look";
}

TEST_F(ScreenReader, CheckSaysItsResultEachTime) {
    const std::string shown =
        QString("82,50").replace(",", QLocale::system().decimalPoint()).toStdString();
    form->Button6->click();
    form->Ed_o->setText("83");
    form->Button6->click();
    form->Button6->click();
    EXPECT_EQ(AnnouncedTexts(), (Texts{"пусто", shown, shown}));
}

TEST_F(ScreenReader, NoValueChangeGoesWhereTheBridgeWouldDropIt) {
    // Labels and fields have no value to change: Qt's bridge drops such an event with a warning.
    ExperimentState.GeneratorOn = 1;
    form->Img_polz->setFocus();
    key(form->Img_polz, Qt::Key_Right, Qt::ShiftModifier);
    form->Button13->click();
    form->Button15->click();
    form->Ed_o->setText("41");
    form->Button6->click();
    form->Button7->click();
    EXPECT_EQ(count(QAccessible::ValueChanged), 0);
}

}  // namespace
