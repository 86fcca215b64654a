// The generator thread playing through ALSA's default device: its CPU use as a share of one core
// over 10 s of sound, and the time from a stop request to the device's reset and to the thread's
// end, over stops at random moments. Run it against a sound server, e.g.
//
//   scripts/with-pulse build/bench/audio/bench_generator
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "audio/service_thread.h"
#include "audio/tone.h"
#include "platform/alsa_output.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// ALSA default, with the generator thread's clocks read at its first block and at the reset.
class TimedOutput : public SoundOutput {
  public:
    bool Open(const StreamFormat& f, BlockNotice& n) override { return alsa_.Open(f, n); }
    void Prepare(BlockHeader& h) override { alsa_.Prepare(h); }
    void Write(BlockHeader& h) override {
        if (writes.load(std::memory_order_relaxed) == 0) {
            firstAt = Clock::now();
            cpuAtFirst = ThreadCpuSeconds();
        }
        alsa_.Write(h);
        writes.fetch_add(1, std::memory_order_relaxed);
    }
    WaitResult Wait(BlockNotice& n, int ms) override { return alsa_.Wait(n, ms); }
    void Reset() override {
        resetAt = Clock::now();
        cpuAtReset = ThreadCpuSeconds();
        alsa_.Reset();
    }
    void Unprepare(BlockHeader& h) override { alsa_.Unprepare(h); }
    void Close() override { alsa_.Close(); }

    std::atomic<int> writes{0};
    Clock::time_point firstAt{}, resetAt{};
    double cpuAtFirst = 0, cpuAtReset = 0;

  private:
    AlsaOutput alsa_;
};

void SwitchOn() {
    for (ToneChannel* c : {&LeftTone, &RightTone}) {
        c->setFrequency(1000);
        c->setWaveform(wfSine);
        c->setAmplitude(8000);
        c->Time = 0.0;
    }
}

bool WaitForWrites(const TimedOutput& out, int n) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (out.writes.load(std::memory_order_relaxed) < n) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct Stop {
    double toReset;
    double toEnd;
};

// Stops a playing generator and measures; the thread object is released at the end.
Stop StopNow(ServiceThreadPtr& thread, TimedOutput& out) {
    const auto request = Clock::now();
    thread->Terminate();
    while (!thread->Finished())
        std::this_thread::yield();
    const auto ended = Clock::now();
    thread.reset();
    return {Ms(out.resetAt - request), Ms(ended - request)};
}

}  // namespace

int main() {
    if (!PlaybackDeviceAvailable()) {
        std::fprintf(stderr, "no playback device: run through scripts/with-pulse\n");
        return 1;
    }
    const double block = 1000.0 * kBlockFrames / kSampleRate;
    std::vector<Stop> stops;

    // 10 s of sound.
    {
        SwitchOn();
        TimedOutput out;
        ServiceThreadPtr thread = CreateServiceThread(out);
        if (!WaitForWrites(out, 1))
            return 1;
        std::this_thread::sleep_for(std::chrono::seconds(10));
        stops.push_back(StopNow(thread, out));
        const double wall = std::chrono::duration<double>(out.resetAt - out.firstAt).count();
        const double cpu = out.cpuAtReset - out.cpuAtFirst;
        std::printf(
            "played %.2f s in %d blocks; generator thread CPU %.3f s = %.2f%% of one core "
            "(target < 2%%)\n",
            wall, out.writes.load(), cpu, 100.0 * cpu / wall);
    }

    // Stops at random moments in the stream.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> playMs(300, 800);
    for (int i = 0; i < 30; ++i) {
        SwitchOn();
        TimedOutput out;
        ServiceThreadPtr thread = CreateServiceThread(out);
        if (!WaitForWrites(out, 4))
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(playMs(random)));
        stops.push_back(StopNow(thread, out));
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
