// The sound output on ALSA: S16_LE interleaved, periods of one block, a buffer of two blocks.
#pragma once

#include <poll.h>

#include <array>
#include <string>

#include "platform/sound_device.h"
#include "platform/sound_output.h"

struct _snd_pcm;

class AlsaOutput final : public SoundOutput {
  public:
    // pcmName: an ALSA PCM; "default" goes to PipeWire or PulseAudio on a desktop and to the
    // first card elsewhere.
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
    void Push();
    bool Room(unsigned long& queued);
    void Recover(long error);

    std::string name_;
    _snd_pcm* pcm_ = nullptr;
    unsigned long period_ = 0;
    unsigned long buffer_ = 0;
    unsigned long frameBytes_ = 0;
    unsigned long rate_ = 44100;
    // The part of the last written block that did not fit into the device's buffer yet.
    const char* pending_ = nullptr;
    unsigned long pendingFrames_ = 0;
    bool gone_ = false;
    std::array<pollfd, 8> fds_{};
    int fdCount_ = 0;
};

// Whether the PCM can be opened now: opened and closed at once.
bool PlaybackDeviceAvailable(const char* pcmName);
