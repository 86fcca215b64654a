// The experiment heard through a real sound server: the window switched on, the microphone
// dragged and the frequency changed with synthesized events, and the sink of a private
// PulseAudio server (scripts/with-pulse) recorded with parec while it happens.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "audio/tone.h"
#include "block_time.h"
#include "mainUnit.h"
#include "model/experiment.h"
#include "sink_recorder.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr long kBlock = kBlockFrames;
// Where a moment lies in the recording is known from what has arrived by then; the server passes
// the sink's frames on in steps of some 10 to 20 ms and a busy machine wakes late, so 40 ms.
constexpr long kServerSlack = 44100 * 40 / 1000;

// parec on the sink's monitor with a short latency, so that an event in the window can be placed
// in the recording.
class Recorder : public test_support::SinkRecorder {
  public:
    Recorder()
        : SinkRecorder("experiment-sound",
                       {"parec", "-d", "lab.monitor", "--format=s16le", "--rate=44100",
                        "--channels=2", "--raw", "--latency-msec=10"}) {}

    // The largest magnitude of either channel over [from, to).
    int Peak(long from, long to) const {
        int p = 0;
        for (long f = std::max(0L, from); f < std::min(to, Frames()); ++f)
            p = std::max({p, std::abs(Sample(f, 0)), std::abs(Sample(f, 1))});
        return p;
    }
    // The left channel's frequency over [from, to): the median time between rising zero
    // crossings, so that a gap the server leaves on a busy machine does not count.
    double Frequency(long from, long to) const {
        from = std::max(1L, from);
        to = std::min(to, Frames());
        std::vector<double> rising, periods;
        for (long f = from; f < to; ++f) {
            const int a = Sample(f - 1, 0), b = Sample(f, 0);
            if (a < 0 && b >= 0)
                rising.push_back(f - 1 + static_cast<double>(a) / (a - b));
        }
        for (size_t i = 1; i < rising.size(); ++i)
            periods.push_back(rising[i] - rising[i - 1]);
        if (periods.empty())
            return 0;
        std::nth_element(periods.begin(), periods.begin() + periods.size() / 2, periods.end());
        return 44100.0 / periods[periods.size() / 2];
    }
};

class HeardExperiment : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("SI_PULSE_PID"), nullptr)
            << "needs the private sound server: run through scripts/with-pulse";
        ExperimentState = ExperimentStateT{};
        form = std::make_unique<TForm1>();
        form->Button2Click(form->Button2);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        recorder = std::make_unique<Recorder>();
        ASSERT_TRUE(recorder->Running()) << "parec could not start";
    }
    void TearDown() override {
        form.reset();
        recorder.reset();
    }

    void press(int x) { QTest::mousePress(form->Img_polz, Qt::LeftButton, {}, QPoint(x, 60)); }
    void moveBy(int dx) { QTest::mouseMove(form->Img_polz, QPoint(DragStartOffset + dx, 60)); }
    void release() { QTest::mouseRelease(form->Img_polz, Qt::LeftButton, {}, QPoint(0, 60)); }
    // The recording's frame count at this moment: where an event now lies in the recording.
    long now() { return recorder->Pump(); }
    // Switches the generator on and waits until half a second of its tone has been recorded: a
    // new stream takes a few hundred milliseconds to reach the sink.
    void switchOnAndListen() {
        QTest::mouseClick(form->Button8, Qt::LeftButton);
        ASSERT_TRUE(ServiceThread);
        ASSERT_TRUE(QTest::qWaitFor([&] { return now() > 22050; }, 10000)) << "no sound arrives";
    }
    // The first frame from `from` on whose magnitude exceeds `level`, or -1.
    long firstAbove(long from, int level) {
        for (long f = std::max(0L, from); f < recorder->Frames(); ++f)
            if (std::abs(recorder->Sample(f, 0)) > level &&
                std::abs(recorder->Sample(f, 1)) > level)
                return f;
        return -1;
    }

    static constexpr int DragStartOffset = 10;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<Recorder> recorder;
};

// A level 1000 tone at no maximum, then one move onto the central maximum: 2000 within two
// blocks of the move.
TEST_F(HeardExperiment, DraggingOntoAMaximumDoublesTheLevelWithinTwoBlocks) {
    switchOnAndListen();
    press(DragStartOffset);
    moveBy(20);  // left edge 120: no maximum at 83 cm
    ASSERT_EQ(form->Img_polz->x(), 120);
    ASSERT_TRUE(form->Ed_v->text().isEmpty());
    QTest::qWait(500);
    const long before = now();
    moveBy(487 - 120);  // the middle: maximum 0
    const long moved = now();
    ASSERT_EQ(form->Ed_v->text(), QString("0"));
    QTest::qWait(600);
    release();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    QTest::qWait(300);
    now();

    const int levelBefore = recorder->Peak(before - 22050, before);
    EXPECT_NEAR(levelBefore, 1000, 2) << "the tone at no maximum";
    const long doubled = firstAbove(before, 1500);
    ASSERT_GT(doubled, 0) << "the level never doubled";
    EXPECT_NEAR(recorder->Peak(doubled, doubled + 8192), 2000, 2);
    const double blocksLater = static_cast<double>(doubled - moved) / kBlock;
    std::printf("level doubled %.2f blocks (%.0f ms) after the move\n", blocksLater,
                blocksLater * kBlock / 44.1);
    EXPECT_LE(doubled - moved, 2 * kBlock + kServerSlack) << "later than two blocks";
}

TEST_F(HeardExperiment, AFrequencyButtonChangesThePitch) {
    switchOnAndListen();
    const long at400 = now();
    QTest::mouseClick(form->Button14, Qt::LeftButton);
    QTest::qWait(800);
    const long at1000 = now();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    QTest::qWait(200);
    // A quarter of a second before the click, and the last of the 1000 Hz tone.
    EXPECT_NEAR(recorder->Frequency(at400 - 11025, at400), 400, 8);
    EXPECT_NEAR(recorder->Frequency(at1000 - 11025, at1000), 1000, 8);
}

TEST_F(HeardExperiment, SwitchingOffSilencesTheSinkWithinOneBlockAndTheTimeToMakeOne) {
    switchOnAndListen();
    QTest::qWait(300);
    const long off = now();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    QTest::qWait(700);
    now();
    long last = -1;
    for (long f = recorder->Frames() - 1; f >= 0 && last < 0; --f)
        if (recorder->Sample(f, 0) != 0 || recorder->Sample(f, 1) != 0)
            last = f;
    ASSERT_GT(last, off - kBlock) << "no sound before switching off";
    const double allowed = kBlock + test_support::MakeBlockSeconds() * 44100 + kServerSlack;
    std::printf("silent %.2f blocks (%.0f ms) after switching off\n",
                static_cast<double>(last - off) / kBlock, (last - off) / 44.1);
    EXPECT_LE(last - off, allowed);
    EXPECT_EQ(recorder->Peak(last + 1, recorder->Frames()), 0);
}

}  // namespace
