#include "platform/one_shot_signal.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <climits>

void OneShotSignal::Raise() {
    // Only the first raise has sleepers to wake: from then on the word stays 1.
    if (word_.exchange(1, std::memory_order_release) == 0)
        syscall(SYS_futex, Word(), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

bool OneShotSignal::RaisedWithin(std::chrono::nanoseconds duration) const {
    // The futex's timeout runs on the monotonic clock, as steady_clock does.
    const auto end = std::chrono::steady_clock::now() + duration;
    for (;;) {
        if (Raised())
            return true;
        const long long left = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   end - std::chrono::steady_clock::now())
                                   .count();
        if (left <= 0)
            return false;
        const timespec timeout{static_cast<time_t>(left / 1'000'000'000LL),
                               static_cast<long>(left % 1'000'000'000LL)};
        // The kernel sleeps only while the word is still 0, so a raise between the look above
        // and this call is not missed. A wake, the timeout, a signal and a changed word all
        // return here; the loop tells them apart.
        syscall(SYS_futex, Word(), FUTEX_WAIT_PRIVATE, 0u, &timeout, nullptr, 0);
    }
}
