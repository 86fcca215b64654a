// Records what the private sound server's sink plays: a recording program (parec, pw-record or
// the script's SI_SOUND_RECORD) writes s16le stereo 44100 Hz into a file, from construction to
// Stop(). Pump() reads what has arrived so far, so that a moment can be placed in the recording.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

// Starts argv[0] (looked up on PATH) with stdout to `out` if given; -1 when it cannot start.
inline pid_t Spawn(std::vector<const char*> argv, const char* out = nullptr) {
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (out != nullptr)
        posix_spawn_file_actions_addopen(&files, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &files, nullptr, const_cast<char**>(argv.data()), environ) !=
        0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

class SinkRecorder {
  public:
    // `name` names the file in /tmp (kept when SI_KEEP_RECORDING is set); `argv` is the
    // recording program's command line.
    SinkRecorder(const std::string& name, std::vector<const char*> argv)
        : path_("/tmp/" + name + "-" + std::to_string(getpid()) + ".raw") {
        pid_ = Spawn(std::move(argv), path_.c_str());
    }
    ~SinkRecorder() {
        Stop();
        if (fd_ >= 0)
            close(fd_);
        if (!std::getenv("SI_KEEP_RECORDING"))
            std::remove(path_.c_str());
    }
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    bool Running() const { return pid_ > 0; }

    // Reads what the file has gained; returns the number of frames recorded so far.
    long Pump() {
        if (fd_ < 0)
            fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        char buffer[16384];
        for (ssize_t n; fd_ >= 0 && (n = read(fd_, buffer, sizeof buffer)) > 0;)
            bytes_.insert(bytes_.end(), buffer, buffer + n);
        return Frames();
    }
    long Frames() const { return static_cast<long>(bytes_.size() / 4); }
    int Sample(long frame, int channel) const {
        int16_t s;
        std::memcpy(&s, bytes_.data() + frame * 4 + channel * 2, 2);
        return s;
    }

    // Ends the recording; all of it, interleaved.
    std::vector<int16_t> Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGINT);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        Pump();
        std::vector<int16_t> samples(bytes_.size() / 2);
        if (!samples.empty())
            std::memcpy(samples.data(), bytes_.data(), samples.size() * 2);
        return samples;
    }

  private:
    std::string path_;
    pid_t pid_ = -1;
    int fd_ = -1;
    std::vector<char> bytes_;
};

}  // namespace test_support
