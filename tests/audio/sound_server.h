// The private sound server that scripts/with-pulse or scripts/with-pipewire runs for a test: its
// daemon, a new one in its place, and a recorder of what the sink "lab" plays.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/sink_recorder.h"

namespace gen_test {

inline const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

using test_support::Spawn;

// Runs a shell command line to its end; true when it succeeded.
inline bool Shell(const std::string& command) {
    const pid_t pid = Spawn({"sh", "-c", command.c_str()});
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

class SoundServer {
  public:
    // Whether the test runs inside one of the scripts.
    static bool Present() { return *Env("SI_SOUND_SERVER") != '\0'; }
    static bool IsPipeWire() { return std::strcmp(Env("SI_SOUND_KIND"), "pipewire") == 0; }

    ~SoundServer() { StopStarted(); }

    // The sound daemon running now (pulseaudio, or pipewire itself).
    static pid_t Daemon() {
        std::ifstream in(Env("SI_SOUND_PID_FILE"));
        pid_t pid = -1;
        in >> pid;
        return pid;
    }
    static bool SignalDaemon(int sig) {
        const pid_t pid = Daemon();
        return pid > 0 && kill(pid, sig) == 0;
    }

    // Kills the daemon and whatever runs with it (wireplumber, pipewire-pulse), the script's
    // first server or the one this object started.
    void KillAll() {
        SignalDaemon(SIGKILL);
        pid_t server = started_ > 0 ? started_ : std::atoi(Env("SI_SOUND_SERVER_PID"));
        if (server > 0)
            kill(server, SIGTERM);
        if (started_ > 0) {
            waitpid(started_, nullptr, 0);
            started_ = -1;
        }
        usleep(200000);
    }

    // Starts a new server like the script's first one, as a child of this process; true when
    // it answers.
    bool Start() {
        StopStarted();
        started_ = Spawn({Env("SI_SOUND_SERVER")});
        return started_ > 0 && Ready();
    }
    static bool Ready() { return Shell(std::string("\"") + Env("SI_SOUND_READY") + "\""); }

    // The server's playback streams now, by index (pactl answers on PipeWire too).
    static std::set<long> SinkInputs() {
        std::set<long> inputs;
        if (FILE* pipe = popen("pactl list short sink-inputs 2>/dev/null", "r")) {
            char line[512];
            while (std::fgets(line, sizeof line, pipe) != nullptr)
                inputs.insert(std::strtol(line, nullptr, 10));
            pclose(pipe);
        }
        return inputs;
    }

    void StopStarted() {
        if (started_ > 0) {
            kill(started_, SIGTERM);
            waitpid(started_, nullptr, 0);
            started_ = -1;
        }
    }

  private:
    pid_t started_ = -1;
};

// What the sink plays, through the script's own recorder (parec or pw-record).
class Recorder : public test_support::SinkRecorder {
  public:
    explicit Recorder(const std::string& name) : SinkRecorder(name, {Env("SI_SOUND_RECORD")}) {}
};

// Seconds of a recording (left channel) that carry a tone of about `frequency` Hz, counted in
// 0.1 s pieces whose level and zero crossings fit it.
inline double ToneSeconds(const std::vector<int16_t>& stereo, double frequency) {
    constexpr long kPiece = 4410;
    const long frames = static_cast<long>(stereo.size() / 2);
    int pieces = 0;
    for (long start = 0; start + kPiece <= frames; start += kPiece) {
        double energy = 0;
        int crossings = 0;
        for (long i = start; i < start + kPiece; ++i) {
            const int s = stereo[2 * i];
            energy += double(s) * s;
            if (i > start && (stereo[2 * (i - 1)] < 0) != (s < 0))
                ++crossings;
        }
        const double rms = std::sqrt(energy / kPiece);
        const double measured = crossings / 2.0 / 0.1;
        if (rms > 100 && std::fabs(measured - frequency) < 0.05 * frequency)
            ++pieces;
    }
    return pieces * 0.1;
}

}  // namespace gen_test
