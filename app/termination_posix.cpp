#include "termination.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <chrono>
#include <system_error>

namespace {

// The handler may only write to the pipes; the window thread reads the first through the
// notifier, the deadline's thread the second.
int SignalPipe[2] = {-1, -1};
int DeadlinePipe[2] = {-1, -1};
std::atomic<bool> DeadlineArmed{false};
constexpr int WatchedSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr auto DeadlineAfter = std::chrono::milliseconds(1500);

void Wake(int fd) {
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = write(fd, &byte, 1);
    }
}

void ArmDeadline() {
    DeadlineArmed.store(true, std::memory_order_relaxed);
    Wake(DeadlinePipe[1]);
}

void OnSignal(int signo) {
    const int saved = errno;
    const char byte = static_cast<char>(signo);
    [[maybe_unused]] const ssize_t n = write(SignalPipe[1], &byte, 1);
    ArmDeadline();
    errno = saved;
}

void ClosePipe(int (&fds)[2]) {
    for (int& fd : fds) {
        if (fd >= 0) {
            close(fd);
        }
        fd = -1;
    }
}

}  // namespace

TerminationWatch::TerminationWatch(QWidget* window, std::function<void()> giveBack)
    : Window(window), GiveBack(std::move(giveBack)) {
    if (pipe2(SignalPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        SignalPipe[0] = SignalPipe[1] = -1;
        return;
    }
    Notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, [this] { signalled(); });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signo : WatchedSignals) {
        sigaction(signo, &action, nullptr);
    }
}

TerminationWatch::~TerminationWatch() {
    if (Deadline.joinable()) {
        Stopping.store(true, std::memory_order_relaxed);
        Wake(DeadlinePipe[1]);
        Deadline.join();
    }
    if (SignalPipe[0] >= 0) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        for (int signo : WatchedSignals) {
            sigaction(signo, &action, nullptr);
        }
    }
    delete Notifier;
    ClosePipe(SignalPipe);
    ClosePipe(DeadlinePipe);
    DeadlineArmed.store(false, std::memory_order_relaxed);
}

void TerminationWatch::enableDeadline() {
    if (Deadline.joinable() || pipe2(DeadlinePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        return;
    }
    try {
        Deadline = std::thread([this] { watchDeadline(); });
    } catch (const std::system_error&) {
        ClosePipe(DeadlinePipe);
    }
}

void TerminationWatch::armDeadline() {
    ArmDeadline();
}

// Its own thread: every wait is bounded, and the flags are looked at between the waits.
void TerminationWatch::watchDeadline() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point end = Clock::time_point::max();
    while (!Stopping.load(std::memory_order_relaxed)) {
        if (end == Clock::time_point::max() && DeadlineArmed.load(std::memory_order_relaxed)) {
            end = Clock::now() + DeadlineAfter;
        }
        const auto now = Clock::now();
        if (now >= end) {
            // The window thread or a thread in a library is stuck: the display first, then out.
            if (GiveBack) {
                GiveBack();
            }
            _exit(0);
        }
        const auto left = end == Clock::time_point::max()
                              ? std::chrono::milliseconds(1000)
                              : std::chrono::ceil<std::chrono::milliseconds>(end - now);
        pollfd wake{DeadlinePipe[0], POLLIN, 0};
        if (poll(&wake, 1, static_cast<int>(left.count())) > 0) {
            char buffer[16];
            while (read(DeadlinePipe[0], buffer, sizeof buffer) > 0) {
            }
        }
    }
}

void TerminationWatch::signalled() {
    char buffer[16];
    while (read(SignalPipe[0], buffer, sizeof buffer) > 0) {
    }
    // A message box open in front of the window would keep the program alive: close it first.
    for (int i = 0; i < 16 && QApplication::activeModalWidget() != nullptr; ++i) {
        QApplication::activeModalWidget()->close();
    }
    if (Window != nullptr) {
        Window->close();
    }
}
