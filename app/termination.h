// Closes a window on SIGTERM, SIGINT and SIGHUP as its close button does, so that the end of a
// desktop session still releases the sound device and restores the display mode.
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

class TerminationWatch : public QObject {
  public:
    explicit TerminationWatch(QWidget* window);
    ~TerminationWatch() override;

    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

  private:
    void signalled();

    QWidget* Window;
    QSocketNotifier* Notifier = nullptr;
};
