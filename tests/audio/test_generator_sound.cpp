// The generator end to end through a real sound server: a private PulseAudio or PipeWire with a
// null sink "lab" (scripts/with-pulse, scripts/with-pipewire), reached through ALSA's "default"
// device; what the sink plays is recorded with parec or pw-record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/service_thread.h"
#include "audio/tone.h"
#include "block_time.h"
#include "generator_support.h"
#include "platform/alsa_output.h"
#include "sound_server.h"
#include "tests/support/tone_follower.h"

using namespace gen_test;
using namespace std::chrono_literals;

namespace {

constexpr double kBlockSeconds = double(kBlockFrames) / kSampleRate;

class OnSoundServer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(SoundServer::Present())
            << "needs a private sound server: run through scripts/with-pulse or with-pipewire";
    }
};

TEST_F(OnSoundServer, DefaultDeviceIsAvailable) {
    EXPECT_TRUE(PlaybackDeviceAvailable());
}

// The recording is FillToneBlock's block sequence sample for sample, joined without a gap or a
// repeated frame; a change of Amplitude is heard from the block made after it; a stop request
// silences the device after the block playing then, and the block queued behind it is cut.
TEST_F(OnSoundServer, PlaysTheGeneratorsBlocksSampleForSample) {
    // Frequencies that do not divide the sample rate keep the search for the stream unique.
    constexpr Tone kLeft{wfSine, 401, 3000}, kRight{wfSine, 613, 2000};
    constexpr Tone kLeft2{wfSine, 401, 6000}, kRight2{wfSine, 613, 4000};
    constexpr int kChangeAfter = 12, kStopAfter = 30;

    Recorder recorder("generator-sound");
    ASSERT_TRUE(recorder.Running()) << "parec could not start";
    std::this_thread::sleep_for(1s);

    SwitchOn(LeftTone, kLeft);
    SwitchOn(RightTone, kRight);
    AlsaOutput alsa;  // "default"
    TappedOutput device(alsa);
    ServiceThreadPtr thread = CreateServiceThread(device);

    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= kChangeAfter; }));
    const int changeFrom = device.writes.load();
    LeftTone.setAmplitude(kLeft2.amplitude);
    RightTone.setAmplitude(kRight2.amplitude);
    const int changeTo = device.writes.load();

    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= kStopAfter; }));
    const auto stopAt = Clock::now();
    thread->Terminate();
    const int stopWrites = device.writes.load();
    thread.reset();
    const double stopToReset = Seconds(device.resetAt - stopAt);

    std::this_thread::sleep_for(700ms);
    const std::vector<int16_t> rec = recorder.Stop();
    ASSERT_EQ(device.opened.load(), 1) << "ALSA default did not open";
    const long frames = static_cast<long>(rec.size() / 2);
    const int blocks = stopWrites + 1;

    // Both versions of every block, per channel.
    const std::vector<double> times = BlockTimes(blocks);
    std::vector<std::vector<int16_t>> before[2], after[2];
    for (int b = 0; b < blocks; ++b) {
        before[0].push_back(ChannelBlock(kLeft, times[b]));
        before[1].push_back(ChannelBlock(kRight, times[b]));
        after[0].push_back(ChannelBlock(kLeft2, times[b]));
        after[1].push_back(ChannelBlock(kRight2, times[b]));
    }

    // Find the stream by 64 frames of its fourth block: the monitor misses the first frames of
    // a new stream (those the server mixes into sound it has already passed on, some 20 to 60 ms
    // on these servers), so the recording may begin inside the stream.
    constexpr int kProbeBlock = 3, kProbe = kProbeBlock * kBlockFrames + 1024, kProbeLength = 64;
    auto recAt = [&](long frame, int c) -> int {
        return frame >= 0 && frame < frames ? rec[2 * frame + c] : 0x10000;
    };
    long offset = -1;
    bool found = false;
    for (long p = 0; p + kProbeLength <= frames && !found; ++p) {
        bool same = true;
        for (int j = 0; j < kProbeLength && same; ++j) {
            const int k = kProbe % kBlockFrames + j;
            same = recAt(p + j, 0) == before[0][kProbeBlock][k] &&
                   recAt(p + j, 1) == before[1][kProbeBlock][k];
        }
        if (same)
            offset = p - kProbe;
        found = same;
    }
    ASSERT_TRUE(found) << "the tone is not in the recording (" << frames << " frames)";

    // Per channel, the first block that carries the new amplitude.
    int switchAt[2] = {-1, -1};
    for (int c = 0; c < 2; ++c) {
        for (int b = 0; b < blocks && switchAt[c] < 0; ++b) {
            bool same = true;
            for (int k = 0; k < kBlockFrames && same; ++k) {
                same = recAt(offset + long(b) * kBlockFrames + k, c) == after[c][b][k];
            }
            if (same)
                switchAt[c] = b;
        }
        EXPECT_GE(switchAt[c], changeFrom) << "channel " << c;
        EXPECT_LE(switchAt[c], changeTo + 1) << "channel " << c << ": later than two blocks";
    }
    auto expected = [&](long j, int c) -> int {
        const long b = j / kBlockFrames;
        return (b < switchAt[c] ? before : after)[c][b][j % kBlockFrames];
    };
    auto matches = [&](long j) {
        return recAt(offset + j, 0) == expected(j, 0) && recAt(offset + j, 1) == expected(j, 1);
    };

    // Only the first frames of the new stream may be missing.
    long first = kProbe;
    while (first > 0 && matches(first - 1))
        --first;
    EXPECT_LE(first, 2 * kBlockFrames) << "frames missing at the start";
    for (long r = 0; r < std::min(frames, offset + first); ++r) {
        ASSERT_TRUE(rec[2 * r] == 0 && rec[2 * r + 1] == 0) << "sound before the stream at " << r;
    }

    // Then every frame, block after block, up to where the reset cut it. At the request the
    // device held at most the two blocks last queued and the margin for a late wake-up; the
    // reset comes once it is down to one block and the margin, so it cuts into the block
    // queued last but one.
    long end = kProbe;
    while (end < long(blocks) * kBlockFrames && matches(end))
        ++end;
    EXPECT_GE(end, long(stopWrites - 2) * kBlockFrames)
        << "the stream breaks off in block " << end / kBlockFrames << " at frame "
        << end % kBlockFrames << "; the stop came after block " << stopWrites;
    EXPECT_LE(end, long(stopWrites) * kBlockFrames) << "a block made after the stop request played";
    for (long r = std::max(0L, offset + end); r < frames; ++r) {
        ASSERT_TRUE(rec[2 * r] == 0 && rec[2 * r + 1] == 0)
            << "sound after the stream's end, frame " << r - offset << " of the stream";
    }

    // The reset, which silences the device, comes within one block plus the time to make one,
    // with an allowance for waking up on a busy machine.
    const double bound = kBlockSeconds + test_support::MakeBlockSeconds() + 0.025;
    EXPECT_LT(stopToReset, bound) << "stop request to reset: " << stopToReset * 1000 << " ms";
    std::printf(
        "stream recorded from frame %ld of the recording, its first %ld frames missing, reset %.1f "
        "ms after the "
        "stop request, amplitude switched at blocks %d/%d (changed after %d-%d writes)\n",
        offset + first, first, stopToReset * 1000, switchAt[0], switchAt[1], changeFrom, changeTo);
}

// Holds the generator up for a quarter of a second before it hands the device block kHeldAt.
constexpr int kHeldAt = 20;
class HeldUp : public TappedOutput {
  public:
    using TappedOutput::TappedOutput;
    void Write(BlockHeader& header) override {
        if (writes.load() == kHeldAt)
            std::this_thread::sleep_for(250ms);
        TappedOutput::Write(header);
    }
};

// A generator held up for a quarter of a second, so that the device runs dry: the underrun is
// counted and recovered in place, the device stays open, and the tone goes on with the next block
// after a silence no longer than the hold-up.
TEST_F(OnSoundServer, AnUnderrunIsNotALostDevice) {
    constexpr Tone kLeft{wfSine, 401, 3000}, kRight{wfSine, 613, 2000};
    constexpr int kBlocks = 45;

    Recorder recorder("generator-underrun");
    ASSERT_TRUE(recorder.Running()) << "the recorder could not start";
    std::this_thread::sleep_for(1s);
    SwitchOn(LeftTone, kLeft);
    SwitchOn(RightTone, kRight);
    AlsaOutput alsa;
    HeldUp device(alsa);
    ServiceThreadPtr thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= kBlocks; }));
    const uint32_t underruns = thread->Underruns();
    EXPECT_EQ(thread->Recoveries(), 0u);
    thread.reset();
    std::this_thread::sleep_for(700ms);
    const std::vector<int16_t> rec = recorder.Stop();
    EXPECT_GE(underruns, 1u);
    EXPECT_EQ(device.opened.load(), 1);

    test_support::ToneFollower follower({{{wfSine, kLeft.frequency, kLeft.amplitude}},
                                         {{wfSine, kRight.frequency, kRight.amplitude}}});
    follower.Feed(rec.data(), static_cast<long>(rec.size() / 2));
    follower.Finish();
    ASSERT_TRUE(follower.Found());
    ASSERT_EQ(follower.Faults().size(), 1u) << "one break, where the generator was held up";
    const auto& fault = follower.Faults()[0];
    const long heldFrames = static_cast<long>(kSampleRate * 0.25);
    std::printf(
        "%u underruns; the tone broke off at its frame %ld for %ld silent frames, %ld "
        "frames lost (held up for %ld frames)\n",
        underruns, fault.streamFrame, fault.silentFrames, fault.framesLost, heldFrames);
    EXPECT_GE(fault.streamFrame, (kHeldAt - 3) * long(kBlockFrames));
    EXPECT_LE(fault.streamFrame, kHeldAt * long(kBlockFrames));
    // The monitor may miss the first frames of the recovered stream as of a new one.
    EXPECT_LE(fault.silentFrames + fault.framesLost, heldFrames + 2 * long(kBlockFrames));
    EXPECT_GE(follower.StreamFrames(), (kBlocks - 3) * long(kBlockFrames));
}

// The window's own way: CreateServiceThread() on ALSA default, switched on and off quickly.
TEST_F(OnSoundServer, QuickCyclesOnTheDefaultDevice) {
    const int threadsBefore = SettledThreadCount();
    for (int cycle = 0; cycle < 30; ++cycle) {
        SwitchOn(LeftTone, {wfSine, 400, 1000});
        SwitchOn(RightTone, {wfSine, 400, 1000});
        ServiceThreadPtr thread = CreateServiceThread();
        std::this_thread::sleep_for(std::chrono::milliseconds(cycle % 5 * 20));
        thread->Terminate();
        thread.reset();
    }
    EXPECT_TRUE(WaitUntil([&] { return ThreadCount() == threadsBefore; }, 30s));
}

}  // namespace
