// A call into the display's library with a bound: an X server that has stopped answering must
// not hold the window thread.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/one_shot_signal.h"

// Runs `work` on a thread of its own and sleeps until it answers, at most `bound`; the caller is
// the window thread, which goes on the moment the answer is in. The work gets only what it was
// made with and answers with one word, handed back with a signal that publishes it, and with it
// the library's process-wide state, which passes from one call's thread to the next. A call that
// does not come back in time is left to end, or hang, on its thread: nullopt.
inline std::optional<uint64_t> CallWithBound(std::function<uint64_t()> work,
                                             std::chrono::milliseconds bound) {
    struct Answer {
        uint64_t Word = 0;  // written before In is raised, read after
        OneShotSignal In;
    };
    auto answer = std::make_shared<Answer>();
    try {
        std::thread([answer, work = std::move(work)] {
            answer->Word = work();
            answer->In.Raise();
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    if (!answer->In.RaisedWithin(bound)) {
        return std::nullopt;
    }
    return answer->Word;
}

// Tries `acquire` in sleeps that grow from 50 us to 2 ms, at most `bound`; true when it worked.
template <class Acquire>
bool TryWithin(Acquire acquire, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    auto pause = std::chrono::microseconds(50);
    while (!acquire()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
    return true;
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
    if (!TryWithin([&lock] { return lock.try_lock(); }, bound)) {
        return failed;
    }
    return open();
}
