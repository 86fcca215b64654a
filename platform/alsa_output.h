// The sound output on ALSA: S16_LE interleaved, a buffer with room for three blocks of which two
// are queued at most, a notice whenever at most one block is left queued.
#pragma once

#include <string>

#include "platform/sound_device.h"
#include "platform/sound_output.h"

struct _snd_pcm;

class AlsaOutput final : public SoundOutput {
  public:
    // pcmName: an ALSA PCM; "default" goes to PipeWire or PulseAudio on a desktop and to the
    // first card elsewhere. alsa-lib's configuration is read afresh at each Open, so a sound
    // server started since the last one is found.
    explicit AlsaOutput(std::string pcmName = "default");
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    bool Open(const StreamFormat& format, BlockNotice& notice) override;
    void Prepare(BlockHeader& header) override;
    void Write(BlockHeader& header) override;
    WaitResult Wait(BlockNotice& notice, int timeoutMs) override;
    void Reset() override;
    void Unprepare(BlockHeader& header) override;
    void Close() override;

    // The sizes the device accepted, in frames; 0 while closed.
    unsigned long PeriodFrames() const { return period_; }
    unsigned long BufferFrames() const { return buffer_; }

  private:
    void Feed();
    bool HasRoomForBlock();
    long long NanosUntilRoom() const;
    void Recover(long error);
    void ForgetQueue();

    std::string name_;
    _snd_pcm* pcm_ = nullptr;
    unsigned long period_ = 0;
    unsigned long buffer_ = 0;
    unsigned long frameBytes_ = 0;
    unsigned long rate_ = 44100;
    // The part of the last written block that did not fit into the device's buffer yet.
    const char* pending_ = nullptr;
    unsigned long pendingFrames_ = 0;
    // What the device had room for at the last look, and the frames queued after the last write.
    unsigned long avail_ = 0;
    unsigned long queuedAfterFeed_ = 0;
    // When the device's room was last seen to change (not by our writes), monotonic ns.
    long long availSince_ = 0;
    // Recoveries since the device last played anything; a stream that keeps failing is gone.
    int recoveries_ = 0;
    bool gone_ = false;
};

// Whether the PCM can be opened now, with the configuration read afresh: opened and closed at
// once, on the caller's thread and without a bound. PlaybackDeviceAvailable() is the bounded one.
bool PlaybackDeviceOpens(const char* pcmName);
