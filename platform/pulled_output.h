// A sound output that asks for its blocks, where no thread can wait on a device (the web
// edition): while it plays, its own callback, on the window thread, takes one block from the
// source each time it can take one more, and plays the blocks back to back.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/sound_output.h"

class PulledOutput {
  public:
    // The next block to play: the stream format's blockFrames interleaved frames, read before
    // the call returns. Null: nothing more; the output falls silent from there.
    using Source = const int16_t* (*)(void* context);

    virtual ~PulledOutput() = default;

    // Starts playing; true when it has started. The source is first called only after this has
    // returned, and never again after Close.
    virtual bool Open(const StreamFormat& format, Source source, void* context) = 0;
    // Lets the block playing now play to its end, by the output's own clock, and silences
    // everything after it; returns at once.
    virtual void SilenceAfterPlayingBlock() = 0;
    // Stops at once and gives the device back; the source is not called again.
    virtual void Close() = 0;
};

// The system's own pulled output, not yet opened.
std::unique_ptr<PulledOutput> MakePulledOutput();
