// A minute and more of the generator's tone through a private sound server (scripts/with-pulse,
// scripts/with-pipewire), as a lesson plays it: ALSA's "default" device, the microphone dragged
// every few seconds. The sink's recording is followed sample for sample against FillToneBlock's
// blocks, or, where the server resamples (SI_EXPECT_RESAMPLED=1), by the phase of its 400 Hz
// tone. No frame may be missing, repeated or wrong, the server must see one stream from start to
// end, and the generator must count no underrun and no recovery.
//   SI_TONE_SECONDS  how long the tone plays, at least 60 (default 62)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/service_thread.h"
#include "audio/tone.h"
#include "generator_support.h"
#include "lesson.h"
#include "platform/alsa_output.h"
#include "sound_server.h"
#include "tests/support/tone_follower.h"
#include "tests/support/tone_phase.h"

using namespace gen_test;
using namespace std::chrono_literals;

namespace {

constexpr double kBlockMs = 1000.0 * kBlockFrames / kSampleRate;
constexpr int32_t kLevel = 3000;
constexpr int32_t kWaveLengthCm = 83;

double ToneSeconds() {
    const char* value = std::getenv("SI_TONE_SECONDS");
    return value != nullptr ? std::atof(value) : 62.0;
}

double FramesMs(long frames) {
    return 1000.0 * static_cast<double>(frames) / kSampleRate;
}

TEST(Lesson, TheToneHoldsSampleForSample) {
    ASSERT_TRUE(SoundServer::Present())
        << "needs a private sound server: run through scripts/with-pulse or with-pipewire";
    const bool resampled = std::string(Env("SI_EXPECT_RESAMPLED")) == "1";
    const double seconds = ToneSeconds();
    ASSERT_GE(seconds, 60.0);
    // Tones that do not repeat within the search for the stream; 400 Hz where only its phase
    // can be followed.
    const int32_t leftHz = resampled ? 400 : 401;
    const int32_t rightHz = resampled ? 400 : 613;

    Recorder recorder("continuity");
    ASSERT_TRUE(recorder.Running()) << "the recorder could not start";
    std::this_thread::sleep_for(1s);
    const std::set<long> before = SoundServer::SinkInputs();

    SwitchOn(LeftTone, {wfSine, leftHz, kLevel});
    SwitchOn(RightTone, {wfSine, rightHz, kLevel});
    AlsaOutput alsa;  // "default"
    WatchedOutput device(alsa);
    ServiceThreadPtr thread = CreateServiceThread(device);
    ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= 3; }, 10s)) << "no sound";
    std::set<long> ours;
    WaitUntil(
        [&] {
            ours.clear();
            for (long input : SoundServer::SinkInputs()) {
                if (before.count(input) == 0)
                    ours.insert(input);
            }
            return !ours.empty();
        },
        10s);

    const int blocks = static_cast<int>(seconds * kSampleRate / kBlockFrames) + 1;
    const pid_t tid = device.threadId.load();
    const long wakeUpsBefore = ThreadWakeUps(tid);
    const int writesBefore = device.writes.load();
    // The microphone is dragged where the samples are compared; a resampled tone keeps its
    // level, since a step of level inside a window of the phase's measure turns it a little.
    int moves = 0;
    {
        std::optional<Student> student;
        if (!resampled)
            student.emplace(kLevel, kWaveLengthCm);
        EXPECT_TRUE(WaitUntil([&] { return device.writes.load() >= blocks; },
                              std::chrono::seconds(static_cast<int>(seconds) + 60)))
            << device.writes.load() << " blocks in " << seconds + 60 << " s";
        moves = student ? student->Moves() : 0;
    }
    const double wakeUpsPerBlock = static_cast<double>(ThreadWakeUps(tid) - wakeUpsBefore) /
                                   (device.writes.load() - writesBefore);
    std::set<long> after;
    for (long input : SoundServer::SinkInputs()) {
        if (before.count(input) == 0)
            after.insert(input);
    }
    thread->Terminate();
    const uint32_t underruns = thread->Underruns();
    const uint32_t recoveries = thread->Recoveries();
    thread.reset();
    const long written = device.writes.load();
    std::this_thread::sleep_for(2s);
    const std::vector<int16_t> rec = recorder.Stop();

    EXPECT_EQ(underruns, 0u);
    EXPECT_EQ(recoveries, 0u);
    EXPECT_EQ(device.opened.load(), 1);
    EXPECT_EQ(ours.size(), 1u) << "the generator's streams on the server at the start";
    EXPECT_EQ(after, ours) << "the generator's streams on the server at the end";
    EXPECT_TRUE(resampled || moves > 0);

    const long frames = static_cast<long>(rec.size() / 2);
    double heard = 0;
    if (!resampled) {
        test_support::ToneFollower follower(
            {{{wfSine, leftHz, kLevel}, {wfSine, leftHz, 2 * kLevel}},
             {{wfSine, rightHz, kLevel}, {wfSine, rightHz, 2 * kLevel}}});
        follower.Feed(rec.data(), frames);
        follower.Finish();
        ASSERT_TRUE(follower.Found())
            << "the tone is not in the recording (" << frames << " frames)";
        // The monitor misses the first frames of a new stream that the sink mixes into sound it
        // has passed on already: at most what the device held before the server took the
        // stream, its buffer of three blocks and one waiting for room (on a null sink with
        // nothing else to play; half a block beside another client). A pipe sink, which records
        // every frame, has them all.
        EXPECT_LE(follower.MissingAtStart(), 4 * kBlockFrames) << "frames missing at the start";
        for (const auto& fault : follower.Faults()) {
            ADD_FAILURE() << "the stream breaks at its frame " << fault.streamFrame << " ("
                          << FramesMs(fault.streamFrame) / 1000 << " s): " << fault.silentFrames
                          << " silent frames, then " << fault.framesLost << " frames lost";
        }
        EXPECT_TRUE(follower.Ended()) << "the recording ends inside the stream";
        // The reset cuts into the block queued last but one, and nothing made after it plays.
        EXPECT_GE(follower.StreamFrames(), (written - 2) * kBlockFrames);
        EXPECT_LE(follower.StreamFrames(), written * kBlockFrames);
        heard = follower.FramesFollowed() / static_cast<double>(kSampleRate);
        // The drags were heard: blocks at the level and at twice it.
        EXPECT_GT(follower.BlocksWith(0, 0), 0);
        EXPECT_GT(follower.BlocksWith(0, 1), 0);
        std::printf(
            "followed %.2f s of the stream sample for sample from its frame %ld, %ld "
            "blocks at the level and %ld at twice it; %zu faults\n",
            heard, follower.MissingAtStart(), follower.BlocksWith(0, 0), follower.BlocksWith(0, 1),
            follower.Faults().size());
    } else {
        test_support::PhaseFollower phase(400, 441, kLevel, kLevel);
        phase.Feed(rec.data(), frames);
        heard = phase.ToneSeconds();
        EXPECT_LT(phase.LargestTurnDegrees(), 1.0) << "the tone's phase jumps: frames lost";
        EXPECT_EQ(phase.WrongLevelWindows(), 0) << "windows of 10 ms inside the tone off its level";
        std::printf("followed %.2f s of the tone by its phase; largest turn %.4f degrees\n", heard,
                    phase.LargestTurnDegrees());
    }
    EXPECT_GE(heard, 60.0) << "seconds of the tone followed";
    // A move of the microphone reaches the sink within the next block and what the device holds
    // when it is written: about 113 ms.
    const double most = FramesMs(device.mostHeld.load());
    EXPECT_LE(kBlockMs + most, 115.0) << "ms from a move of the microphone to the sink, at most";
    std::printf(
        "%ld blocks, %d microphone moves, %u underruns, %u recoveries, %.2f wake-ups per block; "
        "the device held %.1f to %.1f ms at a write, so a move reaches the sink within %.1f ms "
        "(a block, %.1f ms, and the most held)\n",
        written, moves, underruns, recoveries, wakeUpsPerBlock, FramesMs(device.leastHeld.load()),
        most, kBlockMs + most, kBlockMs);
}

}  // namespace
