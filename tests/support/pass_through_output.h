// A sound output that passes every call to a real one; a test overrides what it notes.
#pragma once

#include "platform/sound_output.h"

namespace test_support {

class PassThroughOutput : public SoundOutput {
  public:
    explicit PassThroughOutput(SoundOutput& inner) : inner_(inner) {}

    bool Open(const StreamFormat& format, BlockNotice& notice) override {
        return inner_.Open(format, notice);
    }
    void Prepare(BlockHeader& header) override { inner_.Prepare(header); }
    void Write(BlockHeader& header) override { inner_.Write(header); }
    WaitResult Wait(BlockNotice& notice, int timeoutMs) override {
        return inner_.Wait(notice, timeoutMs);
    }
    void Reset() override { inner_.Reset(); }
    void Unprepare(BlockHeader& header) override { inner_.Unprepare(header); }
    void Close() override { inner_.Close(); }
    uint32_t TakeUnderruns() override { return inner_.TakeUnderruns(); }

  private:
    SoundOutput& inner_;
};

}  // namespace test_support
