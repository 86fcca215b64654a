#include "termination_deadline.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace {

// A lock-free atomic, so that a signal handler may set it.
std::atomic<bool> Armed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The watcher sleeps on it until the deadline is armed: raised by the first Arm, or by the end
// of a deadline that was never armed, and never lowered. Raising it is a lock-free store and one
// system call, so a signal handler may.
constinit OneShotSignal Woken;

constexpr std::chrono::milliseconds After(1500);
// Only a bound: the watcher is woken when there is something to do.
constexpr std::chrono::seconds IdleBound(60);
// Once Woken is raised without an arming, the flag is looked at this often instead.
constexpr std::chrono::milliseconds IdleStep(100);

}  // namespace

EndDeadline::EndDeadline(std::function<void()> giveBack) : GiveBack(std::move(giveBack)) {
    Armed.store(false, std::memory_order_relaxed);
    try {
        Watcher = std::thread([this] { watch(); });
    } catch (const std::system_error&) {
        // Without a thread there is no deadline; the ordinary end still works.
    }
}

EndDeadline::~EndDeadline() {
    Ended.Raise();
    Woken.Raise();
    if (Watcher.joinable()) {
        Watcher.join();
    }
    Armed.store(false, std::memory_order_relaxed);
}

void EndDeadline::Arm() {
    Armed.store(true, std::memory_order_relaxed);
    Woken.Raise();
}

void EndDeadline::watch() {
    while (!Ended.Raised()) {
        if (!Armed.load(std::memory_order_relaxed)) {
            if (Woken.Raised()) {
                Ended.RaisedWithin(IdleStep);
            } else {
                Woken.RaisedWithin(IdleBound);
            }
            continue;
        }
        if (Ended.RaisedWithin(After)) {
            return;
        }
        // Something is stuck: the display first, then out.
        if (GiveBack) {
            GiveBack();
        }
        std::_Exit(0);
    }
}
