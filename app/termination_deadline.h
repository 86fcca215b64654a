// The last resort for an end that hangs: a window thread or a thread stuck in a system library
// must not keep a closed program alive with the display still switched.
#pragma once

#include <functional>
#include <thread>

#include "platform/one_shot_signal.h"

// While one exists, Arm() gives the process about 1.5 s to end; after that `giveBack` restores
// the display (called on the deadline's own thread) and the process ends with status 0.
class EndDeadline {
  public:
    explicit EndDeadline(std::function<void()> giveBack);
    ~EndDeadline();

    EndDeadline(const EndDeadline&) = delete;
    EndDeadline& operator=(const EndDeadline&) = delete;

    // Safe in a signal handler. Arming again changes nothing.
    static void Arm();

  private:
    void watch();

    std::function<void()> GiveBack;
    OneShotSignal Ended;  // raised by the destructor
    std::thread Watcher;
};
