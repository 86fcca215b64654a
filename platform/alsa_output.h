// The sound output on ALSA: S16_LE interleaved, a buffer with room for three blocks, and a
// notice whenever the device holds no more than one block and a margin for a late wake-up, so
// that two blocks are queued once the next one is in.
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
    uint32_t TakeUnderruns() override;

    // The sizes the device accepted, in frames; 0 while closed.
    unsigned long PeriodFrames() const { return period_; }
    unsigned long BufferFrames() const { return buffer_; }
    // What the device held at the last look, in frames: the frames it plays before one written
    // now. For the thread that plays through it.
    unsigned long QueuedFrames() const { return queued_; }

  private:
    void Feed();
    long long NanosUntilDue();
    long long NanosUntilRoom();
    long long NanosFor(unsigned long frames) const;
    void Recover(long error);
    void ForgetQueue();

    std::string name_;
    _snd_pcm* pcm_ = nullptr;
    unsigned long period_ = 0;
    unsigned long buffer_ = 0;
    unsigned long block_ = 0;
    unsigned long frameBytes_ = 0;
    unsigned long rate_ = 0;
    // The device wants the next block once it holds this many frames or fewer.
    unsigned long due_ = 0;
    // The part of the last written block that did not fit into the device's buffer yet.
    const char* pending_ = nullptr;
    unsigned long pendingFrames_ = 0;
    // What the device held at the last look, and what its buffer held after the last write as
    // its room tells it (which moves only as the device takes frames).
    unsigned long queued_ = 0;
    unsigned long filled_ = 0;
    unsigned long filledAfterFeed_ = 0;
    uint32_t underruns_ = 0;
    // Recoveries since the device last played anything; a stream that keeps failing is gone.
    int recoveries_ = 0;
    bool gone_ = false;
};

// Whether the PCM can be opened now, with the configuration read afresh: opened and closed at
// once, on the caller's thread and without a bound. PlaybackDeviceAvailable() is the bounded one.
bool PlaybackDeviceOpens(const char* pcmName);
