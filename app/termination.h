// Closes a window on SIGTERM, SIGINT and SIGHUP as its close button does, so that the end of a
// desktop session still releases the sound device and restores the display mode; and, as a last
// resort, ends a process whose end hangs, giving the display back first.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <thread>

class QSocketNotifier;

// From construction to destruction the three signals are caught; each closes the window given.
// Make it before the window and let it outlive it: a signal while the window is being made or
// destroyed then changes nothing instead of killing the program half way.
class TerminationWatch : public QObject {
  public:
    // `giveBack` restores the display; the deadline calls it from a thread of its own.
    explicit TerminationWatch(QWidget* window = nullptr, std::function<void()> giveBack = {});
    ~TerminationWatch() override;

    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

    void setWindow(QWidget* window) { Window = window; }

    // From here on, a signal, or armDeadline(), gives the process about 1.5 s to end: after that
    // it is ended with status 0 once the display is given back, whatever the threads are doing.
    void enableDeadline();
    // The window has closed: the rest of the end must not hang.
    void armDeadline();

  private:
    void signalled();
    void watchDeadline();

    QPointer<QWidget> Window;
    QSocketNotifier* Notifier = nullptr;
    std::function<void()> GiveBack;
    std::thread Deadline;
    std::atomic<bool> Stopping{false};
};
