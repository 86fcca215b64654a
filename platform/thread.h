// Our thread layer: a thread object that is created running, stopped by a stop signal that it
// tests itself (and that wakes it where it sleeps on the signal), and released by raising the
// signal, waiting for the end and freeing the object. The wait has a bound: a thread stuck
// inside a library is given up rather than allowed to hold its releaser.
#pragma once

#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/one_shot_signal.h"

class TThread;

// How long a release waits for the thread's end before it gives the thread up.
inline constexpr int kReleaseWaitMs = 1000;

// Release: raises the stop signal, waits at most kReleaseWaitMs for the end, frees the object. A
// thread that has not ended by then is given up: it is left to end on its own, its object is
// kept for it and never freed. A ThreadPtr holding nothing releases nothing.
struct ThreadRelease {
    void operator()(TThread* thread) const;
};

template <class T>
using ThreadPtr = std::unique_ptr<T, ThreadRelease>;

template <class T, class... A>
ThreadPtr<T> StartThread(A&&... args);

// A release with a bound of its own: 0 gives up a thread that has not ended yet at once.
void ReleaseThread(TThread* thread, int waitMs);
template <class T>
void ReleaseWithin(ThreadPtr<T>& thread, int waitMs) {
    ReleaseThread(thread.release(), waitMs);
}

// True once a release has given up a thread that has not ended since: the process should then
// end without running its exit handlers, which that thread might still be using.
bool ThreadsAbandoned();

class TThread {
  public:
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;
    virtual ~TThread();

    // Stop request: raises the signal and returns at once; the body sees it at its next test,
    // and a body that sleeps on the signal wakes at once.
    void Terminate() { stop_.Raise(); }

    // The body has returned, or never ran because the stop came before the thread started.
    bool Finished() const { return ended_.Raised(); }

    // Waits at most waitMs for the end; true when the thread has ended, and then everything it
    // wrote is visible to the caller.
    bool EndedWithin(int waitMs);

  protected:
    TThread() = default;

    bool Terminated() const { return stop_.Raised(); }
    // For the body's waits, which end early when a stop is requested.
    const OneShotSignal& StopRequest() const { return stop_; }

    // The thread body. It must test Terminated() often enough to end soon after a stop request,
    // and sleep on StopRequest() rather than on the clock.
    virtual void Execute() = 0;

  private:
    template <class T, class... A>
    friend ThreadPtr<T> StartThread(A&&... args);

    void Start();
    void Join();
    void Run();

    OneShotSignal stop_;
    OneShotSignal ended_;  // raised when the body has returned
    std::thread thread_;
};

// Makes a T and only then starts its thread, so Execute never meets a half-built object. If the
// system cannot make a thread, std::system_error leaves here and the object is freed.
template <class T, class... A>
ThreadPtr<T> StartThread(A&&... args) {
    static_assert(std::is_base_of_v<TThread, T>);
    ThreadPtr<T> thread(new T(std::forward<A>(args)...));
    thread->Start();
    return thread;
}
