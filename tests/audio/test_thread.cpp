// Our thread layer: created running, stopped by its stop signal, released by waiting for the end.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "generator_support.h"
#include "platform/thread.h"

using namespace gen_test;
using namespace std::chrono_literals;

namespace {

// Runs until asked to stop, then lingers a little before it ends.
class Worker : public TThread {
  public:
    explicit Worker(std::atomic<int>& state, std::chrono::milliseconds linger = 200ms)
        : state_(state), linger_(linger) {}

  protected:
    void Execute() override {
        state_.store(1, std::memory_order_relaxed);
        while (!Terminated())
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(linger_);
        state_.store(2, std::memory_order_relaxed);
    }

  private:
    std::atomic<int>& state_;
    std::chrono::milliseconds linger_;
};

TEST(Thread, RunsAtOnceAndEndsAfterAStopRequest) {
    std::atomic<int> state{0};
    ThreadPtr<Worker> thread = StartThread<Worker>(state);
    ASSERT_TRUE(WaitUntil([&] { return state.load() == 1; }));
    EXPECT_FALSE(thread->Finished());

    const auto before = Clock::now();
    thread->Terminate();
    EXPECT_LT(Clock::now() - before, 150ms);  // the request does not wait for the end
    ASSERT_TRUE(WaitUntil([&] { return thread->Finished(); }));
    EXPECT_EQ(state.load(), 2);
    // The object outlives its thread until it is released.
    thread->Terminate();
    EXPECT_TRUE(thread->Finished());
}

TEST(Thread, ReleaseWaitsForTheEnd) {
    std::atomic<int> state{0};
    ThreadPtr<Worker> thread = StartThread<Worker>(state);
    ASSERT_TRUE(WaitUntil([&] { return state.load() == 1; }));
    thread.reset();
    EXPECT_EQ(state.load(), 2);
}

// Sleeps on its stop request for far longer than a release waits.
class Sleeper : public TThread {
  public:
    std::atomic<int> state{0};

  protected:
    void Execute() override {
        state.store(1, std::memory_order_relaxed);
        if (StopRequest().RaisedWithin(60s))
            state.store(2, std::memory_order_relaxed);
    }
};

TEST(Thread, ReleaseWakesABodyThatSleepsOnItsStopRequest) {
    ThreadPtr<Sleeper> thread = StartThread<Sleeper>();
    ASSERT_TRUE(WaitUntil([&] { return thread->state.load() == 1; }));
    thread.reset();
    const bool givenUp = ThreadsAbandoned();
    EXPECT_TRUE(WaitUntil([] { return !ThreadsAbandoned(); }, 70s));
    ASSERT_FALSE(givenUp) << "the sleeper was not woken within the release's wait";
}

class StoppedFirst : public Worker {
  public:
    explicit StoppedFirst(std::atomic<int>& state) : Worker(state) { Terminate(); }
};

TEST(Thread, StopBeforeTheFirstRunSkipsTheBody) {
    std::atomic<int> state{0};
    ThreadPtr<StoppedFirst> thread = StartThread<StoppedFirst>(state);
    ASSERT_TRUE(WaitUntil([&] { return thread->Finished(); }));
    thread.reset();
    EXPECT_EQ(state.load(), 0);
}

// The body sees the object complete even when its constructor takes its time.
class SlowToBuild : public TThread {
  public:
    SlowToBuild() {
        std::this_thread::sleep_for(50ms);
        ready_ = 42;
    }
    std::atomic<int> seen{-1};

  protected:
    void Execute() override { seen.store(ready_, std::memory_order_relaxed); }

  private:
    int ready_ = 0;
};

TEST(Thread, StartsOnlyOnceTheObjectIsBuilt) {
    ThreadPtr<SlowToBuild> thread = StartThread<SlowToBuild>();
    ASSERT_TRUE(WaitUntil([&] { return thread->Finished(); }));
    EXPECT_EQ(thread->seen.load(), 42);
}

// Stands for a thread stuck inside a library: it does not look at its flag until let go.
class Stuck : public TThread {
  public:
    explicit Stuck(std::atomic<bool>& go) : go_(go) {}
    std::atomic<bool> running{false};

  protected:
    void Execute() override {
        running.store(true, std::memory_order_relaxed);
        while (!go_.load(std::memory_order_relaxed))
            std::this_thread::sleep_for(1ms);
    }

  private:
    std::atomic<bool>& go_;
};

// A release gives a stuck thread up after its bound, and the process is told; once the thread
// has ended on its own, it is freed and nothing is left given up.
TEST(Thread, ReleaseGivesUpAStuckThreadAfterItsBound) {
    std::atomic<bool> go{false};
    ThreadPtr<Stuck> thread = StartThread<Stuck>(go);
    ASSERT_TRUE(WaitUntil([&] { return thread->running.load(); }));
    EXPECT_FALSE(ThreadsAbandoned());
    const auto before = Clock::now();
    thread.reset();
    const auto took = Clock::now() - before;
    EXPECT_GE(took, std::chrono::milliseconds(kReleaseWaitMs));
    EXPECT_LT(took, std::chrono::milliseconds(kReleaseWaitMs) + 1s);
    EXPECT_TRUE(ThreadsAbandoned());

    go.store(true, std::memory_order_relaxed);
    EXPECT_TRUE(WaitUntil([] { return !ThreadsAbandoned(); }, 5s));

    // A bound of 0 gives up at once what has not ended.
    std::atomic<bool> go2{false};
    ThreadPtr<Stuck> second = StartThread<Stuck>(go2);
    ASSERT_TRUE(WaitUntil([&] { return second->running.load(); }));
    const auto at = Clock::now();
    ReleaseWithin(second, 0);
    EXPECT_LT(Clock::now() - at, 500ms);
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(ThreadsAbandoned());
    go2.store(true, std::memory_order_relaxed);
    EXPECT_TRUE(WaitUntil([] { return !ThreadsAbandoned(); }, 5s));
}

TEST(Thread, ReleasedThreadsLeaveNoThreadBehind) {
    const int before = SettledThreadCount();
    for (int i = 0; i < 50; ++i) {
        std::atomic<int> state{0};
        ThreadPtr<Worker> thread = StartThread<Worker>(state, 5ms);
        if (i % 2 == 0)
            thread->Terminate();
        thread.reset();
    }
    // Generous: under an emulator on a loaded machine a thread's end can take seconds to show.
    EXPECT_TRUE(WaitUntil([&] { return ThreadCount() == before; }, 30s))
        << ThreadCount() << " threads, " << before << " before";
}

}  // namespace
