// The experiment heard through a real sound server: the window switched on, the microphone
// dragged and the frequency changed with synthesized events, and the sink of a private
// PulseAudio server (scripts/with-pulse) recorded with parec while it happens.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>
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

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr long kBlock = kBlockFrames;
// Where a moment lies in the recording is known from what has arrived by then; the server passes
// the sink's frames on in steps of some 10 to 20 ms and a busy machine wakes late, so 40 ms.
constexpr long kServerSlack = 44100 * 40 / 1000;

// parec on the sink's monitor through a pipe: every frame that arrives, and how many had
// arrived at any moment, so that an event in the window can be placed in the recording.
class Recorder {
  public:
    Recorder() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, fds[1], 1);
        const char* argv[] = {"parec",        "-d",           "lab.monitor", "--format=s16le",
                              "--rate=44100", "--channels=2", "--raw",       "--latency-msec=10",
                              nullptr};
        if (posix_spawnp(&Pid, "parec", &files, nullptr, const_cast<char**>(argv), environ) != 0)
            Pid = -1;
        posix_spawn_file_actions_destroy(&files);
        close(fds[1]);
        Fd = fds[0];
        fcntl(Fd, F_SETFL, O_NONBLOCK);
        Notifier = std::make_unique<QSocketNotifier>(Fd, QSocketNotifier::Read);
        QObject::connect(Notifier.get(), &QSocketNotifier::activated, [this] { pump(); });
    }
    ~Recorder() {
        Notifier.reset();
        if (Pid > 0) {
            kill(Pid, SIGINT);
            waitpid(Pid, nullptr, 0);
        }
        if (Fd >= 0)
            close(Fd);
    }
    bool running() const { return Pid > 0; }

    // Reads what has arrived; returns the number of frames recorded so far.
    long pump() {
        char buffer[16384];
        for (;;) {
            const ssize_t n = read(Fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            Bytes.insert(Bytes.end(), buffer, buffer + n);
        }
        return frames();
    }
    long frames() const { return static_cast<long>(Bytes.size() / 4); }
    int sample(long frame, int channel) const {
        int16_t s;
        std::memcpy(&s, Bytes.data() + frame * 4 + channel * 2, 2);
        return s;
    }
    // The largest magnitude of either channel over [from, to).
    int peak(long from, long to) const {
        int p = 0;
        for (long f = std::max(0L, from); f < std::min(to, frames()); ++f)
            p = std::max({p, std::abs(sample(f, 0)), std::abs(sample(f, 1))});
        return p;
    }
    // The left channel's frequency over [from, to): the median time between rising zero
    // crossings, so that a gap the server leaves on a busy machine does not count.
    double frequency(long from, long to) const {
        from = std::max(1L, from);
        to = std::min(to, frames());
        std::vector<double> rising, periods;
        for (long f = from; f < to; ++f) {
            const int a = sample(f - 1, 0), b = sample(f, 0);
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

  private:
    pid_t Pid = -1;
    int Fd = -1;
    std::vector<char> Bytes;
    std::unique_ptr<QSocketNotifier> Notifier;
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
        ASSERT_TRUE(recorder->running()) << "parec could not start";
    }
    void TearDown() override {
        form.reset();
        recorder.reset();
    }

    void press(int x) { QTest::mousePress(form->Img_polz, Qt::LeftButton, {}, QPoint(x, 60)); }
    void moveBy(int dx) { QTest::mouseMove(form->Img_polz, QPoint(DragStartOffset + dx, 60)); }
    void release() { QTest::mouseRelease(form->Img_polz, Qt::LeftButton, {}, QPoint(0, 60)); }
    // The recording's frame count at this moment: where an event now lies in the recording.
    long now() { return recorder->pump(); }
    // Switches the generator on and waits until half a second of its tone has been recorded: a
    // new stream takes a few hundred milliseconds to reach the sink.
    void switchOnAndListen() {
        QTest::mouseClick(form->Button8, Qt::LeftButton);
        ASSERT_TRUE(ServiceThread);
        ASSERT_TRUE(QTest::qWaitFor([&] { return now() > 22050; }, 10000)) << "no sound arrives";
    }
    // The first frame from `from` on whose magnitude exceeds `level`, or -1.
    long firstAbove(long from, int level) {
        for (long f = std::max(0L, from); f < recorder->frames(); ++f)
            if (std::abs(recorder->sample(f, 0)) > level &&
                std::abs(recorder->sample(f, 1)) > level)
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

    const int levelBefore = recorder->peak(before - 22050, before);
    EXPECT_NEAR(levelBefore, 1000, 2) << "the tone at no maximum";
    const long doubled = firstAbove(before, 1500);
    ASSERT_GT(doubled, 0) << "the level never doubled";
    EXPECT_NEAR(recorder->peak(doubled, doubled + 8192), 2000, 2);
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
    EXPECT_NEAR(recorder->frequency(at400 - 11025, at400), 400, 8);
    EXPECT_NEAR(recorder->frequency(at1000 - 11025, at1000), 1000, 8);
}

TEST_F(HeardExperiment, SwitchingOffSilencesTheSinkWithinOneBlockAndTheTimeToMakeOne) {
    switchOnAndListen();
    QTest::qWait(300);
    const long off = now();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    QTest::qWait(700);
    now();
    long last = -1;
    for (long f = recorder->frames() - 1; f >= 0 && last < 0; --f)
        if (recorder->sample(f, 0) != 0 || recorder->sample(f, 1) != 0)
            last = f;
    ASSERT_GT(last, off - kBlock) << "no sound before switching off";
    const double allowed = kBlock + test_support::MakeBlockSeconds() * 44100 + kServerSlack;
    std::printf("silent %.2f blocks (%.0f ms) after switching off\n",
                static_cast<double>(last - off) / kBlock, (last - off) / 44.1);
    EXPECT_LE(last - off, allowed);
    EXPECT_EQ(recorder->peak(last + 1, recorder->frames()), 0);
}

}  // namespace
