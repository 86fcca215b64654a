// Start-up, the three screens, closing, and the order of the release on destruction.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "audio/service_thread.h"
#include "form_fixture.h"
#include "instruments/random.h"
#include "model/experiment.h"
#include "pass_through_output.h"
#include "platform/alsa_output.h"

namespace {

// Takes a TForm1 from start-up through its three screens to closing and destruction, and compares
// its labels, pictures and panel visibility with fixed values or with a copy made beforehand.
// Requests for a screen mode go to a recorder, so tests read them back through ModeRequests()
// instead of changing the display. Form, ModeRequests() and the saved screen size outlive a single
// step, so values needed after Form.reset() are copied before it. The last test adds a playing
// generator and one shared event list, which shows the order of release.
enum Screen { Title, Procedure, Experiment };

// Asks isHidden() rather than isVisible(), because a child of a window not yet shown is never
// visible, while isHidden() tells whether the panel itself was hidden. With one panel shown the
// sum is 1 + 1 + 0 = 2. A wrong sum fails the test but still returns the first panel not hidden,
// or Experiment if there is none.
Screen Shown(const TForm1& form) {
    EXPECT_EQ(form.P1->isHidden() + form.P2->isHidden() + form.P3->isHidden(), 2)
        << "exactly one screen is shown";
    return !form.P1->isHidden() ? Title : !form.P2->isHidden() ? Procedure : Experiment;
}

using StartState = FormTest;

TEST_F(StartState, TitleScreenAndFirstLabels) {
    EXPECT_EQ(Shown(*Form), Title);
    EXPECT_EQ(Form->Lbl_prov->text(), QString());
    EXPECT_EQ(Form->Lbl_ton->text().toStdString(), "400 Гц");
    EXPECT_EQ(Form->Lbl_lev->text().toStdString(), "800");
    EXPECT_EQ(Form->Lbl_otv->text(), QString());
    EXPECT_EQ(Form->Button8->text().toStdString(), "вкл");
    for (QLineEdit* edit : {Form->Ed_a, Form->Ed_b, Form->Ed_v, Form->Ed_o}) {
        EXPECT_TRUE(edit->text().isEmpty());
    }
    EXPECT_EQ(Form->Img_polz->pos(), QPoint(100, 345));
    EXPECT_EQ(ServiceThread, nullptr);
}

TEST_F(StartState, RemembersTheScreenThenAsksFor1024x768) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Qt gives the geometry in device-independent units, so the ratio turns it into real pixels:
    // 960x540 at ratio 2 is 1920x1080.
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    EXPECT_EQ(SavedScreenWidth, pixels.width());
    EXPECT_EQ(SavedScreenHeight, pixels.height());
    EXPECT_EQ(ModeRequests(), (std::vector<ModeRequest>{{1024, 768, true}}));
}

TEST(StartFrequency, LabelShowsTheSelectedFrequency) {
    // This test has no fixture, and building a form asks for a screen mode, so the recorder must
    // be in place before the first form.
    RequestScreenResolution = RecordModeRequest;
    const int32_t before = ExperimentState.Frequency;
    for (const auto& row : FrequencyTable) {
        // Set before the form is built, as the label is read straight after construction.
        ExperimentState.Frequency = row.Frequency;
        TForm1 form;
        EXPECT_EQ(form.Lbl_ton->text(), QString::number(row.Frequency) + QStringLiteral(" Гц"));
    }
    // ExperimentState is shared by the whole process, so later tests need the old value back.
    ExperimentState.Frequency = before;
}

// Everything a screen change must leave as it is.
std::map<std::string, std::string> Snapshot(const TForm1& form) {
    std::map<std::string, std::string> state;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        // The three panels are left out because their visibility is what a screen change alters.
        // Unnamed widgets have no key of their own and would overwrite one another in the map.
        if (name.empty() || name == "P1" || name == "P2" || name == "P3") {
            continue;
        }
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
        } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
            text = button->text();
        } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
            text = edit->text();
        }
        const QRect g = w->geometry();
        // A label at 10,20 of size 30x40 that reads 800 becomes "10,20 30x40 shown 800".
        // isHidden() keeps a widget's entry the same when just its panel is hidden. The text is
        // filled in last, so a percent sign in it cannot be taken for a place marker.
        state[name] = QStringLiteral("%1,%2 %3x%4 %5 %6")
                          .arg(g.x())
                          .arg(g.y())
                          .arg(g.width())
                          .arg(g.height())
                          .arg(w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                          .arg(text)
                          .toStdString();
    }
    return state;
}

using Screens = FormTest;

TEST_F(Screens, EachButtonLeadsFromEveryScreenToItsOwn) {
    // Button and target share an index, and the loops try all nine pairs, including a screen's
    // button pressed on that same screen.
    QPushButton* const buttons[] = {Form->Button4, Form->Button1, Form->Button2};
    const Screen targets[] = {Title, Procedure, Experiment};
    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            buttons[from]->click();
            ASSERT_EQ(Shown(*Form), targets[from]);
            buttons[to]->click();
            EXPECT_EQ(Shown(*Form), targets[to]) << "from " << from << " to " << to;
        }
    }
}

TEST_F(Screens, SwitchingLeavesEverythingElseAlone) {
    // Contents are changed from their start values first, so a screen change that reset them would
    // show up as a difference.
    Form->Button2->click();
    Form->Ed_a->setText(QStringLiteral("245"));
    Form->Ed_o->setText(QStringLiteral("41,5"));
    Form->Img_polz->move(400, 345);
    Form->Lbl_lev->setText(QStringLiteral("2000"));
    Form->Img_graf->bitmap().fill(QColor(53, 54, 60));
    Form->GroupBox3Canvas->setPenMode(TXorCanvas::pmNotXor);
    Form->GroupBox3Canvas->moveTo(83, 100);
    Form->GroupBox3Canvas->lineTo(433, 345);
    const auto before = Snapshot(*Form);
    // A copy, not a reference, so drawing on the surface later could not change the expected
    // picture too.
    const QImage graf = Form->Img_graf->bitmap();
    const auto lines = Form->GroupBox3Canvas->lines();
    const size_t requests = ModeRequests().size();

    // Goes by the title and procedure screens and ends on the experiment screen, where it began.
    for (QPushButton* button : {Form->Button4, Form->Button1, Form->Button4, Form->Button2}) {
        button->click();
    }
    EXPECT_EQ(Snapshot(*Form), before);
    EXPECT_EQ(Form->Img_graf->bitmap(), graf);
    EXPECT_EQ(Form->GroupBox3Canvas->lines(), lines);
    EXPECT_EQ(ModeRequests().size(), requests);
}

// Eight draws from a range of 2^30 make two different sequences practically certain to differ.
// Drawing advances the generator, so callers seed again before comparing.
std::vector<int32_t> Draws() {
    std::vector<int32_t> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(Random(1 << 30));
    }
    return draws;
}

TEST_F(Screens, OnlyTheTitleButtonReseeds) {
    RandSeed(7);
    const auto fromSeven = Draws();
    RandSeed(7);
    Form->Button1->click();
    Form->Button2->click();
    EXPECT_EQ(Draws(), fromSeven);
    // Back to the same starting point, so a different sequence can come only from the click on
    // Button4.
    RandSeed(7);
    Form->Button4->click();
    EXPECT_NE(Draws(), fromSeven);
}

// Counts the close events a window accepts.
class CloseCounter : public QObject {
  public:
    int Accepted = 0;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Close && event->isAccepted()) {
            ++Accepted;
        }
        // False lets the event go on to the form, which must still close.
        return false;
    }
};

using Closing = FormTest;

TEST_F(Closing, CloseButtonAndAltF4CloseTheWindow) {
    const struct {
        const char* How;
        void (*Close)(TForm1&);
    } cases[] = {
        {"Закрыть", [](TForm1& f) { QTest::mouseClick(f.Button5, Qt::LeftButton); }},
        {"Alt+F4", [](TForm1& f) { QTest::keyClick(&f, Qt::Key_F4, Qt::AltModifier); }},
        {"title bar", [](TForm1& f) { f.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.How);
        // The previous case has closed the window, so it is shown again for the next one.
        ShowActive();
        CloseCounter closes;
        Form->installEventFilter(&closes);
        c.Close(*Form);
        Form->removeEventFilter(&closes);
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(closes.Accepted, 1);
        // Closing itself does not restore the mode: destruction does.
        EXPECT_EQ(ModeRequests().size(), 1u);
    }
}

TEST_F(Closing, DestructionRestoresTheRememberedMode) {
    // Copied first, so the expected values do not depend on what destruction does to the globals.
    const uint16_t w = SavedScreenWidth;
    const uint16_t h = SavedScreenHeight;
    Form.reset();
    EXPECT_EQ(ModeRequests(), (std::vector<ModeRequest>{{1024, 768, true}, {w, h, true}}));
}

// A device that notes when it is closed.
class NotedDevice final : public test_support::PassThroughOutput {
  public:
    NotedDevice(SoundOutput& device, std::vector<std::string>& events)
        : PassThroughOutput(device), Events(events) {}
    // Notes the event after the real close has returned, so the entry means that the device is
    // already closed.
    void Close() override {
        PassThroughOutput::Close();
        Events.push_back("device closed");
    }

  private:
    std::vector<std::string>& Events;
};

// The mode hook in the test below captures nothing and reaches the test's local list through this
// pointer.
std::vector<std::string>* DestroyEvents = nullptr;

TEST_F(Closing, DestructionReleasesTheGeneratorBeforeRestoringTheMode) {
    std::vector<std::string> events;
    DestroyEvents = &events;
    // Installed when the form already exists, so the start-up request is missing from events. It
    // still calls RecordModeRequest, which keeps ModeRequests() complete.
    RequestScreenResolution = [](uint16_t w, uint16_t h) {
        RecordModeRequest(w, h);
        DestroyEvents->push_back("mode " + std::to_string(w) + "x" + std::to_string(h));
    };
    // ALSA's "null" device discards the sound, so no hardware is needed. Both devices are declared
    // before the thread is created and must outlive it; Form.reset() ends it while they still
    // exist.
    AlsaOutput null("null");
    NotedDevice device(null, events);
    ServiceThread = CreateServiceThread(device);
    ASSERT_NE(ServiceThread, nullptr);
    // Let it play a little before the window goes.
    QTest::qWait(100);
    const std::string restore =
        "mode " + std::to_string(SavedScreenWidth) + "x" + std::to_string(SavedScreenHeight);
    Form.reset();
    EXPECT_EQ(ServiceThread, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"device closed", restore}));
    // Stops here on a wrong count, since the next line reads the second entry.
    ASSERT_EQ(ModeRequests().size(), 2u);
    EXPECT_TRUE(ModeRequests()[1].GeneratorReleased);
    DestroyEvents = nullptr;
}

}  // namespace
