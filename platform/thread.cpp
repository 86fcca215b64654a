#include "platform/thread.h"

void ThreadRelease::operator()(TThread* thread) const {
    if (thread == nullptr)
        return;
    thread->Terminate();
    thread->Join();
    delete thread;
}

TThread::~TThread() {
    // A release has joined already; this guards an object freed some other way.
    Terminate();
    Join();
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
    finished_.store(true, std::memory_order_relaxed);
}
