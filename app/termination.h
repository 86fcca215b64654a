// Closes a window on SIGTERM, SIGINT and SIGHUP as its close button does, so that the end of a
// desktop session still releases the sound device and restores the display mode.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

// From construction to destruction the three signals are caught; each closes the window given.
// Make it before the window and let it outlive it: a signal while the window is being made or
// destroyed then changes nothing instead of killing the program half way.
class TerminationWatch : public QObject {
  public:
    explicit TerminationWatch(QWidget* window = nullptr);
    ~TerminationWatch() override;

    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

    void setWindow(QWidget* window) { Window = window; }

  private:
    void signalled();

    QPointer<QWidget> Window;
    QSocketNotifier* Notifier = nullptr;
};
