// The experiment screen driven like a student drives it: synthesized clicks, key presses and
// mouse drags on the offscreen platform, with real ALSA underneath (ctest points ALSA's default
// device at the null PCM, or at a missing card for the device-failure cases).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "app/announcement.h"
#include "app/experiment.h"
#include "app/experiment_accessible.h"
#include "audio/tone.h"
#include "instruments/level_meter.h"
#include "instruments/oscilloscope.h"
#include "instruments/random.h"
#include "mainUnit.h"
#include "model/experiment.h"

namespace {

// The background of both instruments. MeterRows and Lit take a pixel of any other colour as lit,
// and PlainScreen fills a whole image with it to stand for a blanked instrument.
const QRgb kScreen = qRgb(53, 54, 60);
const QRgb kLime = qRgb(0, 255, 0);

// What a message box showed, copied out while the box is still open, so that a test can examine it
// after the action has returned.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon;
    QList<QAbstractButton*>::size_type buttonCount;
    bool okButton;
};

// Answers every modal message box with OK, so that no test can hang on one, and records it.
class BoxAnswerer {
  public:
    // A modal box holds up the caller in an event loop of its own, so the test cannot press OK
    // itself. The timer keeps firing inside that loop, looks for a box every 5 ms and closes it
    // from there.
    BoxAnswerer() {
        Timer.setInterval(5);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            Seen = BoxSeen{box->windowTitle(), box->text(), box->icon(), box->buttons().size(),
                           box->button(QMessageBox::Ok) != nullptr};
            // Outside answering() a box is a failure of the running test, but it is closed all the
            // same, so the run goes on.
            if (!Expected)
                ADD_FAILURE() << "unexpected message: " << box->text().toStdString();
            // Ends the box with the result OK, which also lets the blocked action return. Seen has
            // to be filled before this.
            box->done(QMessageBox::Ok);
        });
        Timer.start();
    }
    // Runs action and gives the message box it showed, if any.
    std::optional<BoxSeen> answering(const std::function<void()>& action) {
        // Forgets the box of an earlier call, so that an action without a message gives an empty
        // result. If an action shows several boxes, the last one is returned.
        Seen.reset();
        Expected = true;
        action();
        Expected = false;
        return Seen;
    }

  private:
    QTimer Timer;
    std::optional<BoxSeen> Seen;
    bool Expected = false;
};

// The pixels of an image that are not the instruments' screen colour.
int Lit(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != kScreen;
    return n;
}

// RGB32 and the instrument's own size, so that the result can be compared with a bitmap as a whole
// image.
QImage PlainScreen(QSize size) {
    QImage plain(size, QImage::Format_RGB32);
    plain.fill(kScreen);
    return plain;
}

// Reads the meter from the bottom up along column 25, where the rows are 4 pixels apart, and stops
// at the first dark one. With y = 92 and 88 lit and 84 dark the answer is 2. The limit of 23 is
// tested first and keeps y at 4 or above.
int MeterRows(const QImage& meter) {
    int rows = 0;
    while (rows < 23 && meter.pixel(25, 92 - 4 * rows) != kScreen)
        ++rows;
    return rows;
}

// The tone channels are globals that outlive a test, so each test has to start them from silence
// and time zero.
void ResetTone(ToneChannel& c) {
    c.setFrequency(0);
    c.setWaveform(wfSilence);
    c.setAmplitude(0);
    c.Time = 0.0;
}

// Gives each test a fresh form on the experiment screen and clean global state. The aliases below
// reuse this fixture under other names, and gtest takes the suite name from the alias, so a run
// can select the suites that suit its audio device or locale.
class Experiment : public ::testing::Test {
  protected:
    void SetUp() override {
        // The globals are reset before the form is built, so that its constructor cannot pick up
        // values from the test before.
        ExperimentState = ExperimentStateT{};
        ResetTone(LeftTone);
        ResetTone(RightTone);
        DragStartX = RayX = RayXPrev = 0;
        SavedPenMode = TXorCanvas::pmCopy;
        // The answerer is in place before the form, so a message during construction would be
        // closed and reported instead of hanging the run.
        boxes = std::make_unique<BoxAnswerer>();
        form = std::make_unique<TForm1>();
        form->Button2Click(form->Button2);  // the experiment screen
        form->show();
        // The tests send mouse events and grab pictures, so the window has to be really shown
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override {
        // Some tests end with the left button still down, for example after a second press with
        // the right one. The release has to come while the microphone widget still exists.
        QTest::mouseRelease(form->Img_polz, Qt::LeftButton);  // no button left held for the next
        // The form goes first, while the answerer still runs, and the global state is cleared once
        // no form is left to change it.
        form.reset();
        ExperimentState = ExperimentStateT{};
    }

    // The click is handled before this returns, so a test can check the outcome on the next line.
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void switchGenerator() { click(form->Button8); }

    TXorCanvas& canvas() { return *form->GroupBox3Canvas; }
    int micLeft() { return form->Img_polz->x(); }

    // The rays shown: the two lines from the loudspeakers, meeting the track at x.
    using Rays = std::multiset<std::array<int, 4>>;
    // The rays meet 33 pixels right of the microphone's left edge: at the starting place, 100, x
    // is 133. A multiset ignores the order of drawing but counts repeats, so a leftover pair makes
    // the comparison fail.
    static Rays raysAt(int x) { return {{83, 100, x, 345}, {891, 100, x, 345}}; }
    // Also checks the pen of each line on the way: red, two wide, in the inverting mode that lets
    // a second drawing remove the first.
    Rays raysShown() {
        Rays shown;
        for (const auto& line : canvas().lines()) {
            EXPECT_EQ(line.Color, QColor(255, 0, 0));
            EXPECT_EQ(line.Width, 2);
            EXPECT_EQ(line.Mode, TXorCanvas::pmNotXor);
            shown.insert({line.From.x(), line.From.y(), line.To.x(), line.To.y()});
        }
        return shown;
    }

    // Mouse on the microphone, in its own coordinates at the moment of the event.
    void press(int x, Qt::MouseButton button = Qt::LeftButton) {
        // The point is relative to the widget, so a press does not depend on where the microphone
        // stands on the track.
        QTest::mousePress(form->Img_polz, button, {}, QPoint(x, 60));
    }
    // The widget moves with the drag, so x counts from its present place: sending the same x twice
    // moves the microphone twice.
    void moveTo(int x) { QTest::mouseMove(form->Img_polz, QPoint(x, 60)); }
    void release(Qt::MouseButton button = Qt::LeftButton) {
        // Released at the grab point, so the release itself stands for no further movement.
        QTest::mouseRelease(form->Img_polz, button, {}, QPoint(DragStartX, 60));
    }
    // Drags the microphone's left edge by dx with the grab point kept.
    void dragBy(int dx) { moveTo(DragStartX + dx); }

    // Declared before the form and therefore destroyed after it, should TearDown not have released
    // the form.
    std::unique_ptr<BoxAnswerer> boxes;
    std::unique_ptr<TForm1> form;
};

// ---- The switch, with a playback device (ALSA's null PCM) ----

using GeneratorSwitch = Experiment;

TEST_F(GeneratorSwitch, SwitchingOnStartsBothChannelsAndTheInstruments) {
    // 5 seconds is no whole number of blocks: 5 * 44100 / 2048 is about 107.67. A start from 5
    // instead of 0 would therefore show in the check at the end.
    LeftTone.Time = RightTone.Time = 5.0;  // a time left from before must not carry over
    const auto box = boxes->answering([&] { switchGenerator(); });
    EXPECT_FALSE(box) << "no message with a device";
    EXPECT_EQ(ExperimentState.GeneratorOn, 1);
    // The button names what the next press will do, so it reads "off" while the generator is on.
    EXPECT_EQ(form->Button8->text(), QString("выкл"));
    ASSERT_TRUE(ServiceThread);
    for (const ToneChannel* c : {&LeftTone, &RightTone}) {
        EXPECT_EQ(c->frequency(), 400);
        EXPECT_EQ(c->waveform(), wfSine);
        EXPECT_EQ(c->amplitude(), 1000);
    }
    // The expected trace is drawn by the program's own routine on an image of the same size, so
    // this checks that the screen shows the trace for 400 Hz, not how a trace looks.
    QImage trace(162, 110, QImage::Format_RGB32);
    DrawOscilloscope(trace, 1, 400);
    EXPECT_EQ(form->Img_graf->bitmap(), trace);
    // One row stands for 500 of amplitude, so 1000 lights two.
    EXPECT_EQ(MeterRows(form->Img_ur->bitmap()), 2);

    // Once the thread is released its time may be read: whole blocks counted from 0, not 5.
    ServiceThread.reset();
    // A block is 2048 samples at 44100 per second, about 46 ms. The quotient is a whole number
    // when the time has grown from zero by full blocks; the tolerance covers the rounding of the
    // repeated sums.
    const double blocks = LeftTone.Time / (2048.0 / 44100.0);
    EXPECT_NEAR(blocks, std::round(blocks), 1e-6) << LeftTone.Time;
    EXPECT_EQ(LeftTone.Time, RightTone.Time);
}

TEST_F(GeneratorSwitch, SwitchingOffStopsTheThreadAndBlanksTheInstruments) {
    switchGenerator();
    ASSERT_TRUE(ServiceThread);
    // Kept to show below that switching off leaves the same thread object in place.
    TServiceThread* thread = ServiceThread.get();
    switchGenerator();
    EXPECT_EQ(ExperimentState.GeneratorOn, 0);
    EXPECT_EQ(form->Button8->text(), QString("вкл"));
    EXPECT_EQ(ServiceThread.get(), thread) << "asked to stop, not released";
    // The thread ends in its own time after being asked, so the test waits up to 10 seconds, with
    // events still being handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread->Finished(); }, 10000));
    EXPECT_EQ(form->Img_graf->bitmap(), PlainScreen({162, 110}));
    EXPECT_EQ(form->Img_ur->bitmap(), PlainScreen({105, 97}));
}

TEST_F(GeneratorSwitch, QuickOffAndOnMakesAFreshThreadFromTimeZero) {
    // No waiting between the presses: each switching on may meet a thread that has been asked to
    // stop but has not finished yet.
    for (int round = 0; round < 5; ++round) {
        switchGenerator();
        ASSERT_TRUE(ServiceThread);
        switchGenerator();
    }
    switchGenerator();
    ServiceThread.reset();
    const double blocks = LeftTone.Time / (2048.0 / 44100.0);
    EXPECT_NEAR(blocks, std::round(blocks), 1e-6);
}

TEST_F(GeneratorSwitch, SwitchingOnAtAMaximumStartsUndoubled) {
    // Set by hand, which starts neither thread nor sound. The first press of the switch further
    // down therefore turns the generator off.
    ExperimentState.GeneratorOn = 1;  // on without sound: a drag to read the maximum at 100
    press(10);
    // A move by nothing is still a move, and moves are what take the reading. At 100 with 83 cm
    // the place is a maximum, so the level of 1000 shows as 2000.
    dragBy(0);
    release();
    ASSERT_EQ(form->Lbl_lev->text(), QString("2000"));
    switchGenerator();  // off
    switchGenerator();  // on
    // The switch sets the channels from the chosen level, 1000, and not from the doubled reading
    // that the label still shows.
    EXPECT_EQ(LeftTone.amplitude(), 1000);
    EXPECT_EQ(RightTone.amplitude(), 1000);
    EXPECT_EQ(form->Lbl_lev->text(), QString("2000")) << "kept until the microphone moves";
    // Two rows belong to 1000; the 2000 on the label would light four.
    EXPECT_EQ(MeterRows(form->Img_ur->bitmap()), 2);
}

TEST_F(GeneratorSwitch, ASystemThatMakesNoThreadIsReportedAndTheProgramGoesOn) {
    // Puts the real thread maker back even when an ASSERT leaves the test early. It has to be
    // created before the replacement below, as it saves the value it finds.
    struct Restore {
        ServiceThreadPtr (*make)() = MakeServiceThread;
        ~Restore() { MakeServiceThread = make; }
    } restore;
    MakeServiceThread = []() -> ServiceThreadPtr {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "no thread for the generator");
    };
    const auto box = boxes->answering([&] { switchGenerator(); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    // Searched for and not compared whole, because std::system_error adds the text of the error
    // code to the given words.
    EXPECT_TRUE(box->text.contains("no thread for the generator")) << box->text.toStdString();
    EXPECT_EQ(box->title, form->windowTitle());
    // The generator counts as on although no thread was made, so the next press turns it off and
    // the one after that tries again.
    EXPECT_EQ(ExperimentState.GeneratorOn, 1);
    EXPECT_EQ(form->Button8->text(), QString("выкл"));
    EXPECT_FALSE(ServiceThread);

    // Switched off and on again once the system makes threads, the generator runs.
    MakeServiceThread = restore.make;
    switchGenerator();
    EXPECT_EQ(form->Button8->text(), QString("вкл"));
    EXPECT_FALSE(boxes->answering([&] { switchGenerator(); }));
    EXPECT_TRUE(ServiceThread);
}

// ---- The switch with no playback device (ALSA's default on a missing card) ----

using SwitchWithoutDevice = Experiment;

TEST_F(SwitchWithoutDevice, MessageThenOnWithoutSoundThenOff) {
    // Values that a successful start would not set (it writes 1000 and 400), so any write to the
    // channels shows.
    LeftTone.setAmplitude(1234);
    LeftTone.setFrequency(777);
    // Static, so that the listener can use it without a capture. It outlives the test, hence the
    // clearing.
    static QStringList announced;
    announced.clear();
    SetAnnouncementListener([](Announced, const QString& text) { announced << text; });
    // Takes the listener away on every way out of the test, a failed ASSERT included, so that
    // later tests do not write to this list.
    struct Unlisten {
        ~Unlisten() { SetAnnouncementListener(nullptr); }
    } unlisten;
    const auto box = boxes->answering([&] { switchGenerator(); });
    ASSERT_TRUE(box) << "the failure is reported";
    EXPECT_EQ(box->text, QString("Ошибка аудиоустройства"));
    EXPECT_EQ(box->title, form->windowTitle());
    EXPECT_EQ(box->icon, QMessageBox::NoIcon);
    EXPECT_EQ(box->buttonCount, 1);
    EXPECT_TRUE(box->okButton);

    EXPECT_EQ(ExperimentState.GeneratorOn, 1);
    EXPECT_EQ(form->Button8->text(), QString("выкл"));
    EXPECT_FALSE(ServiceThread);
    EXPECT_EQ(LeftTone.amplitude(), 1234) << "channels untouched";
    EXPECT_EQ(LeftTone.frequency(), 777);
    EXPECT_FALSE(form->Img_graf->hasBitmap()) << "instruments not drawn";
    EXPECT_FALSE(form->Img_ur->hasBitmap());
    // A screen reader hears the switch on and no reading, as the instruments show none.
    EXPECT_EQ(announced, QStringList{"вкл"});
    EXPECT_EQ(OscilloscopeReading(*form), QString("частота 400 Гц, пусто"));
    EXPECT_EQ(LevelMeterReading(*form), QString("уровень 800, пусто"));

    // On without sound behaves as on: the frequency buttons draw the trace, drags show rays.
    click(form->Button13);
    // Some pixels differ from the background, which means a trace has been drawn.
    EXPECT_GT(Lit(form->Img_graf->bitmap()), 0);
    press(10);
    // The microphone has not moved from 100, so the rays meet at 100 + 33.
    EXPECT_EQ(raysShown(), raysAt(133));
    release();

    const auto second = boxes->answering([&] { switchGenerator(); });
    EXPECT_FALSE(second);
    EXPECT_EQ(ExperimentState.GeneratorOn, 0);
    EXPECT_EQ(form->Button8->text(), QString("вкл"));
    EXPECT_FALSE(ServiceThread);
    EXPECT_EQ(form->Img_graf->bitmap(), PlainScreen({162, 110}));
    EXPECT_EQ(form->Img_ur->bitmap(), PlainScreen({105, 97}));
}

// ---- Frequency and level buttons ----

using FrontPanel = Experiment;

TEST_F(FrontPanel, FrequencyButtons) {
    struct Row {
        // A pointer to member lets the table name a button without a form; it is joined to this
        // test's form at the click.
        QPushButton* TForm1::*button;
        int frequency, wave;
        const char* label;
    };
    // The wave is 33000 / frequency in whole centimetres: 82.5 becomes 83, 41.25 becomes 41, and
    // 55 and 33 come out even.
    const Row rows[] = {{&TForm1::Button12, 400, 83, "400 Гц"},
                        {&TForm1::Button11, 600, 55, "600 Гц"},
                        {&TForm1::Button13, 800, 41, "800 Гц"},
                        {&TForm1::Button14, 1000, 33, "1000 Гц"}};
    // These differ from the default level of 1000, so a frequency button that also wrote the level
    // would be noticed.
    LeftTone.setAmplitude(2000);
    RightTone.setAmplitude(2000);
    form->Lbl_lev->setText("2000");
    form->Ed_v->setText("7");
    for (int on : {0, 1}) {
        ExperimentState.GeneratorOn = on;  // on without sound is enough for the trace
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            // White is neither the background nor a trace, so an untouched picture can be told
            // from one that was blanked or redrawn.
            form->Img_graf->bitmap().fill(Qt::white);
            click(form.get()->*row.button);
            EXPECT_EQ(ExperimentState.Frequency, row.frequency);
            EXPECT_EQ(ExperimentState.WaveLengthCm, row.wave);
            EXPECT_EQ(form->Lbl_ton->text(), QString(row.label));
            EXPECT_EQ(LeftTone.frequency(), row.frequency);
            EXPECT_EQ(RightTone.frequency(), row.frequency);
            QImage expected(162, 110, QImage::Format_RGB32);
            if (on) {
                DrawOscilloscope(expected, 1, row.frequency);
            } else {
                expected.fill(Qt::white);  // not redrawn while off
            }
            EXPECT_EQ(form->Img_graf->bitmap(), expected);
            // Nothing of the reading is touched.
            EXPECT_EQ(LeftTone.amplitude(), 2000);
            EXPECT_EQ(form->Lbl_lev->text(), QString("2000"));
            EXPECT_EQ(form->Ed_v->text(), QString("7"));
            EXPECT_FALSE(form->Img_ur->hasBitmap());
        }
    }
}

TEST_F(FrontPanel, LevelButtons) {
    struct Row {
        QPushButton* TForm1::*button;
        int level;
    };
    const Row rows[] = {{&TForm1::Button9, 1000},
                        {&TForm1::Button10, 2000},
                        {&TForm1::Button15, 3000},
                        {&TForm1::Button16, 4000}};
    // Off comes first, while nothing has drawn on the meter yet, so the expected 0 rows are not
    // disturbed by rows from the other round.
    for (int on : {0, 1}) {
        ExperimentState.GeneratorOn = on;
        for (const Row& row : rows) {
            SCOPED_TRACE(row.level);
            LeftTone.setAmplitude(2 * row.level);  // as at a maximum
            click(form.get()->*row.button);
            EXPECT_EQ(ExperimentState.Level, row.level);
            EXPECT_EQ(form->Lbl_lev->text(), QString::number(row.level));
            EXPECT_EQ(LeftTone.amplitude(), row.level) << "undoubled";
            EXPECT_EQ(RightTone.amplitude(), row.level);
            // At 500 of amplitude a row, level 3000 lights 2 * 3000 / 1000 = 6 rows.
            EXPECT_EQ(MeterRows(form->Img_ur->bitmap()), on ? 2 * row.level / 1000 : 0);
            EXPECT_FALSE(form->Img_graf->hasBitmap()) << "the trace is not redrawn";
            EXPECT_EQ(ExperimentState.Frequency, 400);
        }
    }
    click(form->Button16);  // the same button again writes the same again
    click(form->Button16);
    EXPECT_EQ(ExperimentState.Level, 4000);
}

// ---- The microphone reading ----

TEST_F(Experiment, ResonAtTheDescribedPositions) {
    struct Case {
        int left, wave, level;
        const char *a, *b, *v;
        int amplitude;
    };
    // A place is a maximum when the paths differ by about a whole number of waves. At 438 the
    // difference is 515 - 431 = 84, one over 83, which reads as 1 and doubles the level; one step
    // on it is 514 - 432 = 82, and the field stays empty. At 487 the paths are equal: 0 waves, and
    // 4000 becomes 8000.
    const Case cases[] = {
        {100, 83, 1000, "246", "828", "7", 2000}, {100, 55, 1000, "246", "828", "", 1000},
        {487, 41, 4000, "472", "472", "0", 8000}, {809, 33, 2000, "766", "258", "", 2000},
        {438, 83, 1000, "431", "515", "1", 2000}, {439, 83, 1000, "432", "514", "", 1000},
    };
    form->Ed_o->setText("12");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Place, wave and level are set directly, so the reading is checked without a drag or the
        // front panel.
        form->Img_polz->move(c.left, 345);
        ExperimentState.WaveLengthCm = c.wave;
        ExperimentState.Level = c.level;
        // Old text in the field, so that an empty field afterwards proves it was cleared and not
        // merely left alone.
        form->Ed_v->setText("typed");
        form->reson();
        EXPECT_EQ(form->Ed_a->text(), QString(c.a));
        EXPECT_EQ(form->Ed_b->text(), QString(c.b));
        EXPECT_EQ(form->Ed_v->text(), QString(c.v));
        EXPECT_EQ(LeftTone.amplitude(), c.amplitude);
        EXPECT_EQ(RightTone.amplitude(), c.amplitude);
        EXPECT_EQ(form->Lbl_lev->text(), QString::number(c.amplitude));
    }
    EXPECT_EQ(form->Ed_o->text(), QString("12")) << "never touched";
}

// ---- Drags and sound rays ----

using Drag = Experiment;

TEST_F(Drag, RaysTrailOneMoveBehindAndGoAtTheRelease) {
    ExperimentState.GeneratorOn = 1;
    press(20);
    EXPECT_EQ(ExperimentState.Dragging, 1);
    EXPECT_EQ(raysShown(), raysAt(133));  // P0
    EXPECT_EQ(canvas().penMode(), TXorCanvas::pmNotXor);

    // RayX runs ahead to the new place while the rays stay at the previous one. After this first
    // move one pair must remain at 133, not two and not none.
    dragBy(10);  // P1 = 143: the pair at P0 drawn twice
    EXPECT_EQ(micLeft(), 110);
    EXPECT_EQ(RayXPrev, 133);
    EXPECT_EQ(RayX, 143);
    EXPECT_EQ(raysShown(), raysAt(133));

    // From 110 these lead to 125, 165, 158 and 258, with one step back to the left among them.
    // After the first, RayX is 158 and the rays meet at 143.
    const int steps[] = {15, 40, -7, 100};
    int expectedLeft = 110;
    for (int dx : steps) {
        dragBy(dx);
        expectedLeft += dx;
        EXPECT_EQ(micLeft(), expectedLeft);
        EXPECT_EQ(RayX, expectedLeft + 33);
        EXPECT_EQ(raysShown(), raysAt(RayXPrev)) << "meet at RayXPrev";
        EXPECT_EQ(RayXPrev, expectedLeft - dx + 33) << "one move behind";
        // The reading belongs to the current place.
        const auto r = EvaluateInterference(expectedLeft, 83, 1000);
        EXPECT_EQ(form->Ed_a->text(), QString::number(r.LeftPathCm));
        // 500 of amplitude a row: 2 rows for the plain level of 1000, 4 at a maximum.
        EXPECT_EQ(MeterRows(form->Img_ur->bitmap()), r.ChannelAmplitude / 500);
    }
    release();
    EXPECT_EQ(ExperimentState.Dragging, 0);
    // The pair still trailing at the last place must go too, and the pen must return to plain
    // copying for later drawing.
    EXPECT_TRUE(canvas().lines().empty());
    EXPECT_EQ(canvas().penMode(), TXorCanvas::pmCopy);
}

TEST_F(Drag, ClampedAtBothEnds) {
    ExperimentState.GeneratorOn = 1;
    press(30);
    // Far beyond the left end: the microphone stops at 100 and does not leave the track.
    dragBy(-500);
    EXPECT_EQ(micLeft(), 100);
    dragBy(-5);  // pulling against the end still advances the pair
    EXPECT_EQ(micLeft(), 100);
    EXPECT_EQ(RayXPrev, RayX);
    EXPECT_EQ(raysShown(), raysAt(133));
    dragBy(2000);
    EXPECT_EQ(micLeft(), 809);
    dragBy(3);
    EXPECT_EQ(micLeft(), 809);
    // The right end is 809, so the rays meet at 809 + 33 = 842. The extra pull above has let them
    // catch up with the microphone.
    EXPECT_EQ(raysShown(), raysAt(842));
    EXPECT_EQ(form->Ed_a->text(), QString("766"));
    // It follows again once the cursor is back within reach.
    dragBy(-9);
    // 809 - 9: the 2000 pixels pulled beyond the end are not owed back, because the offset counts
    // from where the microphone stands now.
    EXPECT_EQ(micLeft(), 800);
    release();
    EXPECT_TRUE(canvas().lines().empty());
}

TEST_F(Drag, PressAndReleaseWithoutAMove) {
    ExperimentState.GeneratorOn = 1;
    form->Lbl_lev->setText("800");
    press(5);
    EXPECT_EQ(raysShown(), raysAt(133));
    release();
    EXPECT_TRUE(canvas().lines().empty());
    EXPECT_TRUE(form->Ed_a->text().isEmpty()) << "reson runs on moves only";
    EXPECT_EQ(form->Lbl_lev->text(), QString("800"));
    EXPECT_FALSE(form->Img_ur->hasBitmap());
}

TEST_F(Drag, WithTheGeneratorOffTheMicrophoneMovesSilently) {
    press(10);
    dragBy(50);
    dragBy(50);
    EXPECT_EQ(micLeft(), 200);
    EXPECT_TRUE(canvas().lines().empty());
    EXPECT_TRUE(form->Ed_a->text().isEmpty());
    EXPECT_FALSE(form->Img_ur->hasBitmap());
    release();
    EXPECT_EQ(ExperimentState.Dragging, 0);
    // With the grab point at 10, this would carry the microphone on to 230 if the drag had not
    // ended.
    moveTo(40);  // no drag: a move does nothing
    EXPECT_EQ(micLeft(), 200);
}

TEST_F(Drag, ARepaintNeitherLosesNorLeavesARay) {
    ExperimentState.GeneratorOn = 1;
    press(10);
    dragBy(100);
    dragBy(100);  // rays meet at 233
    // Halfway along the left ray, at (158, 222). The microphone stands at 300 by now, with the
    // rays one move behind at 200 + 33.
    const QPoint onLeftRay(83 + (233 - 83) / 2, 100 + 245 / 2);
    // What the window shows at a bench point; a ray is two pixels wide.
    auto redNear = [&](QPoint p) {
        const QImage shot = form->grab().toImage();
        // The ray is given in the bench's coordinates, the picture in the window's.
        const QPoint at = form->GroupBox3->mapTo(form.get(), p);
        for (int dx = -2; dx <= 2; ++dx)
            if (shot.pixel(at + QPoint(dx, 0)) == qRgb(255, 0, 0))
                return true;
        return false;
    };
    EXPECT_TRUE(redNear(onLeftRay)) << "pure red on the white bench";
    // Rays kept as pixels alone would be lost or doubled by the repaint; the check after the
    // window is shown again covers both events.
    form->GroupBox3->repaint();
    form->hide();  // another window passing over, a screen switch
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(redNear(onLeftRay));
    dragBy(50);  // the old pair goes, not stays
    EXPECT_EQ(raysShown(), raysAt(333));
    EXPECT_FALSE(redNear(onLeftRay));
    EXPECT_TRUE(redNear(QPoint(83 + (333 - 83) / 2, 100 + 245 / 2)));
    release();
    // Walks along the last left ray in tenths, since a single clean point could miss a remnant
    // elsewhere.
    for (int t = 1; t < 10; ++t) {
        const QPoint p(83 + (333 - 83) * t / 10, 100 + 245 * t / 10);
        EXPECT_FALSE(redNear(p)) << p.x() << "," << p.y();
    }
}

TEST_F(Drag, GeneratorSwitchedOnDuringADrag) {
    press(10);  // generator off: no rays
    dragBy(30);
    ExperimentState.GeneratorOn = 1;  // as the switch does, from the keyboard
    // The first move with the generator on has no earlier pair to remove. It draws at the present
    // place, 150 + 33, and the one-move lag starts from there: the next move still shows 183, the
    // one after it 203.
    dragBy(20);
    EXPECT_EQ(raysShown(), raysAt(150 + 33)) << "rays begin where the microphone is";
    dragBy(20);
    EXPECT_EQ(raysShown(), raysAt(183));
    dragBy(20);
    EXPECT_EQ(raysShown(), raysAt(203));
    release();
    EXPECT_TRUE(canvas().lines().empty());
    EXPECT_EQ(canvas().penMode(), TXorCanvas::pmCopy);
}

TEST_F(Drag, GeneratorSwitchedOffDuringADrag) {
    ExperimentState.GeneratorOn = 1;
    press(10);
    dragBy(30);
    dragBy(30);
    ASSERT_FALSE(canvas().lines().empty());
    // Space presses the button that has the focus, which switches the generator without letting go
    // of the mouse.
    form->Button8->setFocus();
    QTest::keyClick(form->Button8, Qt::Key_Space);  // off, the mouse still held
    EXPECT_EQ(ExperimentState.GeneratorOn, 0);
    EXPECT_TRUE(canvas().lines().empty()) << "the rays go with the sound";
    EXPECT_EQ(canvas().penMode(), TXorCanvas::pmCopy);
    dragBy(30);
    // 100 and three moves of 30: the drag goes on without sound and must not bring the rays back.
    EXPECT_EQ(micLeft(), 190);
    EXPECT_TRUE(canvas().lines().empty());
    release();
    EXPECT_TRUE(canvas().lines().empty());
}

TEST_F(Drag, ASecondPressDuringADragLeavesNothingAfterTheRelease) {
    ExperimentState.GeneratorOn = 1;
    press(10);
    dragBy(40);
    dragBy(40);
    press(20, Qt::RightButton);  // a new pair without removing the old one
    // Two pairs of two lines: the trailing one and the one from the second press. The release has
    // to clear both, although it remembers a single pair of positions.
    EXPECT_EQ(canvas().lines().size(), 4u);
    // Either button's release ends the drag. The left one is still held here and is let go in
    // TearDown.
    release(Qt::RightButton);
    EXPECT_TRUE(canvas().lines().empty());
    EXPECT_EQ(canvas().penMode(), TXorCanvas::pmCopy);
}

// ---- The microphone moved by keys ----

class MicrophoneKeys : public Experiment {
  protected:
    // The form comes from the base fixture, so that has to run first. A widget takes the keyboard
    // focus only in the active window, hence the wait.
    void SetUp() override {
        Experiment::SetUp();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Keys go where the keyboard focus is, as from the real keyboard.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Sent to the window and not to a widget, so that Qt chooses the receiver and Tab and the
        // arrows behave as for a user.
        QTest::keyClick(form->windowHandle(), k, mods);
    }
    void focusMicrophone() {
        form->Img_polz->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(form->Img_polz->hasFocus());
    }
    bool keysRested() {
        // A run of keys counts as a drag until no key has come for a while. Waiting here lets the
        // timers run; false means the run did not end within 5 seconds.
        return QTest::qWaitFor([] { return ExperimentState.Dragging == 0; }, 5000);
    }
    // What the student reads off the sheet and hears.
    using Reading = std::array<std::string, 5>;
    Reading reading() {
        return {form->Ed_a->text().toStdString(), form->Ed_b->text().toStdString(),
                form->Ed_v->text().toStdString(), form->Lbl_lev->text().toStdString(),
                std::to_string(LeftTone.amplitude())};
    }
};

TEST_F(MicrophoneKeys, KeysMoveItAlongTheTrackAndReadAsAMouseDragThere) {
    ExperimentState.GeneratorOn = 1;  // on without sound is enough for the reading
    focusMicrophone();
    // Each row starts where the one before it left the microphone. A plain arrow moves by 1, Shift
    // or a page key by 10, and Home and End go to 100 and 809. Steps beyond an end stop there, as
    // in the last row from 101 to 100. Ctrl with an arrow does nothing, while the keypad mark
    // makes no difference.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int left;
    } steps[] = {
        {Qt::Key_Right, Qt::NoModifier, 101},      {Qt::Key_Right, Qt::ShiftModifier, 111},
        {Qt::Key_Left, Qt::NoModifier, 110},       {Qt::Key_Left, Qt::ShiftModifier, 100},
        {Qt::Key_Left, Qt::NoModifier, 100},       {Qt::Key_End, Qt::NoModifier, 809},
        {Qt::Key_Right, Qt::ShiftModifier, 809},   {Qt::Key_Left, Qt::ShiftModifier, 799},
        {Qt::Key_Home, Qt::NoModifier, 100},       {Qt::Key_Right, Qt::KeypadModifier, 101},
        {Qt::Key_Right, Qt::ControlModifier, 101}, {Qt::Key_Up, Qt::NoModifier, 102},
        {Qt::Key_Down, Qt::NoModifier, 101},       {Qt::Key_PageUp, Qt::NoModifier, 111},
        {Qt::Key_PageDown, Qt::NoModifier, 101},   {Qt::Key_PageDown, Qt::NoModifier, 100},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.left);
        key(step.key, step.mods);
        ASSERT_EQ(micLeft(), step.left);
        EXPECT_EQ(micLeft(), form->Img_polz->x());
        EXPECT_EQ(form->Img_polz->y(), 345);
        // Taken now, because the sheet is emptied before the mouse repeats the journey.
        const Reading byKeys = reading();
        ASSERT_TRUE(keysRested());

        // The same place reached with the mouse reads the same.
        form->Button7Click(form->Button7);
        // Placed away from the target, so that the mouse has a real distance to cover: 111 is
        // reached from 100 by 11, and 100 from 101 by -1.
        form->Img_polz->move(step.left == 100 ? 101 : 100, 345);
        press(10);
        dragBy(step.left - micLeft());
        release();
        // The microphone is back where the key left it, which the next row relies on.
        ASSERT_EQ(micLeft(), step.left);
        EXPECT_EQ(reading(), byKeys);
    }
}

TEST_F(MicrophoneKeys, ARunOfKeysShowsTheRaysAtTheMicrophoneUntilTheKeysRest) {
    ExperimentState.GeneratorOn = 1;
    focusMicrophone();
    for (int i = 1; i <= 5; ++i) {
        key(Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(ExperimentState.Dragging, 1);
        // Unlike a mouse drag, a run of keys has no lag: after the first step the microphone is at
        // 110 and the rays meet at 143.
        EXPECT_EQ(raysShown(), raysAt(100 + 10 * i + 33)) << "the rays meet the microphone";
        EXPECT_EQ(canvas().penMode(), TXorCanvas::pmNotXor);
    }
    EXPECT_EQ(form->Ed_a->text().toStdString(),
              std::to_string(EvaluateInterference(150, 83, 1000).LeftPathCm));
    ASSERT_TRUE(keysRested());
    EXPECT_TRUE(canvas().lines().empty()) << "the rays go when the keys rest";
    EXPECT_EQ(canvas().penMode(), TXorCanvas::pmCopy);
}

TEST_F(MicrophoneKeys, WithTheGeneratorOffKeysMoveItSilently) {
    focusMicrophone();
    key(Qt::Key_End);
    EXPECT_EQ(micLeft(), 809);
    EXPECT_TRUE(canvas().lines().empty());
    EXPECT_TRUE(form->Ed_a->text().isEmpty());
    EXPECT_FALSE(form->Img_ur->hasBitmap());
    EXPECT_TRUE(keysRested());
}

TEST_F(MicrophoneKeys, NoKeyMovesItWhileAFieldHasTheFocus) {
    ExperimentState.GeneratorOn = 1;
    form->Ed_o->setFocus(Qt::TabFocusReason);
    form->Ed_o->setText("123");
    form->Ed_o->setCursorPosition(3);
    // The cursor goes from 3 to 2, 0, 3 and 2 again, so the Shift+Right that follows selects the
    // last digit and ends at 3.
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Left})
        key(k);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(micLeft(), 100);
    EXPECT_EQ(ExperimentState.Dragging, 0);
    EXPECT_TRUE(canvas().lines().empty());
    EXPECT_EQ(form->Ed_o->cursorPosition(), 3) << "the arrows move the field's cursor";
    EXPECT_EQ(form->Ed_o->selectedText(), QString("3")) << "Shift+Right selects";
}

TEST_F(MicrophoneKeys, TabReachesItAfterTheGeneratorButtonsAndAFrameShowsTheFocus) {
    const QRect mic(form->Img_polz->mapTo(form.get(), QPoint(0, 0)), form->Img_polz->size());
    const QRgb frame = form->palette().color(QPalette::Highlight).rgb();
    // Counts the pixels of the highlight colour in the column just inside the left edge, over 100
    // rows. The frame is dashed, so the test asks for more than 20 and not for a full column.
    auto framed = [&] {
        const QImage shot = form->grab().toImage();
        int n = 0;
        for (int y = mic.top(); y < mic.top() + 100; ++y)
            n += shot.pixel(mic.left() + 1, y) == frame;
        return n;
    };
    EXPECT_EQ(framed(), 0);
    form->Button16->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    ASSERT_TRUE(form->Img_polz->hasFocus());
    EXPECT_GT(framed(), 20) << "a dashed frame down the left side";
    key(Qt::Key_Tab);
    EXPECT_TRUE(form->Ed_a->hasFocus()) << "the fields come next";
    EXPECT_EQ(framed(), 0);
}

TEST_F(MicrophoneKeys, TheMouseTakesOverARunOfKeys) {
    ExperimentState.GeneratorOn = 1;
    focusMicrophone();
    key(Qt::Key_Right);
    press(10);  // a press during the run starts a mouse drag
    dragBy(20);
    dragBy(20);
    // Handles events while it waits, so a timer left over from the key run has its chance to fire
    // and wrongly end the drag.
    QTest::qWait(3 * 400);
    EXPECT_EQ(ExperimentState.Dragging, 1) << "the keys' rest does not end the mouse's drag";
    EXPECT_FALSE(canvas().lines().empty());
    release();
    EXPECT_TRUE(canvas().lines().empty());
    // One step by key and two moves of 20: 100 + 1 + 40.
    EXPECT_EQ(micLeft(), 141);
}

// ---- The answer sheet ----

struct Keys {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = QString();  // empty: the key's own
};

using AnswerSheet = Experiment;

TEST_F(AnswerSheet, KeyRuleInEveryField) {
    struct Case {
        const char* name;
        QString before;
        // -2 selects the whole text, which gives Ctrl+X something to cut.
        int cursor;  // -1: at the end
        std::vector<Keys> keys;
        QString after;
    };
    // The longest case step by step: Home and Delete leave "23", Right and 9 make "293", End, Left
    // and 8 make "2983", and Up and Down change nothing.
    const Case cases[] = {
        {"digits, a point made a comma",
         "",
         -1,
         {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Period, {}, "."}, {Qt::Key_5}},
         "12,5"},
        {"a second comma or point refused",
         "12,5",
         -1,
         {{Qt::Key_Comma, {}, ","}, {Qt::Key_Period, {}, "."}},
         "12,5"},
        {"a lone comma takes digits around it",
         ",",
         0,
         {{Qt::Key_3}, {Qt::Key_End}, {Qt::Key_4}, {Qt::Key_Comma, {}, ","}},
         "3,4"},
        {"letters, space, minus refused",
         "7",
         -1,
         {{Qt::Key_A},
          {Qt::Key_Space},
          {Qt::Key_Minus},
          {Qt::Key_Z, Qt::ShiftModifier, "Z"},
          {Qt::Key_unknown, {}, "ж"}},
         "7"},
        {"Enter and Escape refused",
         "7",
         -1,
         {{Qt::Key_Return}, {Qt::Key_Enter}, {Qt::Key_Escape}},
         "7"},
        {"backspace passes", "123", -1, {{Qt::Key_Backspace}}, "12"},
        {"Delete, arrows, Home, End work",
         "123",
         -1,
         {{Qt::Key_Home},
          {Qt::Key_Delete},
          {Qt::Key_Right},
          {Qt::Key_9},
          {Qt::Key_End},
          {Qt::Key_Left},
          {Qt::Key_8},
          {Qt::Key_Up},
          {Qt::Key_Down}},
         "2983"},
        {"Ctrl+V does not paste", "5", -1, {{Qt::Key_V, Qt::ControlModifier}}, "5"},
        {"Ctrl+X does not cut", "56", -2, {{Qt::Key_X, Qt::ControlModifier}}, "56"},
        {"other control characters refused",
         "5",
         -1,
         {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}},
         "5"},
    };
    for (QLineEdit* field : {form->Ed_a, form->Ed_b, form->Ed_v, form->Ed_o}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(field->objectName().toStdString() + ": " + c.name);
            // A digit the field would accept, so a paste that got through could not be hidden by
            // the character rule: "5" would become "50".
            QGuiApplication::clipboard()->setText("0");
            field->setFocus();
            field->setText(c.before);
            if (c.cursor == -2) {
                field->selectAll();
            } else {
                field->setCursorPosition(c.cursor < 0 ? static_cast<int>(c.before.size())
                                                      : c.cursor);
            }
            for (const Keys& k : c.keys) {
                // A null text, the default, leaves it to QTest to derive the character from the
                // key. Where the character itself matters, or has no key of its own like the
                // Cyrillic letter, the event is built by hand.
                if (k.text.isNull()) {
                    QTest::keyClick(field, k.key, k.modifiers);
                } else {
                    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
                    QApplication::sendEvent(field, &press);
                }
            }
            EXPECT_EQ(field->text(), c.after);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("0")) << "clipboard untouched";
        }
    }
}

// An input method hands over finished text in one event; it goes through the same rule.
TEST_F(AnswerSheet, TextFromAnInputMethodFollowsTheRule) {
    form->Ed_b->setText("4");
    QInputMethodEvent commit;
    // Judged character by character after the "4": 2 stays, x is dropped, the point becomes a
    // comma, the comma after it is refused as a second one, and 7 stays.
    commit.setCommitString("2x.,7");
    QApplication::sendEvent(form->Ed_b, &commit);
    EXPECT_EQ(form->Ed_b->text(), QString("42,7"));
}

TEST_F(AnswerSheet, CtrlCCopiesNothingAndTheMenuPasteIsNotFiltered) {
    QGuiApplication::clipboard()->setText("keep");
    form->Ed_o->setText("42");
    form->Ed_o->selectAll();
    QTest::keyClick(form->Ed_o, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("keep"));

    // Text the key rule would refuse in part: it has letters and two commas. It must arrive whole,
    // as the menu's paste does not pass through the rule.
    QGuiApplication::clipboard()->setText("ab,,c");
    form->Ed_o->setText("");
    form->Ed_o->paste();  // what the context menu's Paste does
    EXPECT_EQ(form->Ed_o->text(), QString("ab,,c"));
}

TEST_F(AnswerSheet, ResetEmptiesTheSheetOnly) {
    ExperimentState.GeneratorOn = 1;
    // The drag fills the path fields and the answer below lets Check write its result, so the
    // reset has something to clear in each place.
    press(5);
    dragBy(60);
    release();
    form->Ed_o->setText("82");
    click(form->Button6);
    const QString level = form->Lbl_lev->text();
    ASSERT_FALSE(form->Lbl_prov->text().isEmpty());
    click(form->Button7);
    for (QLineEdit* field : {form->Ed_a, form->Ed_b, form->Ed_v, form->Ed_o})
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(form->Lbl_prov->text().isEmpty());
    EXPECT_EQ(form->Lbl_lev->text(), level);
    // 100 + 60: the reset leaves the microphone where the drag put it.
    EXPECT_EQ(micLeft(), 160);
    EXPECT_EQ(ExperimentState.GeneratorOn, 1);
    click(form->Button7);  // already empty: nothing changes
    EXPECT_TRUE(form->Lbl_prov->text().isEmpty());
}

// Check runs twice under ctest: with a comma locale and with a point locale. It writes the comma
// of the fields in both.
void CheckShows(Experiment& t, TForm1& form) {
    struct Row {
        QPushButton* TForm1::*button;
        const char* shown;
    };
    // Check shows 33000 / frequency to two decimals, not the whole centimetres used for the
    // reading: 82,50 at 400 Hz, where the reading takes 83.
    const Row rows[] = {{&TForm1::Button12, "82,50"},
                        {&TForm1::Button11, "55,00"},
                        {&TForm1::Button13, "41,25"},
                        {&TForm1::Button14, "33,00"}};
    (void)t;
    form.Lbl_prov->setText("");
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    EXPECT_TRUE(form.Lbl_prov->text().isEmpty()) << "empty answer: nothing shown";
    // A lone comma is no number, yet it is enough: Check asks that the field is not empty and
    // shows the reference whatever it holds.
    form.Ed_o->setText(",");
    for (const Row& row : rows) {
        QTest::mouseClick(form.*row.button, Qt::LeftButton);
        QTest::mouseClick(form.Button6, Qt::LeftButton);
        EXPECT_EQ(form.Lbl_prov->text(), QString(row.shown));
    }
    // The last row left 33,00 for 1000 Hz. Changing to 400 Hz must not replace it by itself.
    QTest::mouseClick(form.Button12, Qt::LeftButton);
    EXPECT_EQ(form.Lbl_prov->text(), QString("33,00")) << "kept until Check is pressed again";
}

using CheckCommaLocale = Experiment;
TEST_F(CheckCommaLocale, ShowsTheReferenceWithAComma) {
    // Stops the test under the wrong locale, where a pass would say nothing about this separator.
    ASSERT_EQ(QLocale::system().decimalPoint(), QString(",")) << "run with LC_ALL=ru_RU.UTF-8";
    CheckShows(*this, *form);
}

// Where the locale writes a point, Check still writes the comma that the fields take.
using CheckPointLocale = Experiment;
TEST_F(CheckPointLocale, ShowsTheReferenceWithTheCommaTheKeysMake) {
    ASSERT_EQ(QLocale::system().decimalPoint(), QString(".")) << "run with LC_ALL=en_US.UTF-8";
    CheckShows(*this, *form);
    form->Ed_o->clear();
    QTest::keyClick(form->Ed_o, Qt::Key_1);
    QTest::keyClick(form->Ed_o, Qt::Key_Period, {});
    // A second point, sent with its text spelled out. However many points arrive, the field must
    // end with one comma.
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, ".");
    QApplication::sendEvent(form->Ed_o, &point);
    EXPECT_EQ(form->Ed_o->text(), QString("1,"));
}

}  // namespace
