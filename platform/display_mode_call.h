// A call into the display's library with a bound: an X server that has stopped answering must
// not hold the window thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

// Waits at most `bound` for `ready`, in sleeps that grow from 50 us to 2 ms: a healthy answer
// comes within milliseconds, and the caller is the window thread. True when it came.
template <class Ready>
bool WaitUntilReady(Ready ready, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    auto pause = std::chrono::microseconds(50);
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
    return true;
}

// Runs `work` on a thread of its own and waits for it at most `bound`. The work gets only what it
// was made with and answers with one word (up to 63 bits), handed back in one atomic; release
// and acquire, because the library's process-wide state passes from one call's thread to the
// next. A call that does not come back in time is left to end, or hang, on its thread: nullopt.
inline std::optional<uint64_t> CallWithBound(std::function<uint64_t()> work,
                                             std::chrono::milliseconds bound) {
    constexpr uint64_t Done = uint64_t{1} << 63;
    auto answer = std::make_shared<std::atomic<uint64_t>>(0);
    try {
        std::thread([answer, work = std::move(work)] {
            answer->store(Done | work(), std::memory_order_release);
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    uint64_t word = 0;
    if (!WaitUntilReady(
            [&] {
                word = answer->load(std::memory_order_acquire);
                return (word & Done) != 0;
            },
            bound)) {
        return std::nullopt;
    }
    return word & ~Done;
}

// libXau, which Xlib and xcb both use to find the authority file, keeps its name in a static
// buffer: our connections are opened one at a time. A connect that hangs keeps the lock, and the
// next ones give up after their bound, as a server that does not answer deserves.
inline std::mutex& ConnectionLock() {
    static std::mutex lock;
    return lock;
}

// Opens a connection with `open` under the lock; `failed` when the lock does not come in time.
// (Tried in short sleeps: ThreadSanitizer does not see the timed lock's system call.)
template <class Open, class Result>
Result OpenOneAtATime(Open open, Result failed, std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(ConnectionLock(), std::defer_lock);
    if (!WaitUntilReady([&lock] { return lock.try_lock(); }, bound)) {
        return failed;
    }
    return open();
}
