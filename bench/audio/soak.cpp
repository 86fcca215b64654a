// A lesson-long soak, run by hand: the generator plays through ALSA's default device for MINUTES
// (45 unless given) while a student drags the microphone every few seconds, and what the sink
// plays is recorded and followed sample for sample as it comes. Reports the underruns and
// recoveries the generator counted, the faults found in the recording (dropouts: silence, frames
// lost, repeated or wrong), the resident memory after the first minute and at the end, the
// generator thread's CPU and wake-ups per block, and the most the device held at a write. Each
// minute a line of progress. scripts/soak runs it on PulseAudio alone and on PipeWire at once:
//   scripts/with-pulse build/bench/audio/soak [MINUTES]
//   SI_PIPEWIRE_RATES="44100 48000" scripts/with-pipewire build/bench/audio/soak [MINUTES]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/service_thread.h"
#include "audio/tone.h"
#include "platform/alsa_output.h"
#include "tests/audio/generator_support.h"
#include "tests/audio/lesson.h"
#include "tests/audio/sound_server.h"
#include "tests/support/tone_follower.h"

namespace {

using namespace gen_test;

constexpr int32_t kLevel = 1000;
constexpr int32_t kHz = 400;
constexpr int32_t kWaveLengthCm = 83;

// Run time of one thread of this process, from the scheduler's count.
double ThreadCpuSeconds(pid_t tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/schedstat");
    long long ns = 0;
    in >> ns;
    return ns * 1e-9;
}

// The server's recorder, its output read through a pipe as it comes.
class Stream {
  public:
    Stream() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, fds[1], 1);
        posix_spawn_file_actions_addclose(&files, fds[0]);
        const char* record = Env("SI_SOUND_RECORD");
        char* argv[] = {const_cast<char*>(record), nullptr};
        if (posix_spawn(&pid_, record, &files, nullptr, argv, environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        close(fds[1]);
        fd_ = fds[0];
        fcntl(fd_, F_SETFL, O_NONBLOCK);
    }
    ~Stream() {
        if (pid_ > 0) {
            kill(pid_, SIGINT);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0)
            close(fd_);
    }
    bool Running() const { return pid_ > 0; }

    // Feeds what has arrived; false once the recorder has ended.
    bool Pump(test_support::ToneFollower& follower) {
        for (;;) {
            const ssize_t n = read(fd_, buffer_ + held_, sizeof buffer_ - held_);
            if (n == 0)
                return false;
            if (n < 0)
                return true;  // nothing more yet
            held_ += static_cast<size_t>(n);
            const size_t frames = held_ / 4;
            follower.Feed(reinterpret_cast<const int16_t*>(buffer_), static_cast<long>(frames));
            std::memmove(buffer_, buffer_ + frames * 4, held_ - frames * 4);
            held_ -= frames * 4;
        }
    }
    // After the recorder is told to stop: the rest of what it wrote.
    void Drain(test_support::ToneFollower& follower) {
        if (pid_ > 0) {
            kill(pid_, SIGINT);
            fcntl(fd_, F_SETFL, 0);
            while (Pump(follower)) {
            }
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

  private:
    pid_t pid_ = -1;
    int fd_ = -1;
    alignas(int16_t) char buffer_[1 << 16];
    size_t held_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : 45.0;
    if (!SoundServer::Present() || minutes <= 0) {
        std::fprintf(stderr, "usage: scripts/with-pulse %s [MINUTES] (or scripts/with-pipewire)\n",
                     argv[0]);
        return 2;
    }
    const char* server = SoundServer::IsPipeWire() ? "PipeWire" : "PulseAudio";
    test_support::ToneFollower follower({{{wfSine, kHz, kLevel}, {wfSine, kHz, 2 * kLevel}},
                                         {{wfSine, kHz, kLevel}, {wfSine, kHz, 2 * kLevel}}});
    Stream recording;
    if (!recording.Running()) {
        std::fprintf(stderr, "soak: the recorder did not start\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    recording.Pump(follower);

    SwitchOn(LeftTone, {wfSine, kHz, kLevel});
    SwitchOn(RightTone, {wfSine, kHz, kLevel});
    AlsaOutput alsa;
    WatchedOutput device(alsa);
    ServiceThreadPtr thread = CreateServiceThread(device);
    if (!WaitUntil([&] { return device.writes.load() >= 3; }, std::chrono::seconds(10))) {
        std::fprintf(stderr, "soak: no sound\n");
        return 1;
    }
    const pid_t tid = device.threadId.load();
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(minutes * 60);
    // The first figures are taken once the stream has settled: after a minute, or a third of
    // a shorter run.
    const double settle = std::min(60.0, minutes * 20);
    long startKiB = -1;
    double startCpu = 0, startThreadCpu = 0;
    long startWakeUps = 0;
    int startWrites = 0;
    int reported = 0;
    {
        Student student(kLevel, kWaveLengthCm);
        while (Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            recording.Pump(follower);
            const double elapsed = Seconds(Clock::now() - start);
            if (startKiB < 0 && elapsed >= settle) {
                startKiB = ResidentKiB();
                startCpu = ProcessCpuSeconds();
                startThreadCpu = ThreadCpuSeconds(tid);
                startWakeUps = ThreadWakeUps(tid);
                startWrites = device.writes.load();
            }
            if (elapsed >= 60.0 * (reported + 1)) {
                ++reported;
                std::printf(
                    "%s %3d min: %u underruns, %u recoveries, %zu faults, %.1f s followed, "
                    "resident %ld KiB\n",
                    server, reported, thread->Underruns(), thread->Recoveries(),
                    follower.Faults().size(), follower.FramesFollowed() / 44100.0, ResidentKiB());
                std::fflush(stdout);
            }
        }
    }
    const double wall = Seconds(Clock::now() - start) - settle;
    const long endKiB = ResidentKiB();
    const double cpu = ProcessCpuSeconds() - startCpu;
    const double threadCpu = ThreadCpuSeconds(tid) - startThreadCpu;
    const long wakeUps = ThreadWakeUps(tid) - startWakeUps;
    const int blocks = device.writes.load() - startWrites;
    const uint32_t underruns = thread->Underruns();
    const uint32_t recoveries = thread->Recoveries();
    thread->Terminate();
    thread.reset();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    recording.Drain(follower);
    follower.Finish();

    std::printf("\n%s, %.1f minutes of tone, the microphone dragged every 3 s:\n", server,
                Seconds(Clock::now() - start) / 60);
    std::printf("  underruns counted %u, recoveries %u\n", underruns, recoveries);
    std::printf("  recording: %s, %.1f s followed sample for sample, %zu faults\n",
                follower.Found() ? "the stream found" : "THE STREAM NOT FOUND",
                follower.FramesFollowed() / 44100.0, follower.Faults().size());
    for (const auto& fault : follower.Faults()) {
        std::printf("    at %.3f s of the stream: %ld silent frames, %ld frames lost\n",
                    fault.streamFrame / 44100.0, fault.silentFrames, fault.framesLost);
    }
    std::printf("  blocks heard at the level %ld, at twice it %ld\n", follower.BlocksWith(0, 0),
                follower.BlocksWith(0, 1));
    std::printf("  resident memory after %.0f s %ld KiB, at the end %ld KiB\n", settle, startKiB,
                endKiB);
    std::printf(
        "  since then: generator thread CPU %.3f%% of a core, %.2f wake-ups "
        "per block; the whole process %.2f%% (the recording's check included)\n",
        100 * threadCpu / wall, double(wakeUps) / blocks, 100 * cpu / wall);
    std::printf(
        "  the device held %.1f to %.1f ms at a write: a move reaches the sink within "
        "%.1f ms\n",
        device.leastHeld.load() / 44.1, device.mostHeld.load() / 44.1,
        (kBlockFrames + device.mostHeld.load()) / 44.1);
    return underruns == 0 && recoveries == 0 && follower.Found() && follower.Faults().empty() ? 0
                                                                                              : 1;
}
