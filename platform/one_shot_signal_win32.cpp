#include "platform/one_shot_signal.h"

// <windows.h> first: the others build on it.
#include <windows.h>

#include <synchapi.h>

void OneShotSignal::Raise() {
    // Only the first raise has sleepers to wake: from then on the word stays 1.
    if (word_.exchange(1, std::memory_order_release) == 0)
        WakeByAddressAll(Word());
}

bool OneShotSignal::RaisedWithin(std::chrono::nanoseconds duration) const {
    const auto end = std::chrono::steady_clock::now() + duration;
    for (;;) {
        if (Raised())
            return true;
        const auto left = end - std::chrono::steady_clock::now();
        if (left <= std::chrono::nanoseconds::zero())
            return false;
        // Whole milliseconds, rounded up: the system's waits count no finer, and may end a
        // little early; the loop then sleeps the rest.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        // Sleeps only while the word is still 0, so a raise between the look above and this
        // call is not missed. It may also return for no reason; the loop looks again.
        uint32_t lowered = 0;
        WaitOnAddress(Word(), &lowered, sizeof lowered, static_cast<DWORD>(ms));
    }
}
