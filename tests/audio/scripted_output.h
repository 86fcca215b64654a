// A sound device whose behaviour a test scripts: it plays a queued block the moment the
// generator waits for a notice, and notes every call, the queue and the memory it was given.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "audio/service_thread.h"
#include "audio/tone.h"
#include "platform/sound_output.h"

namespace gen_test {

enum class Op { Open, Prepare, Write, Wait, Reset, Unprepare, Close };

struct Call {
    Op op;
    int header;  // 0 or 1 for the header calls, -1 for the others

    bool operator==(const Call&) const = default;
};

class ScriptedOutput : public SoundOutput {
  public:
    static constexpr int kMaxCalls = 16384;
    static constexpr int kMaxWrites = 4096;

    // The script; set before the thread starts. Waits and writes count from 1.
    bool refuseOpen = false;
    int refuseOpensFrom = 0;   // opens from this one on are refused...
    int refuseOpensCount = 0;  // ...this many of them
    bool pauseAtOpen = false;  // hold the thread in Open until Resume()
    int pauseAtWrite = 0;      // hold the thread after this write until Resume()
    int mergeAtWait = 0;       // before this wait every queued block finishes
    int silentFromWait = 0;    // from this wait on no notice comes
    int goneAtWait = 0;        // at this wait the device fails (closing it mends it)
    int underrunAtWait = 0;    // at this wait the device reports an underrun
    // Called on the generator thread after each block is queued.
    std::function<void(int write, const int16_t* block)> onWrite;

    bool Open(const StreamFormat& f, BlockNotice& notice) override {
        Log(Op::Open, -1);
        const int n = opens.load(std::memory_order_relaxed) + 1;
        opens.store(n, std::memory_order_relaxed);
        format = f;
        if (pauseAtOpen)
            Pause();
        if (refuseOpen || (refuseOpensFrom != 0 && n >= refuseOpensFrom &&
                           n < refuseOpensFrom + refuseOpensCount)) {
            return false;
        }
        notice.Raise();
        return true;
    }
    void Prepare(BlockHeader& header) override {
        int i = Index(header);
        if (i < 0 && prepared_ < 2) {
            i = prepared_++;
            header_[i] = &header;
            data[i] = header.data;
            bytes[i] = header.bytes;
        }
        Log(Op::Prepare, i);
    }
    void Write(BlockHeader& header) override {
        const int i = Index(header);
        Log(Op::Write, i);
        const int n = writes.load(std::memory_order_relaxed) + 1;
        if (i >= 0) {
            for (int q = 0; q < queued_; ++q) {
                if (queue_[q] == i)
                    writtenWhileQueued = true;
            }
            std::memcpy(snapshot_[i].data(), header.data, sizeof snapshot_[i]);
            if (queued_ < 2)
                queue_[queued_++] = i;
        }
        if (n <= kMaxWrites)
            depthAfterWrite[n - 1] = queued_;
        writes.store(n, std::memory_order_relaxed);
        if (onWrite)
            onWrite(n, header.data);
        if (n == pauseAtWrite)
            Pause();
    }
    WaitResult Wait(BlockNotice& notice, int timeoutMs) override {
        Log(Op::Wait, -1);
        const int n = waits.load(std::memory_order_relaxed) + 1;
        waits.store(n, std::memory_order_relaxed);
        if (n == goneAtWait)
            return WaitResult::DeviceGone;
        if (n == underrunAtWait)
            ++underruns_;
        if (silentFromWait != 0 && n >= silentFromWait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
            return WaitResult::Timeout;
        }
        if (n == mergeAtWait) {
            while (queued_ > 0)
                Finish(notice);
        }
        if (notice.Take())
            return WaitResult::Notice;
        if (queued_ == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
            return WaitResult::Timeout;
        }
        Finish(notice);
        return notice.Take() ? WaitResult::Notice : WaitResult::Timeout;
    }
    void Reset() override {
        Log(Op::Reset, -1);
        cutByReset = queued_;
        while (queued_ > 0)
            Pop();
    }
    void Unprepare(BlockHeader& header) override {
        const int i = Index(header);
        Log(Op::Unprepare, i);
        if (i >= 0)
            mappedAtUnprepare[i] = Mapped();
    }
    void Close() override {
        // First of all: nothing may have been mapped into the freed range yet.
        mappedAtClose = Mapped();
        Log(Op::Close, -1);
    }
    uint32_t TakeUnderruns() override { return std::exchange(underruns_, 0); }

    // Lets a paused thread go on.
    void Resume() { resume_.store(true, std::memory_order_relaxed); }
    bool Paused() const { return paused_.load(std::memory_order_relaxed); }

    // Observations: counters may be read at any time, the rest after the thread's release.
    std::atomic<int> opens{0};
    std::atomic<int> writes{0};
    std::atomic<int> waits{0};
    std::atomic<int> callCount{0};
    std::array<Call, kMaxCalls> calls{};
    std::array<int, kMaxWrites> depthAfterWrite{};
    StreamFormat format{};
    int16_t* data[2] = {nullptr, nullptr};
    uint32_t bytes[2] = {0, 0};
    int played = 0;
    int cutByReset = -1;
    bool writtenWhileQueued = false;  // a block queued again before it had finished
    bool changedWhileQueued = false;  // the generator wrote into a block the device held
    bool mappedAtUnprepare[2] = {false, false};
    bool mappedAtClose = true;

    std::vector<Call> Calls() const { return {calls.begin(), calls.begin() + callCount.load()}; }

  private:
    void Log(Op op, int header) {
        const int n = callCount.load(std::memory_order_relaxed);
        if (n < kMaxCalls)
            calls[n] = Call{op, header};
        callCount.store(n + 1, std::memory_order_relaxed);
    }
    int Index(const BlockHeader& header) const {
        if (&header == header_[0])
            return 0;
        if (&header == header_[1])
            return 1;
        return -1;
    }
    void Pop() {
        const int i = queue_[0];
        if (std::memcmp(snapshot_[i].data(), header_[i]->data, sizeof snapshot_[i]) != 0) {
            changedWhileQueued = true;
        }
        queue_[0] = queue_[1];
        --queued_;
    }
    void Finish(BlockNotice& notice) {
        Pop();
        ++played;
        notice.Raise();
    }
    void Pause() {
        paused_.store(true, std::memory_order_relaxed);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!resume_.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Whether the whole sample memory given with header 0 is still mapped.
    bool Mapped() const {
        if (data[0] == nullptr)
            return false;
        unsigned char pages[64];
        const long page = sysconf(_SC_PAGESIZE);
        const size_t length = (kSampleMemoryBytes + page - 1) / page * page;
        return length / page <= sizeof pages && mincore(data[0], length, pages) == 0;
    }

    BlockHeader* header_[2] = {nullptr, nullptr};
    int prepared_ = 0;
    uint32_t underruns_ = 0;
    std::array<std::array<int16_t, kStereoBlockWords>, 2> snapshot_{};
    int queue_[2] = {0, 0};
    int queued_ = 0;
    std::atomic<bool> paused_{false};
    std::atomic<bool> resume_{false};
};

}  // namespace gen_test
