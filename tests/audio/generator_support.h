// Helpers shared by the generator tests: bounded waits, thread counts, reference blocks and a
// device wrapper that watches what the generator hands to a real device.
#pragma once

#include <dirent.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/tone.h"
#include "platform/alsa_output.h"
#include "platform/sound_output.h"
#include "tests/support/pass_through_output.h"
#include "tests/support/wait_until.h"

namespace gen_test {

using Clock = std::chrono::steady_clock;

using test_support::WaitUntil;

// Threads of this process.
inline int ThreadCount() {
    int n = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.')
                ++n;
        }
        closedir(dir);
    }
    return n;
}

// The count to come back to. A sanitizer may add a thread of its own at the first start, so
// one thread comes and goes first. Under an emulator a joined thread can stay listed for a
// while, so the count is taken once that thread's entry is gone.
inline int SettledThreadCount() {
    pid_t warmUp = 0;
    std::thread([&warmUp] { warmUp = gettid(); }).join();
    const std::string entry = "/proc/self/task/" + std::to_string(warmUp);
    WaitUntil([&] { return access(entry.c_str(), F_OK) != 0; }, std::chrono::seconds(30));
    return ThreadCount();
}

struct Tone {
    int32_t waveform;
    int32_t frequency;
    int32_t amplitude;
};

// Sets a channel as switching the generator on does.
inline void SwitchOn(ToneChannel& channel, Tone tone) {
    channel.setFrequency(tone.frequency);
    channel.setWaveform(tone.waveform);
    channel.setAmplitude(tone.amplitude);
    channel.Time = 0.0;
}

// Start times of the first n blocks of a stream switched on at Time 0. A stream of sine blocks
// advances its time the same whatever the tone.
inline std::vector<double> BlockTimes(int n) {
    std::vector<double> times(n);
    std::vector<int16_t> scratch(kBlockFrames);
    double time = 0.0;
    for (int i = 0; i < n; ++i) {
        times[i] = time;
        FillToneBlock(scratch.data(), wfSine, 0, 0, kStereoBlockWords, time);
    }
    return times;
}

// The channel block FillToneBlock makes for a tone from the given start time.
inline std::vector<int16_t> ChannelBlock(Tone tone, double time) {
    std::vector<int16_t> block(kBlockFrames);
    FillToneBlock(block.data(), tone.waveform, tone.frequency, tone.amplitude, kStereoBlockWords,
                  time);
    return block;
}

// Channel c (0 left, 1 right) of a stereo block.
inline std::vector<int16_t> Channel(const int16_t* stereo, int c) {
    std::vector<int16_t> out(kBlockFrames);
    for (int i = 0; i < kBlockFrames; ++i)
        out[i] = stereo[2 * i + c];
    return out;
}

// Voluntary plus involuntary context switches of one thread of this process.
inline long ThreadWakeUps(pid_t tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/status");
    std::string line;
    long n = 0;
    while (std::getline(in, line)) {
        if (line.find("ctxt_switches:") != std::string::npos)
            n += std::stol(line.substr(line.find(':') + 1));
    }
    return n;
}

// This process's resident memory, and the CPU time of all its threads.
inline long ResidentKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

inline double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

inline double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Passes every call to a real device and notes, without allocating, how many blocks were
// queued, a copy of the first one, when the first block and the reset came and the generator
// thread's CPU time at both.
class TappedOutput : public test_support::PassThroughOutput {
  public:
    using PassThroughOutput::PassThroughOutput;

    bool Open(const StreamFormat& format, BlockNotice& notice) override {
        opens.fetch_add(1, std::memory_order_relaxed);
        const bool ok = PassThroughOutput::Open(format, notice);
        if (ok)
            opened.fetch_add(1, std::memory_order_relaxed);
        return ok;
    }
    void Write(BlockHeader& header) override {
        const int n = writes.load(std::memory_order_relaxed);
        if (n == 0) {
            std::memcpy(first.data(), header.data, sizeof first);
            firstWriteAt = Clock::now();
            cpuAtFirstWrite = ThreadCpu();
            threadId.store(gettid(), std::memory_order_relaxed);
        }
        PassThroughOutput::Write(header);
        writes.store(n + 1, std::memory_order_relaxed);
    }
    void Reset() override {
        resetAt = Clock::now();
        cpuAtReset = ThreadCpu();
        PassThroughOutput::Reset();
    }

    static double ThreadCpu() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return ts.tv_sec + ts.tv_nsec * 1e-9;
    }

    std::atomic<int> opens{0};
    std::atomic<int> opened{0};
    std::atomic<int> writes{0};
    std::atomic<pid_t> threadId{0};  // the generator thread's, from its first block
    // Written by the generator thread; read only after its release.
    std::array<int16_t, kStereoBlockWords> first{};
    Clock::time_point firstWriteAt{};
    Clock::time_point resetAt{};
    double cpuAtFirstWrite = 0;
    double cpuAtReset = 0;
};

// Notes, on the generator thread, what the ALSA device held whenever a block was handed to it
// (from the third on: the first two start the stream).
class WatchedOutput : public TappedOutput {
  public:
    explicit WatchedOutput(AlsaOutput& alsa) : TappedOutput(alsa), alsa_(alsa) {}
    void Write(BlockHeader& header) override {
        if (writes.load(std::memory_order_relaxed) >= 2) {
            const long held = static_cast<long>(alsa_.QueuedFrames());
            leastHeld.store(std::min(leastHeld.load(std::memory_order_relaxed), held),
                            std::memory_order_relaxed);
            mostHeld.store(std::max(mostHeld.load(std::memory_order_relaxed), held),
                           std::memory_order_relaxed);
        }
        TappedOutput::Write(header);
    }
    std::atomic<long> leastHeld{1L << 30};
    std::atomic<long> mostHeld{0};

  private:
    AlsaOutput& alsa_;
};

}  // namespace gen_test
