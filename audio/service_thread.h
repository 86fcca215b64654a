// The generator thread: streams LeftTone and RightTone to the sound device in blocks of 2048
// frames, two blocks in flight, until it is asked to stop.
#pragma once

#include <atomic>
#include <cstdint>

#include "audio/tone.h"
#include "platform/sound_output.h"
#include "platform/thread.h"

// A wait for the block-done notice gives up after a block's time, and a stop request is then
// answered at once: so a stop is answered within a block also while the device takes nothing (a
// sound server that stalls, or starts a stream late), while a device that plays gives its notice
// first. A device that stays silent is waited for as long as the switch is on: a sound server
// may stall for seconds and go on.
inline constexpr int kNoticeWaitMs = (1000 * kBlockFrames + kSampleRate - 1) / kSampleRate;
static_assert(kNoticeWaitMs == 47);

// A device that is gone (or refuses to open) is closed and opened again this often until it
// plays, so that a sound server started or restarted later is found.
inline constexpr int kReopenIntervalMs = 500;

// The sample memory: two stereo blocks and the two channel blocks of the block being made.
inline constexpr int kStereoBlockBytes = kStereoBlockWords * 2;
inline constexpr int kSampleMemoryBytes = 32768;
static_assert(2 * kStereoBlockBytes + 2 * kBlockFrames * 2 <= kSampleMemoryBytes);

class TServiceThread : public TThread {
  public:
    // device: where the tone goes; null plays through ALSA's default device.
    explicit TServiceThread(SoundOutput* device = nullptr) : device_(device) {}

    // Plain counts, readable at any time: underruns (the device ran out of frames, and the
    // stream went on with the next block, each a gap in the tone), and recoveries (the device
    // was lost, closed and opened again).
    uint32_t Underruns() const { return underruns_.load(std::memory_order_relaxed); }
    uint32_t Recoveries() const { return recoveries_.load(std::memory_order_relaxed); }

  protected:
    void Execute() override;

  private:
    enum class Awaited { Notice, Stop, Gone };

    void Play(SoundOutput& device);
    bool OpenDevice(SoundOutput& device, const StreamFormat& format, BlockNotice& notice);
    Awaited AwaitNotice(SoundOutput& device, BlockNotice& notice);
    bool Pause(int ms);
    void Count(std::atomic<uint32_t>& counter, uint32_t n);

    SoundOutput* device_;
    std::atomic<uint32_t> underruns_{0};
    std::atomic<uint32_t> recoveries_{0};
};

using ServiceThreadPtr = ThreadPtr<TServiceThread>;

// Starts a generator on ALSA's default device.
ServiceThreadPtr CreateServiceThread();
// Starts a generator on the given device, which must outlive the thread's release.
ServiceThreadPtr CreateServiceThread(SoundOutput& device);
