// A one-shot signal that a sleeping thread wakes on: one 32-bit word, raised once and never
// lowered, on which the system lets a thread sleep until the word changes or a time runs out. It
// stands for a stop request, a thread's end or an answer that has come. What a thread wrote before
// it raised the signal, a thread that sees it raised sees too (release and acquire).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

class OneShotSignal {
  public:
    OneShotSignal() = default;
    OneShotSignal(const OneShotSignal&) = delete;
    OneShotSignal& operator=(const OneShotSignal&) = delete;

    // Raises the signal and wakes every thread that sleeps on it; returns at once.
    void Raise();

    bool Raised() const { return word_.load(std::memory_order_acquire) != 0; }

    // Sleeps until the signal is raised or the time is over, whichever comes first; true when it
    // is raised. Without a raise it lasts the whole time: the system's early or spurious returns
    // are slept on again.
    bool RaisedWithin(std::chrono::nanoseconds duration) const;

  private:
    // The system's sleep calls take the word's address as a plain 32-bit word.
    static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t));
    static_assert(std::atomic<uint32_t>::is_always_lock_free);

    uint32_t* Word() const { return reinterpret_cast<uint32_t*>(&word_); }

    mutable std::atomic<uint32_t> word_{0};
};
