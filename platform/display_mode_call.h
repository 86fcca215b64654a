// A call into the display's library with a bound: an X server that has stopped answering must
// not hold the window thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

// Runs `work` on a thread of its own and waits for it at most `bound`. The work gets only what it
// was made with and answers with one word (up to 63 bits), handed back in one relaxed atomic.
// A call that does not come back in time is left to end, or hang, on its thread: nullopt.
inline std::optional<uint64_t> CallWithBound(std::function<uint64_t()> work,
                                             std::chrono::milliseconds bound) {
    constexpr uint64_t Done = uint64_t{1} << 63;
    auto answer = std::make_shared<std::atomic<uint64_t>>(0);
    try {
        std::thread([answer, work = std::move(work)] {
            answer->store(Done | work(), std::memory_order_relaxed);
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + bound;
    auto pause = std::chrono::microseconds(50);
    while (true) {
        const uint64_t word = answer->load(std::memory_order_relaxed);
        if ((word & Done) != 0) {
            return word & ~Done;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
}
