// The generator thread against a scripted device: its states, the order of its calls and what it
// reads from the two channels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "allocation_counter.h"
#include "audio/service_thread.h"
#include "audio/tone.h"
#include "generator_support.h"
#include "scripted_output.h"

using namespace gen_test;
using namespace std::chrono_literals;

namespace {

constexpr Tone kLeft{wfSine, 400, 1000};
constexpr Tone kRight{wfSine, 600, 2000};

Call C(Op op, int header = -1) {
    return Call{op, header};
}

// The calls of a thread that queued `blocks` blocks, each followed by a wait, and wound down.
std::vector<Call> PlayedCalls(int blocks) {
    std::vector<Call> calls{C(Op::Open), C(Op::Prepare, 0), C(Op::Prepare, 1)};
    for (int i = 0; i < blocks; ++i) {
        calls.push_back(C(Op::Write, i % 2));
        calls.push_back(C(Op::Wait));
    }
    for (Call c : {C(Op::Reset), C(Op::Unprepare, 0), C(Op::Unprepare, 1), C(Op::Close)}) {
        calls.push_back(c);
    }
    return calls;
}

class GeneratorThread : public ::testing::Test {
  protected:
    void SetUp() override {
        SwitchOn(LeftTone, kLeft);
        SwitchOn(RightTone, kRight);
    }
    void TearDown() override { thread.reset(); }

    // Stereo blocks as the device received them, in the order of writing.
    void Capture(int blocks) {
        captured.assign(blocks, {});
        device.onWrite = [this](int write, const int16_t* block) {
            if (write <= static_cast<int>(captured.size())) {
                std::memcpy(captured[write - 1].data(), block, kStereoBlockWords * 2);
            }
        };
    }

    ScriptedOutput device;
    ServiceThreadPtr thread;
    std::vector<std::array<int16_t, kStereoBlockWords>> captured;
};

// A stop request that is already there when the thread first runs.
class StoppedAtBirth : public TServiceThread {
  public:
    explicit StoppedAtBirth(SoundOutput* device) : TServiceThread(device) { Terminate(); }
};

TEST_F(GeneratorThread, StopBeforeTheThreadFirstRunsOpensNothing) {
    thread = StartThread<StoppedAtBirth>(&device);
    ASSERT_TRUE(WaitUntil([&] { return thread->Finished(); }));
    thread.reset();
    EXPECT_EQ(device.callCount.load(), 0);
    EXPECT_EQ(LeftTone.Time, 0.0);
}

// A stop that comes while the device opens is seen before the first block is made: the thread
// may have been given up meanwhile and a new generator own the channels' Time.
TEST_F(GeneratorThread, StopDuringSetUpMakesNoBlockAndQueuesNothing) {
    device.pauseAtOpen = true;
    thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.Paused(); }));
    thread->Terminate();
    device.Resume();
    ASSERT_TRUE(WaitUntil([&] { return thread->Finished(); }));
    thread.reset();
    EXPECT_EQ(device.Calls(), PlayedCalls(0));
    EXPECT_EQ(LeftTone.Time, 0.0);
    EXPECT_EQ(RightTone.Time, 0.0);
}

// A release gives up a thread that an open holds longer than its bound, and the window switches
// on again. When the old open returns at last, the new generator is playing: the old thread ends
// without a block, so it neither writes the channels' Time nor queues anything.
TEST_F(GeneratorThread, GivenUpThreadReturningFromItsOpenLeavesTheToneAlone) {
    constexpr int kBlocks = 12;
    device.pauseAtOpen = true;
    thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.Paused(); }));
    ReleaseWithin(thread, 0);
    ASSERT_TRUE(ThreadsAbandoned());

    SwitchOn(LeftTone, kLeft);
    SwitchOn(RightTone, kRight);
    ScriptedOutput next;
    next.pauseAtWrite = 3;
    std::vector<std::array<int16_t, kStereoBlockWords>> blocks(kBlocks);
    next.onWrite = [&](int write, const int16_t* block) {
        if (write <= kBlocks)
            std::memcpy(blocks[write - 1].data(), block, kStereoBlockWords * 2);
    };
    thread = CreateServiceThread(next);
    ASSERT_TRUE(WaitUntil([&] { return next.Paused(); }));
    device.Resume();
    EXPECT_TRUE(WaitUntil([&] { return !ThreadsAbandoned(); })) << "the old thread never ended";
    next.Resume();
    ASSERT_TRUE(WaitUntil([&] { return next.writes.load() >= kBlocks; }));
    thread.reset();

    EXPECT_EQ(device.Calls(), PlayedCalls(0));
    const std::vector<double> times = BlockTimes(kBlocks);
    for (int b = 0; b < kBlocks; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(Channel(blocks[b].data(), 0), ChannelBlock(kLeft, times[b]));
        EXPECT_EQ(Channel(blocks[b].data(), 1), ChannelBlock(kRight, times[b]));
    }
}

TEST_F(GeneratorThread, StopWhilePlayingCutsTheQueuedBlockAndWindsDownInOrder) {
    constexpr int kBlocks = 5;
    device.pauseAtWrite = kBlocks;
    Capture(kBlocks);
    thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.Paused(); }));
    thread->Terminate();
    EXPECT_FALSE(thread->Finished());
    device.Resume();
    thread.reset();

    // The block playing at the request plays out, the one behind it is cut off by the reset,
    // and no block is made after the wait.
    EXPECT_EQ(device.Calls(), PlayedCalls(kBlocks));
    EXPECT_EQ(device.played, kBlocks - 1);
    EXPECT_EQ(device.cutByReset, 1);
    EXPECT_EQ(LeftTone.Time, BlockTimes(kBlocks + 1)[kBlocks]);
    EXPECT_FALSE(device.changedWhileQueued);
    EXPECT_FALSE(device.writtenWhileQueued);
    // Memory is given back after the headers and before the device is closed.
    EXPECT_TRUE(device.mappedAtUnprepare[0]);
    EXPECT_TRUE(device.mappedAtUnprepare[1]);
    EXPECT_FALSE(device.mappedAtClose);

    // One page-aligned area: block 0, then block 1, 8192 bytes each.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(device.data[0]) % sysconf(_SC_PAGESIZE), 0u);
    EXPECT_EQ(device.data[1], device.data[0] + kStereoBlockWords);
    EXPECT_EQ(device.bytes[0], 8192u);
    EXPECT_EQ(device.bytes[1], 8192u);

    const StreamFormat& f = device.format;
    EXPECT_EQ(f.formatTag, kFormatPcm);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.samplesPerSec, 44100u);
    EXPECT_EQ(f.avgBytesPerSec, 176400u);
    EXPECT_EQ(f.blockAlign, 4);
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_EQ(f.extraSize, 0);
    EXPECT_EQ(f.blockFrames, 2048u);

    // The stream is FillToneBlock's sequence from Time 0, left in the even words.
    const std::vector<double> times = BlockTimes(kBlocks);
    for (int b = 0; b < kBlocks; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(Channel(captured[b].data(), 0), ChannelBlock(kLeft, times[b]));
        EXPECT_EQ(Channel(captured[b].data(), 1), ChannelBlock(kRight, times[b]));
    }
}

// A device that refuses to open is tried again about every half second, without a sound or a
// report meanwhile; once it opens, the tone starts at Time 0 as usual.
TEST_F(GeneratorThread, RefusedOpenIsTriedAgainUntilItOpens) {
    device.refuseOpensFrom = 1;
    device.refuseOpensCount = 3;
    Capture(1);
    const auto start = Clock::now();
    thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= 2; }));
    const auto took = Clock::now() - start;
    thread.reset();
    const std::vector<Call> calls = device.Calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(
        std::vector<Call>(calls.begin(), calls.begin() + 5),
        (std::vector<Call>{C(Op::Open), C(Op::Open), C(Op::Open), C(Op::Open), C(Op::Prepare, 0)}));
    EXPECT_GE(took, 3 * std::chrono::milliseconds(kReopenIntervalMs) - 50ms) << "not paced";
    EXPECT_EQ(Channel(captured[0].data(), 0), ChannelBlock(kLeft, 0.0));
}

// A device that goes away mid-stream is wound down as at a stop, then opened again until it
// opens; the tone goes on from where its time stands, with the block after the one queued last.
TEST_F(GeneratorThread, LostDeviceIsClosedAndOpenedAgain) {
    constexpr int kGoneAtWait = 3;
    device.goneAtWait = kGoneAtWait;
    device.refuseOpensFrom = 2;
    device.refuseOpensCount = 2;
    Capture(6);
    thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= 6; }));
    const uint32_t recoveries = thread->Recoveries();
    const uint32_t underruns = thread->Underruns();
    thread.reset();

    std::vector<Call> expected{C(Op::Open), C(Op::Prepare, 0), C(Op::Prepare, 1)};
    for (int b = 0; b < kGoneAtWait; ++b) {
        expected.push_back(C(Op::Write, b % 2));
        expected.push_back(C(Op::Wait));
    }
    for (Call c : {C(Op::Reset), C(Op::Unprepare, 0), C(Op::Unprepare, 1), C(Op::Close),
                   C(Op::Open), C(Op::Open), C(Op::Open), C(Op::Prepare, 0), C(Op::Prepare, 1),
                   C(Op::Write, kGoneAtWait % 2)}) {
        expected.push_back(c);
    }
    const std::vector<Call> calls = device.Calls();
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(std::vector<Call>(calls.begin(), calls.begin() + expected.size()), expected);

    const std::vector<double> times = BlockTimes(6);
    for (int b = 0; b < 6; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(Channel(captured[b].data(), 0), ChannelBlock(kLeft, times[b]));
        EXPECT_EQ(Channel(captured[b].data(), 1), ChannelBlock(kRight, times[b]));
    }
    EXPECT_FALSE(device.changedWhileQueued);
    EXPECT_EQ(recoveries, 1u);
    EXPECT_EQ(underruns, 0u);
}

// An underrun the device reports is counted, and the stream goes on with the next block on the
// same device: no reopening, no block left out.
TEST_F(GeneratorThread, UnderrunsAreCountedAndTheStreamGoesOn) {
    constexpr int kBlocks = 10;
    device.underrunAtWait = 4;
    Capture(kBlocks);
    thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= kBlocks; }));
    EXPECT_TRUE(WaitUntil([&] { return thread->Underruns() == 1; }));
    EXPECT_EQ(thread->Recoveries(), 0u);
    thread.reset();
    EXPECT_EQ(device.opens.load(), 1);
    const std::vector<double> times = BlockTimes(kBlocks);
    for (int b = 0; b < kBlocks; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(Channel(captured[b].data(), 0), ChannelBlock(kLeft, times[b]));
    }
}

struct StalledDevice {
    const char* name;
    int silentFromWait;
    int goneAtWait;
    bool refuseOpen;

    friend void PrintTo(const StalledDevice& d, std::ostream* os) { *os << d.name; }
};

class GeneratorOnStalledDevice : public GeneratorThread,
                                 public ::testing::WithParamInterface<StalledDevice> {};

// However long the device stays silent or away, the thread goes on waiting; a stop request ends
// it after the wait or pause under way, and what was opened is closed.
TEST_P(GeneratorOnStalledDevice, WaitsUntilTheStopAndThenEndsWithinItsBound) {
    const StalledDevice& c = GetParam();
    device.silentFromWait = c.silentFromWait;
    device.goneAtWait = c.goneAtWait;
    device.refuseOpensFrom = c.goneAtWait != 0 ? 2 : 0;
    device.refuseOpensCount = 1000000;
    device.refuseOpen = c.refuseOpen;
    thread = CreateServiceThread(device);
    // Longer than any limit a device was given before: several seconds of waits or tries.
    ASSERT_TRUE(
        WaitUntil([&] { return device.waits.load() >= 100 || device.opens.load() >= 6; }, 60s));
    EXPECT_FALSE(thread->Finished());
    const auto stopAt = Clock::now();
    thread->Terminate();
    ASSERT_TRUE(WaitUntil([&] { return thread->Finished(); }, 10s));
    const auto took = Clock::now() - stopAt;
    thread.reset();
    EXPECT_LT(took, std::chrono::milliseconds(kNoticeWaitMs) + 1s);

    const std::vector<Call> calls = device.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), C(Op::Close)), c.refuseOpen ? 0 : 1);
    if (c.silentFromWait != 0) {
        EXPECT_EQ(std::vector<Call>(calls.end() - 5, calls.end()),
                  (std::vector<Call>{C(Op::Wait), C(Op::Reset), C(Op::Unprepare, 0),
                                     C(Op::Unprepare, 1), C(Op::Close)}));
    } else {
        EXPECT_EQ(calls.back(), C(Op::Open));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, GeneratorOnStalledDevice,
                         ::testing::Values(StalledDevice{"Silent", 3, 0, false},
                                           StalledDevice{"GoneForGood", 0, 3, false},
                                           StalledDevice{"NeverOpens", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneratorThread, MergedNoticesLeaveOneBlockInFlight) {
    device.mergeAtWait = 4;
    thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= 40; }));
    thread.reset();
    const int writes = std::min(device.writes.load(), ScriptedOutput::kMaxWrites);
    EXPECT_EQ(device.depthAfterWrite[0], 1);
    for (int w = 2; w <= 4; ++w)
        EXPECT_EQ(device.depthAfterWrite[w - 1], 2) << "write " << w;
    for (int w = 5; w <= writes; ++w)
        EXPECT_EQ(device.depthAfterWrite[w - 1], 1) << "write " << w;
    EXPECT_FALSE(device.changedWhileQueued);
    EXPECT_FALSE(device.writtenWhileQueued);
}

// A change made while a block is queued shows from the next block made, in both channels,
// field by field.
TEST_F(GeneratorThread, EachBlockReadsTheChannelsAfresh) {
    constexpr int kBlocks = 8;
    constexpr int kChangeAt = 3;  // after the third block is queued
    constexpr Tone kLeft2{wfSquare, 1000, 3000};
    constexpr Tone kRight2{wfSine, 800, 8000};
    Capture(kBlocks);
    auto capture = device.onWrite;
    device.onWrite = [&](int write, const int16_t* block) {
        capture(write, block);
        if (write == kChangeAt) {
            LeftTone.setWaveform(kLeft2.waveform);
            LeftTone.setFrequency(kLeft2.frequency);
            LeftTone.setAmplitude(kLeft2.amplitude);
            RightTone.setWaveform(kRight2.waveform);
            RightTone.setFrequency(kRight2.frequency);
            RightTone.setAmplitude(kRight2.amplitude);
        }
    };
    thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= kBlocks; }));
    thread.reset();

    const std::vector<double> times = BlockTimes(kBlocks);
    for (int b = 0; b < kBlocks; ++b) {
        SCOPED_TRACE(b);
        const bool changed = b >= kChangeAt;
        EXPECT_EQ(Channel(captured[b].data(), 0), ChannelBlock(changed ? kLeft2 : kLeft, times[b]));
        EXPECT_EQ(Channel(captured[b].data(), 1),
                  ChannelBlock(changed ? kRight2 : kRight, times[b]));
    }
}

// The same tone in both channels, the right one a second ahead in its Time: each channel's blocks
// are its own FillToneBlock sequence, though a block of one is the other's when they are level.
TEST_F(GeneratorThread, LikeChannelsKeepTheirOwnTime) {
    constexpr int kBlocks = 6;
    SwitchOn(LeftTone, kLeft);
    SwitchOn(RightTone, kLeft);
    RightTone.Time = 1.0;
    Capture(kBlocks);
    thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= kBlocks; }));
    thread.reset();
    double leftTime = 0.0, rightTime = 1.0;
    for (int b = 0; b < kBlocks; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(Channel(captured[b].data(), 0), ChannelBlock(kLeft, leftTime));
        EXPECT_EQ(Channel(captured[b].data(), 1), ChannelBlock(kLeft, rightTime));
        std::vector<int16_t> scratch(kBlockFrames);
        FillToneBlock(scratch.data(), wfSine, 0, 0, kStereoBlockWords, leftTime);
        FillToneBlock(scratch.data(), wfSine, 0, 0, kStereoBlockWords, rightTime);
    }
}

// Another thread keeps raising both amplitudes, the right channel's first. A channel block built
// from one read is constant for a square tone of 0 Hz; reading the left channel before the right
// can only give the right one the same value or a later one.
TEST_F(GeneratorThread, ReadsEachChannelOncePerBlockLeftBeforeRight) {
    constexpr int kBlocks = 300;
    SwitchOn(LeftTone, {wfSquare, 0, 1});
    SwitchOn(RightTone, {wfSquare, 0, 1});
    Capture(kBlocks);
    std::atomic<bool> stop{false};
    thread = CreateServiceThread(device);
    std::thread changer([&] {
        for (int32_t a = 1; !stop.load(std::memory_order_relaxed); a = std::min(a + 1, 30000)) {
            RightTone.setAmplitude(a);
            LeftTone.setAmplitude(a);
            std::this_thread::sleep_for(20us);
        }
    });
    const bool enough = WaitUntil([&] { return device.writes.load() >= kBlocks; }, 120s);
    thread.reset();
    stop.store(true, std::memory_order_relaxed);
    changer.join();
    ASSERT_TRUE(enough);

    int rising = 0;
    for (int b = 0; b < kBlocks; ++b) {
        SCOPED_TRACE(b);
        const std::vector<int16_t> left = Channel(captured[b].data(), 0);
        const std::vector<int16_t> right = Channel(captured[b].data(), 1);
        ASSERT_EQ(std::count(left.begin(), left.end(), left[0]), kBlockFrames);
        ASSERT_EQ(std::count(right.begin(), right.end(), right[0]), kBlockFrames);
        ASSERT_LE(left[0], right[0]);
        if (left[0] < right[0])
            ++rising;
    }
    // The changer ran while blocks were made: the test saw the channels read apart.
    EXPECT_GT(rising, 0);
}

// Another thread flips waveform and frequency of both channels without pause; each channel block
// is still one whole tone.
TEST_F(GeneratorThread, EachChannelBlockIsOneTone) {
    constexpr int kBlocks = 120;
    SwitchOn(LeftTone, {wfSine, 400, kLeft.amplitude});
    SwitchOn(RightTone, {wfSine, 400, kRight.amplitude});
    Capture(kBlocks);
    std::atomic<bool> stop{false};
    thread = CreateServiceThread(device);
    std::thread changer([&] {
        for (uint32_t n = 0; !stop.load(std::memory_order_relaxed); ++n) {
            for (ToneChannel* c : {&LeftTone, &RightTone}) {
                c->setWaveform(n & 1 ? wfSquare : wfSine);
                c->setFrequency(n & 2 ? 1000 : 400);
            }
        }
    });
    const bool enough = WaitUntil([&] { return device.writes.load() >= kBlocks; }, 120s);
    thread.reset();
    stop.store(true, std::memory_order_relaxed);
    changer.join();
    ASSERT_TRUE(enough);

    const std::vector<double> times = BlockTimes(kBlocks);
    for (int b = 0; b < kBlocks; ++b) {
        SCOPED_TRACE(b);
        for (int c = 0; c < 2; ++c) {
            const std::vector<int16_t> got = Channel(captured[b].data(), c);
            const int32_t amplitude = c == 0 ? kLeft.amplitude : kRight.amplitude;
            bool matched = false;
            for (int32_t wf : {wfSine, wfSquare}) {
                for (int32_t f : {400, 1000}) {
                    matched = matched || got == ChannelBlock({wf, f, amplitude}, times[b]);
                }
            }
            ASSERT_TRUE(matched) << "channel " << c;
        }
    }
}

// The device is one that allocates nothing; any allocation counted is the generator's.
class CountingOutput : public ScriptedOutput {
  public:
    void Write(BlockHeader& header) override {
        if (writes.load() == 0)
            atFirstWrite = test_support::ThreadAllocations();
        ScriptedOutput::Write(header);
    }
    void Reset() override {
        atReset = test_support::ThreadAllocations();
        ScriptedOutput::Reset();
    }
    long atFirstWrite = -1;
    long atReset = -1;
};

TEST_F(GeneratorThread, AllocatesNothingWhilePlaying) {
    CountingOutput counting;
    thread = CreateServiceThread(counting);
    ASSERT_TRUE(WaitUntil([&] { return counting.writes.load() >= 50; }));
    thread.reset();
    EXPECT_GE(counting.atFirstWrite, 0);
    EXPECT_EQ(counting.atReset, counting.atFirstWrite);
}

}  // namespace
