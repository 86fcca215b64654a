#include "termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>

#include "termination_deadline.h"

namespace {

// The handler may only write to the pipe; the window thread reads it through the notifier.
int SignalPipe[2] = {-1, -1};
constexpr int WatchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int signo) {
    const int saved = errno;
    const char byte = static_cast<char>(signo);
    [[maybe_unused]] const ssize_t n = write(SignalPipe[1], &byte, 1);
    // Should the window thread be stuck, the program still ends.
    EndDeadline::Arm();
    errno = saved;
}

}  // namespace

TerminationWatch::TerminationWatch(QWidget* window) : Window(window) {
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
    if (SignalPipe[0] < 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signo : WatchedSignals) {
        sigaction(signo, &action, nullptr);
    }
    delete Notifier;
    close(SignalPipe[0]);
    close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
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
