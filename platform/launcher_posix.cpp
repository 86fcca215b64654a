/*
 * Picks the first calculator from a fixed list that the search path offers and starts it as a
 * detached process. LaunchCalculator hands the list and the path to FindFirstProgram, then builds
 * the argument and environment arrays before it forks. The child forks again and exits at once,
 * and its exit status tells the parent whether that second fork worked.
 */
#include "platform/launcher.h"
#include "platform/program_search.h"
#include "platform/sound_stream_name.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

extern char** environ;

const std::vector<std::string>& CalculatorPrograms() {
    static const std::vector<std::string> programs{
        "gnome-calculator", "kcalc",        "mate-calc", "galculator",
        "qalculate-gtk",    "qalculate-qt", "kalk",      "xcalc",
    };
    return programs;
}

// The order of programs outranks the order of folders: for {"kcalc", "xcalc"} and "/a:/b",
// /b/kcalc wins over /a/xcalc. Empty and relative folders are skipped, and an empty result means
// no match.
std::string FindFirstProgram(const std::vector<std::string>& programs, std::string_view path) {
    for (const std::string& program : programs) {
        std::string_view rest = path;
        while (true) {
            const size_t colon = rest.find(':');
            const std::string_view folder = rest.substr(0, colon);
            if (!folder.empty() && folder.front() == '/') {
                std::string candidate(folder);
                candidate += '/';
                candidate += program;
                struct stat info {};
                if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                    access(candidate.c_str(), X_OK) == 0) {
                    return candidate;
                }
            }
            if (colon == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(colon + 1);
        }
    }
    return {};
}

std::string ProgramSearchPath() {
    if (const char* path = std::getenv("PATH")) {
        return path;
    }
    // Reached only when PATH is unset; a PATH set to nothing is returned as it is. The size from
    // confstr counts the closing null, which the resize below cuts off.
    const size_t size = confstr(_CS_PATH, nullptr, 0);
    if (size == 0) {
        return {};
    }
    std::string path(size, '\0');
    confstr(_CS_PATH, path.data(), size);
    path.resize(size - 1);
    return path;
}

bool LaunchCalculator() {
    const std::string program = FindFirstProgram(CalculatorPrograms(), ProgramSearchPath());
    if (program.empty()) {
        return false;
    }
    // Double fork: the calculator runs in a session of its own, adopted by init, so closing the
    // laboratory leaves it open and no zombie remains. Between fork and exec only
    // async-signal-safe calls are made; everything else is prepared here.
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // The kept entries are pointers into environ, not copies.
        if (!NamesSoundStreams(*entry))
            environment.push_back(*entry);
    }
    environment.push_back(nullptr);
    sigset_t none;
    sigemptyset(&none);
    const pid_t middle = fork();
    if (middle < 0) {
        return false;
    }
    if (middle == 0) {
        setsid();
        const pid_t calculator = fork();
        if (calculator == 0) {
            // Ignored signals and the signal mask outlast execve, so both are reset here or the
            // calculator would inherit them from this process.
            struct sigaction standard {};
            standard.sa_handler = SIG_DFL;
            sigemptyset(&standard.sa_mask);
            for (int signo : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGCHLD}) {
                sigaction(signo, &standard, nullptr);
            }
            sigprocmask(SIG_SETMASK, &none, nullptr);
            execve(argv[0], argv, environment.data());
            _exit(127);
        }
        _exit(calculator < 0 ? 1 : 0);
    }
    // The middle process ends right after its fork; wait for it, but never without end.
    int status = 0;
    // At most 5000 sleeps of 1 ms, so about five seconds; an interrupted waitpid just takes
    // another turn.
    for (int waited_ms = 0; waited_ms < 5000; ++waited_ms) {
        const pid_t done = waitpid(middle, &status, WNOHANG);
        if (done == middle) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (done < 0 && errno != EINTR) {
            return false;
        }
        usleep(1000);
    }
    return false;
}
