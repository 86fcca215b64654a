// The generator thread: streams LeftTone and RightTone to the sound device in blocks of 2048
// frames, two blocks in flight, until it is asked to stop.
#pragma once

#include "platform/sound_output.h"
#include "platform/thread.h"

// A wait for the block-done notice gives up after this long (about two blocks). After such a
// wait a stop request ends the thread at once; after this many in a row the device counts as
// failed and the thread ends. Sound servers take up to a couple of seconds to start a stream
// (a suspended card waking up), hence the many.
inline constexpr int kNoticeWaitMs = 100;
inline constexpr int kNoticeTimeoutsToFault = 40;

inline constexpr int kSampleMemoryBytes = 32768;
inline constexpr int kStereoBlockBytes = 8192;

class TServiceThread : public TThread {
  public:
    // device: where the tone goes; null plays through ALSA's default device.
    explicit TServiceThread(SoundOutput* device = nullptr) : device_(device) {}

  protected:
    void Execute() override;

  private:
    void Play(SoundOutput& device);
    bool AwaitNotice(SoundOutput& device, BlockNotice& notice);

    SoundOutput* device_;
};

using ServiceThreadPtr = ThreadPtr<TServiceThread>;

// Starts a generator on ALSA's default device.
ServiceThreadPtr CreateServiceThread();
// Starts a generator on the given device, which must outlive the thread's release.
ServiceThreadPtr CreateServiceThread(SoundOutput& device);
