// The sound output on Windows' waveform audio (WinMM): two prepared headers queued back to back,
// an auto-reset event as the block-done notice.
#pragma once

#include "platform/sound_output.h"

// Opaque here so that users of this header need no <windows.h>.
struct WinMmState;

class WinMmOutput final : public SoundOutput {
  public:
    // device: a waveform output device number; 0 is the first device.
    explicit WinMmOutput(unsigned device = 0);
    ~WinMmOutput() override;
    WinMmOutput(const WinMmOutput&) = delete;
    WinMmOutput& operator=(const WinMmOutput&) = delete;

    bool Open(const StreamFormat& format, BlockNotice& notice) override;
    void Prepare(BlockHeader& header) override;
    void Write(BlockHeader& header) override;
    WaitResult Wait(BlockNotice& notice, int timeoutMs) override;
    void Reset() override;
    void Unprepare(BlockHeader& header) override;
    void Close() override;
    uint32_t TakeUnderruns() override;

    // Blocks queued and not yet returned by the device.
    int Queued() const;

  private:
    unsigned device_;
    WinMmState* state_ = nullptr;
};
