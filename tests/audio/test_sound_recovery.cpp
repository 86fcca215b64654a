// The generator through a private sound server that misbehaves as a classroom desktop's may: it
// freezes, dies, is replaced, starts late, loses its sink. The switch stays on throughout, so
// the tone must come back by itself each time. Heard with the server's own recorder.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "audio/service_thread.h"
#include "audio/tone.h"
#include "generator_support.h"
#include "platform/alsa_output.h"
#include "sound_server.h"

using namespace gen_test;
using namespace std::chrono_literals;

namespace {

constexpr Tone kTone{wfSine, 401, 6000};

class Recovery : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(SoundServer::Present())
            << "needs a private sound server: run through scripts/with-pulse or with-pipewire";
        SwitchOn(LeftTone, kTone);
        SwitchOn(RightTone, kTone);
        Listen();
    }

    // A recording of the sink's monitor runs all the time, as a sound card's clock would: an
    // idle null sink of PulseAudio otherwise renders in blocks of 2 s, and a stream that joins
    // it waits for the block under way.
    void Listen() { listener.emplace("sound-listener"); }
    bool StartServer() {
        listener.reset();
        if (!server.Start())
            return false;
        Listen();
        return true;
    }
    void TearDown() override {
        if (thread) {
            const auto at = Clock::now();
            thread.reset();
            EXPECT_LT(Clock::now() - at, 1s) << "the release waited too long";
        }
    }

    void Play() {
        thread = CreateServiceThread(device);
        ASSERT_TRUE(WaitUntil([&] { return device.writes.load() >= 5; }, 10s)) << "no sound";
    }

    // Within `bound` the server takes blocks again, as many as it plays (more than the two that
    // fill an empty buffer), and a recording made then holds the tone.
    void ExpectToneBackWithin(std::chrono::milliseconds bound) {
        const auto from = Clock::now();
        const int before = device.writes.load();
        EXPECT_TRUE(WaitUntil([&] { return device.writes.load() >= before + 3; }, bound))
            << "the server took no blocks within " << bound.count() << " ms";
        const double back = Seconds(Clock::now() - from);
        Recorder recorder("sound-recovery");
        ASSERT_TRUE(recorder.Running());
        std::this_thread::sleep_for(3s);
        const double heard = ToneSeconds(recorder.Stop(), kTone.frequency);
        EXPECT_GE(heard, 1.0) << "seconds of tone in 3 s recorded";
        EXPECT_FALSE(thread->Finished());
        std::printf("blocks taken again after %.0f ms; %.1f s of tone in 3 s recorded; %d opens\n",
                    back * 1000, heard, device.opened.load());
    }

    AlsaOutput alsa;  // "default"
    TappedOutput device{alsa};
    ServiceThreadPtr thread;
    SoundServer server;
    std::optional<Recorder> listener;
};

// The device query made meanwhile, as at a switching on, answers within its bound whatever the
// frozen server does to it.
TEST_F(Recovery, FreezeOfSixSecondsIsWaitedOut) {
    Play();
    ASSERT_TRUE(SoundServer::SignalDaemon(SIGSTOP));
    const auto frozenAt = Clock::now();
    std::this_thread::sleep_for(1s);
    const auto askedAt = Clock::now();
    const bool available = PlaybackDeviceAvailable();
    const auto answer = Clock::now() - askedAt;
    EXPECT_LT(answer, std::chrono::milliseconds(kDeviceQueryWaitMs) + 500ms);
    std::printf("device query during the freeze: %s after %.0f ms\n",
                available ? "available" : "no device", Seconds(answer) * 1000);
    std::this_thread::sleep_until(frozenAt + 6s);
    EXPECT_FALSE(thread->Finished());
    ASSERT_TRUE(SoundServer::SignalDaemon(SIGCONT));
    ExpectToneBackWithin(1500ms);
}

TEST_F(Recovery, ReplacedServerIsFound) {
    Play();
    server.KillAll();
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(thread->Finished());
    ASSERT_TRUE(StartServer()) << "no new server";
    ExpectToneBackWithin(2000ms);
    EXPECT_GE(device.opened.load(), 2);
}

TEST_F(Recovery, ServerStartedAfterTheProgramIsFound) {
    server.KillAll();
    EXPECT_FALSE(PlaybackDeviceAvailable());
    thread = CreateServiceThread(device);
    std::this_thread::sleep_for(1200ms);
    EXPECT_EQ(device.opened.load(), 0);
    EXPECT_GE(device.opens.load(), 2) << "not tried again";
    ASSERT_TRUE(StartServer()) << "no server";
    EXPECT_TRUE(PlaybackDeviceAvailable());
    ExpectToneBackWithin(2000ms);
}

TEST_F(Recovery, RemovedAndReloadedSinkBringsTheToneBack) {
    Play();
    ASSERT_TRUE(Shell(Env("SI_SOUND_SINK_REMOVE")));
    std::this_thread::sleep_for(2s);
    EXPECT_FALSE(thread->Finished());
    ASSERT_TRUE(Shell(Env("SI_SOUND_SINK_ADD")));
    ASSERT_TRUE(SoundServer::Ready());
    ExpectToneBackWithin(3000ms);
}

// A killed daemon leaves the stream dead, and some plugins take every recovery on it: the
// thread must neither spin nor grow while it tries, and find the next daemon.
TEST_F(Recovery, KilledDaemonNeitherSpinsNorGrows) {
    Play();
    std::this_thread::sleep_for(1s);
    const long playingKiB = ResidentKiB();
    const double cpuBefore = ProcessCpuSeconds();
    const auto killedAt = Clock::now();
    ASSERT_TRUE(SoundServer::SignalDaemon(SIGKILL));
    std::this_thread::sleep_for(4s);
    const double share = (ProcessCpuSeconds() - cpuBefore) / Seconds(Clock::now() - killedAt);
    const long grownKiB = ResidentKiB() - playingKiB;
    EXPECT_LT(share, 0.10) << "the process spins with the daemon gone";
    EXPECT_LT(grownKiB, 10 * 1024) << "resident memory grew by " << grownKiB << " KiB";
    EXPECT_FALSE(thread->Finished());
    std::printf("daemon gone for 4 s: CPU %.2f%% of a core, resident memory %+ld KiB\n",
                100 * share, grownKiB);
    server.KillAll();
    ASSERT_TRUE(StartServer()) << "no new server";
    ExpectToneBackWithin(2000ms);
}

}  // namespace
