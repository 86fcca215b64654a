#include "platform/thread.h"

#include <chrono>
#include <mutex>
#include <vector>

namespace {

// Threads given up by a release, kept with their objects until they are seen to have ended.
// Only releasing threads touch the list; the given-up threads never do.
std::mutex abandonedLock;
std::vector<TThread*>* abandoned = nullptr;

// Frees the given-up threads that have ended since. Called with the lock held.
void ReapAbandoned() {
    if (abandoned == nullptr)
        return;
    std::erase_if(*abandoned, [](TThread* thread) {
        if (!thread->EndedWithin(0))
            return false;
        delete thread;
        return true;
    });
}

}  // namespace

void ThreadRelease::operator()(TThread* thread) const {
    ReleaseThread(thread, kReleaseWaitMs);
}

void ReleaseThread(TThread* thread, int waitMs) {
    if (thread == nullptr)
        return;
    thread->Terminate();
    const bool ended = thread->EndedWithin(waitMs);
    const std::lock_guard<std::mutex> hold(abandonedLock);
    ReapAbandoned();
    if (ended) {
        delete thread;
        return;
    }
    // Never freed while the thread may run: the list lives as long as the process.
    if (abandoned == nullptr)
        abandoned = new std::vector<TThread*>;
    abandoned->push_back(thread);
}

bool ThreadsAbandoned() {
    const std::lock_guard<std::mutex> hold(abandonedLock);
    ReapAbandoned();
    return abandoned != nullptr && !abandoned->empty();
}

TThread::~TThread() {
    // A release has joined already; this guards an object freed some other way.
    Terminate();
    Join();
}

bool TThread::EndedWithin(int waitMs) {
    if (!thread_.joinable())
        return true;  // joined already, or never started
    if (!ended_.RaisedWithin(std::chrono::milliseconds(waitMs)))
        return false;
    Join();
    return true;
}

void TThread::Start() {
    thread_ = std::thread(&TThread::Run, this);
}

void TThread::Join() {
    if (thread_.joinable())
        thread_.join();
}

void TThread::Run() {
    if (!Terminated())
        Execute();
    ended_.Raise();
}
