// What the window tells a listening screen reader while the student works, read through Qt's
// accessibility interface on the offscreen platform: the cases that the Orca session does not
// reach (the generator off, a level that stays, the instruments in every state, the roles and
// states behind the speech), the events that Qt's bridge would drop or send wrongly, and the tree
// of accessible objects, which must hold together for every client that walks it.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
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
    // What the bridge sends: Qt 6.8 hands this handler the events of an interface that is not
    // valid too, which its AT-SPI bridge drops (Qt 6.4 passes them to neither).
    if (event->accessibleInterface() == nullptr)
        return;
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
    EXPECT_EQ(mic->text(QAccessible::Value), mic->text(QAccessible::Description));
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
    ASSERT_NE(button->textInterface(), nullptr) << "flat review reads the switch with its state";
    const struct {
        const char* state;
        const char* announced;  // switched on, with the meter's new reading
    } presses[] = {{"вкл", "вкл, уровень 800"}, {"выкл", "выкл"}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.state);
        AnnouncedTexts().clear();
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(AnnouncedTexts(), Texts{press.announced});
        EXPECT_EQ(button->text(QAccessible::Description).toStdString(), press.state);
        EXPECT_EQ(button->state().checked, ExperimentState.GeneratorOn == 1);
        const QAccessibleTextInterface* shown = button->textInterface();
        EXPECT_EQ(shown->text(0, shown->characterCount()).toStdString(),
                  std::string("Генератор, ") + press.state);
    }
    EXPECT_EQ(button->text(QAccessible::Name).toStdString(), "Генератор");
    // The caption changed twice, the name never: Qt's bridge would send the object itself as the
    // new name, which a screen reader cannot say.
    for (const Heard& h : HeardEvents())
        EXPECT_FALSE(h.Object == form->Button8 && h.Type == QAccessible::NameChanged);
    EXPECT_FALSE(form->Button8->isCheckable()) << "the switch keeps the look of a plain button";
}

TEST_F(ScreenReader, TheInstrumentsTellWhatTheyShow) {
    QAccessibleInterface* scope = accessible(form->Img_graf);
    QAccessibleInterface* meter = accessible(form->Img_ur);
    EXPECT_EQ(scope->text(QAccessible::Name).toStdString(), "Осциллограф");
    EXPECT_EQ(meter->text(QAccessible::Name).toStdString(), "Индикатор уровня");
    const auto shows = [](QAccessibleInterface* instrument) {
        EXPECT_EQ(instrument->text(QAccessible::Value), instrument->text(QAccessible::Description));
        const QAccessibleTextInterface* text = instrument->textInterface();
        EXPECT_EQ(
            text->text(0, text->characterCount()),
            instrument->text(QAccessible::Name) + ", " + instrument->text(QAccessible::Description))
            << "flat review reads the name and the reading";
        return instrument->text(QAccessible::Description).toStdString();
    };
    // At start the layout's "800" shows over an empty meter.
    EXPECT_EQ(shows(scope), "частота 400 Гц, пусто");
    EXPECT_EQ(shows(meter), "уровень 800, пусто");
    const struct {
        QPushButton* button;
        const char* scope;
        const char* meter;
    } steps[] = {
        {form->Button11, "частота 600 Гц, пусто", "уровень 800, пусто"},
        {form->Button8, "частота 600 Гц, синусоида высотой в полэкрана", "уровень 800"},
        {form->Button14, "частота 1000 Гц, синусоида высотой в полэкрана", "уровень 800"},
        {form->Button15, "частота 1000 Гц, синусоида высотой в полэкрана", "уровень 3000"},
        {form->Button8, "частота 1000 Гц, пусто", "уровень 3000, пусто"},
        {form->Button9, "частота 1000 Гц, пусто", "уровень 1000, пусто"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button->objectName().toStdString());
        HeardEvents().clear();
        step.button->click();
        EXPECT_EQ(shows(scope), step.scope);
        EXPECT_EQ(shows(meter), step.meter);
    }
    // Each screen is told once for each new reading, also when it is drawn again the same.
    form->Button12->click();
    HeardEvents().clear();
    ExperimentState.GeneratorOn = 1;  // on without sound: the microphone reads
    form->Img_polz->setFocus();
    key(form->Img_polz, Qt::Key_Home);
    key(form->Img_polz, Qt::Key_Home);
    EXPECT_EQ(shows(meter), "уровень 2000") << "the seventh maximum at 400 Hz doubles the level";
    int told = 0;
    for (const Heard& h : HeardEvents())
        told += h.Object == form->Img_ur && h.Type == QAccessible::DescriptionChanged;
    EXPECT_EQ(told, 1);
    // The screens hold their labels: where they lie, they are read as part of the instrument.
    EXPECT_TRUE(scope->rect().contains(
        QRect(form->Lbl_ton->mapToGlobal(QPoint(0, 0)), form->Lbl_ton->size())));
    EXPECT_TRUE(meter->rect().contains(
        QRect(form->Lbl_lev->mapToGlobal(QPoint(0, 0)), form->Lbl_lev->size())));
}

// Every object's children know it as their parent and by their place: a client that builds its
// own tree from this one (a screen reader's cache, a page's parallel elements) finds each object
// once. The generator's parts are the children of its panel, named by the picture's heading; the
// two labels on its screens belong to their instruments.
TEST_F(ScreenReader, TheTreeHoldsTogether) {
    QAccessibleInterface* window = accessible(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), form->windowTitle());
    std::vector<QObject*> seen;
    std::vector<QAccessibleInterface*> stack{window};
    while (!stack.empty()) {
        QAccessibleInterface* node = stack.back();
        stack.pop_back();
        seen.push_back(node->object());
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            ASSERT_NE(child, nullptr) << node->object()->objectName().toStdString() << " " << i;
            const std::string name = child->object()->objectName().toStdString();
            ASSERT_NE(child->parent(), nullptr) << name;
            EXPECT_EQ(child->parent()->object(), node->object()) << name;
            EXPECT_EQ(node->indexOfChild(child), i) << name;
            stack.push_back(child);
        }
    }
    const auto count = [&seen](QObject* o) { return std::count(seen.begin(), seen.end(), o); };
    for (QWidget* part :
         {static_cast<QWidget*>(form->Img_graf), static_cast<QWidget*>(form->Img_ur),
          static_cast<QWidget*>(form->Label3), static_cast<QWidget*>(form->Button8),
          static_cast<QWidget*>(form->Button12), static_cast<QWidget*>(form->Button16)}) {
        EXPECT_EQ(count(part), 1) << part->objectName().toStdString();
        EXPECT_EQ(accessible(part)->parent()->object(), form->Img_gen);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(form->Img_polz), static_cast<QWidget*>(form->Ed_o),
          static_cast<QWidget*>(form->Button6), static_cast<QWidget*>(form->GroupBox1)})
        EXPECT_EQ(count(w), 1) << w->objectName().toStdString();
    EXPECT_EQ(count(form->Lbl_ton), 0);
    EXPECT_EQ(count(form->Lbl_lev), 0);
    QAccessibleInterface* panel = accessible(form->Img_gen);
    EXPECT_EQ(panel->role(), QAccessible::Grouping);
    EXPECT_EQ(panel->text(QAccessible::Name).toStdString(), "Генератор звуковой");
    for (int i = 0; i < panel->childCount(); ++i)
        EXPECT_TRUE(panel->rect().contains(panel->child(i)->rect())) << i;
}

TEST_F(ScreenReader, TheFrequencyAndLevelButtonsTellWhichIsSelected) {
    EXPECT_TRUE(accessible(form->Button12)->state().checked);
    EXPECT_FALSE(accessible(form->Button11)->state().checked);
    form->Button11->click();
    form->Button16->click();
    EXPECT_EQ(AnnouncedTexts(), (Texts{"частота 600 Гц", "уровень 4000"}));
    EXPECT_FALSE(accessible(form->Button12)->state().checked);
    EXPECT_TRUE(accessible(form->Button11)->state().checked);
    EXPECT_TRUE(accessible(form->Button16)->state().checked);
    EXPECT_FALSE(accessible(form->Button9)->state().checked);
    EXPECT_EQ(count(QAccessible::StateChanged), 8) << "each group tells its four buttons";
    for (QPushButton* b : {form->Button11, form->Button16})
        EXPECT_FALSE(b->isCheckable()) << "the buttons keep their look";
}

TEST_F(ScreenReader, CheckSaysItsResultEachTimeAndResetThatTheSheetIsEmpty) {
    form->Button6->click();
    form->Ed_o->setText("83");
    form->Button6->click();
    form->Button6->click();
    form->Button7->click();
    form->Button7->click();
    EXPECT_EQ(AnnouncedTexts(), (Texts{"пусто", "82,50", "82,50", "Бланк очищен", "Бланк очищен"}));
}

TEST_F(ScreenReader, ATypedPointIsSaidAsTheCommaTheFieldTakes) {
    form->Ed_o->setFocus();
    for (Qt::Key k : {Qt::Key_4, Qt::Key_Period, Qt::Key_Period, Qt::Key_Comma, Qt::Key_5})
        QTest::keyClick(form->Ed_o, k);
    EXPECT_EQ(form->Ed_o->text(), QString("4,5"));
    EXPECT_EQ(AnnouncedTexts(), Texts{"запятая"})
        << "a refused key, or a comma typed, says nothing";
}

TEST_F(ScreenReader, AFieldComesWithItsTextSelectedAndNoSelectionNewsBeforeTheFocus) {
    form->Ed_a->setText("473");
    form->Ed_b->setText("12");
    form->Img_polz->setFocus();
    HeardEvents().clear();
    QTest::keyClick(form->Img_polz, Qt::Key_Tab);
    ASSERT_TRUE(form->Ed_a->hasFocus());
    EXPECT_EQ(form->Ed_a->selectedText(), QString("473"));
    QTest::keyClick(form->Ed_a, Qt::Key_Tab);
    ASSERT_TRUE(form->Ed_b->hasFocus());
    EXPECT_FALSE(form->Ed_a->hasSelectedText());
    EXPECT_EQ(form->Ed_b->selectedText(), QString("12"));
    for (const Heard& h : HeardEvents())
        EXPECT_NE(h.Type, QAccessible::TextSelectionChanged)
            << "the focus tells the selection; news of it before would be said first";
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
