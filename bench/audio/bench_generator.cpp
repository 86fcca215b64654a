// The generator thread playing through ALSA's default device: its CPU use as a share of one core
// and its wake-ups per block over 10 s of sound; the whole process's CPU share while the sound
// server is frozen for 5 s; and the time from a stop request to the device's reset and to the
// thread's end, over stops at random moments. Run it against a sound server, e.g.
//
//   scripts/with-pulse build/bench/audio/bench_generator
//   SI_PULSE_RATE=48000 scripts/with-pulse build/bench/audio/bench_generator
//   scripts/with-pipewire build/bench/audio/bench_generator                 (graph at 48 kHz)
//   SI_PIPEWIRE_RATES="44100 48000" scripts/with-pipewire build/bench/...   (graph at 44.1 kHz)
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "audio/service_thread.h"
#include "audio/tone.h"
#include "platform/alsa_output.h"
#include "tests/audio/generator_support.h"
#include "tests/audio/sound_server.h"

namespace {

using namespace gen_test;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void SwitchOn() {
    for (ToneChannel* c : {&LeftTone, &RightTone})
        gen_test::SwitchOn(*c, {wfSine, 1000, 8000});
}

bool WaitForWrites(const TappedOutput& out, int n) {
    return WaitUntil([&] { return out.writes.load(std::memory_order_relaxed) >= n; },
                     std::chrono::seconds(10));
}

struct Stop {
    double toReset;
    double toEnd;
};

// A generator playing through ALSA default, watched. Members end in reverse order: the thread
// is released before the device it plays on.
struct Playing {
    AlsaOutput alsa;
    TappedOutput out{alsa};
    ServiceThreadPtr thread;

    // Switches on and waits until the given number of blocks is queued.
    bool Start(int blocks) {
        SwitchOn();
        thread = CreateServiceThread(out);
        return WaitForWrites(out, blocks);
    }

    // Stops and measures; the thread object is released at the end.
    Stop StopNow() {
        const auto request = Clock::now();
        thread->Terminate();
        while (!thread->Finished())
            std::this_thread::yield();
        const auto ended = Clock::now();
        thread.reset();
        return {Ms(out.resetAt - request), Ms(ended - request)};
    }
};

}  // namespace

int main() {
    if (!PlaybackDeviceAvailable()) {
        std::fprintf(stderr,
                     "no playback device: run through scripts/with-pulse or with-pipewire\n");
        return 1;
    }
    const double block = 1000.0 * kBlockFrames / kSampleRate;
    std::vector<Stop> stops;

    // 10 s of sound, then 5 s of a frozen server.
    {
        Playing playing;
        if (!playing.Start(1))
            return 1;
        const pid_t tid = playing.out.threadId.load();
        const long wakeUpsBefore = ThreadWakeUps(tid);
        const int writesBefore = playing.out.writes.load();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const long wakeUps = ThreadWakeUps(tid) - wakeUpsBefore;
        const int blocks = playing.out.writes.load() - writesBefore;
        std::printf("wake-ups of the generator thread: %.2f per block (%ld in %d blocks)\n",
                    double(wakeUps) / blocks, wakeUps, blocks);

        if (SoundServer::Present()) {
            const double cpuBefore = ProcessCpuSeconds();
            const auto frozenAt = Clock::now();
            SoundServer::SignalDaemon(SIGSTOP);
            std::this_thread::sleep_for(std::chrono::seconds(5));
            SoundServer::SignalDaemon(SIGCONT);
            const double share = (ProcessCpuSeconds() - cpuBefore) / Ms(Clock::now() - frozenAt);
            std::printf("server frozen for 5 s: process CPU %.2f%% of one core (target < 2%%)\n",
                        100000.0 * share);
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        stops.push_back(playing.StopNow());
        const TappedOutput& out = playing.out;
        const double wall = std::chrono::duration<double>(out.resetAt - out.firstWriteAt).count();
        const double cpu = out.cpuAtReset - out.cpuAtFirstWrite;
        std::printf(
            "played %.2f s in %d blocks; generator thread CPU %.3f s = %.2f%% of one core "
            "(target < 2%%)\n",
            wall, out.writes.load(), cpu, 100.0 * cpu / wall);
    }

    // Stops at random moments in the stream.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> playMs(300, 800);
    for (int i = 0; i < 30; ++i) {
        Playing playing;
        if (!playing.Start(4))
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(playMs(random)));
        stops.push_back(playing.StopNow());
    }

    auto report = [&](const char* what, double Stop::*field) {
        std::vector<double> v;
        for (const Stop& s : stops)
            v.push_back(s.*field);
        std::sort(v.begin(), v.end());
        std::printf(
            "stop request to %s over %zu stops: median %.1f ms, max %.1f ms "
            "(target < %.1f ms)\n",
            what, v.size(), v[v.size() / 2], v.back(), block + 5);
    };
    report("device reset", &Stop::toReset);
    report("thread end", &Stop::toEnd);
    return 0;
}
