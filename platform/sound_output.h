// A sound output device as the generator thread sees it: opened with a stream format and a
// block-done notice, fed whole blocks that it plays back to back, and stopped at once.
#pragma once

#include <atomic>
#include <cstdint>

inline constexpr uint16_t kFormatPcm = 1;

// Interleaved PCM frames, left sample first, fed in blocks of blockFrames frames: the device
// sizes its queue by the block.
struct StreamFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;  // bytes per frame
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
    uint32_t blockFrames = 0;
};

// One block of frames. The memory stays the caller's, but from Write until the notice that the
// block has finished (or until Reset) the device reads it and the caller must leave it alone.
struct BlockHeader {
    int16_t* data = nullptr;
    uint32_t bytes = 0;
};

// The block-done notice. The device raises it once when it has opened and each time it wants one
// more block; a wait that returns takes it. It does not count: two raises before a wait are
// one notice.
class BlockNotice {
  public:
    void Raise() { raised_.store(true, std::memory_order_relaxed); }
    bool Take() { return raised_.exchange(false, std::memory_order_relaxed); }

  private:
    std::atomic<bool> raised_{false};
};

enum class WaitResult {
    Notice,      // the notice was taken
    Timeout,     // nothing within the time given
    DeviceGone,  // the device has failed for good; nothing more will play
};

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;

    // True when the device is open; it has then raised the notice once.
    virtual bool Open(const StreamFormat& format, BlockNotice& notice) = 0;
    virtual void Prepare(BlockHeader& header) = 0;
    // Queues the block behind those already queued, to play without a gap.
    virtual void Write(BlockHeader& header) = 0;
    // Waits at most timeoutMs for the notice and takes it.
    virtual WaitResult Wait(BlockNotice& notice, int timeoutMs) = 0;
    // Stops output at once and gives back every queued block.
    virtual void Reset() = 0;
    virtual void Unprepare(BlockHeader& header) = 0;
    virtual void Close() = 0;

    // Underruns since the last call: times the device ran out of frames and the stream went on
    // with the next block written. Each is a gap in the sound.
    virtual uint32_t TakeUnderruns() = 0;
};
