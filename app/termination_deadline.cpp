#include "termination_deadline.h"

#include <chrono>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace {

// A lock-free atomic, so that a signal handler may set it.
std::atomic<bool> Armed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr std::chrono::milliseconds After(1500);
// How often the flags are looked at: short beside the deadline, rare beside the CPU.
constexpr std::chrono::milliseconds IdleStep(100);
constexpr std::chrono::milliseconds ArmedStep(10);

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
    Stopping.store(true, std::memory_order_relaxed);
    if (Watcher.joinable()) {
        Watcher.join();
    }
    Armed.store(false, std::memory_order_relaxed);
}

void EndDeadline::Arm() {
    Armed.store(true, std::memory_order_relaxed);
}

void EndDeadline::watch() {
    using Clock = std::chrono::steady_clock;
    while (!Stopping.load(std::memory_order_relaxed)) {
        if (!Armed.load(std::memory_order_relaxed)) {
            std::this_thread::sleep_for(IdleStep);
            continue;
        }
        const Clock::time_point end = Clock::now() + After;
        while (Clock::now() < end) {
            if (Stopping.load(std::memory_order_relaxed)) {
                return;
            }
            std::this_thread::sleep_for(ArmedStep);
        }
        // Something is stuck: the display first, then out.
        if (GiveBack) {
            GiveBack();
        }
        std::_Exit(0);
    }
}
