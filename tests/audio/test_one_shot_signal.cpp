// The one-shot signal that wakes a sleeping thread: a raise wakes every sleeper at once, however long
// it meant to sleep, and a sleep without a raise ends by its own time. Also built for Windows.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/one_shot_signal.h"
#include "platform/thread.h"
#include "tests/support/wait_until.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

template <class Pred>
bool WithinReleaseWait(Pred pred) {
    return test_support::WaitUntil(pred, std::chrono::milliseconds(kReleaseWaitMs));
}

// Sleepers that meant to sleep a minute are all awake within the wait a release gives a thread.
TEST(OneShotSignal, ARaiseWakesEverySleeper) {
    constexpr int kSleepers = 3;
    OneShotSignal stop;
    std::atomic<int> started{0};
    std::atomic<int> raised{0};
    std::vector<std::thread> sleepers;
    for (int i = 0; i < kSleepers; ++i) {
        sleepers.emplace_back([&] {
            started.fetch_add(1, std::memory_order_relaxed);
            if (stop.RaisedWithin(60s))
                raised.fetch_add(1, std::memory_order_relaxed);
        });
    }
    ASSERT_TRUE(WithinReleaseWait([&] { return started.load() == kSleepers; }));
    // Time to reach the system's sleep; a raise before it is seen as well.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(stop.Raised());
    stop.Raise();
    EXPECT_TRUE(stop.Raised());
    EXPECT_TRUE(WithinReleaseWait([&] { return raised.load() == kSleepers; }))
        << raised.load() << " of " << kSleepers << " sleepers woke";
    for (std::thread& sleeper : sleepers)
        sleeper.join();
}

// A raise that came first is seen before any sleep, and raising again changes nothing.
TEST(OneShotSignal, ARaiseBeforeTheSleepEndsItAtOnce) {
    OneShotSignal stop;
    stop.Raise();
    stop.Raise();
    const auto from = Clock::now();
    EXPECT_TRUE(stop.RaisedWithin(60s));
    EXPECT_TRUE(stop.RaisedWithin(0s));
    EXPECT_LT(Clock::now() - from, std::chrono::milliseconds(kReleaseWaitMs));
}

// Without a raise a sleep lasts its whole time and no more than it was asked for by far, the
// system's early and spurious returns notwithstanding.
TEST(OneShotSignal, ASleepWithoutARaiseEndsByItsTime) {
    OneShotSignal stop;
    for (const std::chrono::milliseconds duration : {0ms, 1ms, 30ms, 120ms}) {
        SCOPED_TRACE(duration.count());
        const auto from = Clock::now();
        EXPECT_FALSE(stop.RaisedWithin(duration));
        const auto slept = Clock::now() - from;
        EXPECT_GE(slept, duration);
        EXPECT_LT(slept, duration + std::chrono::milliseconds(kReleaseWaitMs));
    }
    EXPECT_FALSE(stop.RaisedWithin(-5ms));
    EXPECT_FALSE(stop.Raised());
}

}  // namespace
