// The generator where there is no thread to stream the tone (the web edition's single-threaded
// build): the sound output calls back each time it can take one more block, and the callback
// makes that block. Otherwise it keeps the generator thread's contract: at most one exists, the
// channels' Time is set only before it is made, each block reads Waveform, Frequency and
// Amplitude once per channel, and a stop request is seen at the next block, which is then not
// made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/pulled_output.h"

class TCallbackGenerator {
  public:
    // Opens the output and starts the tone from the channels' Time; a refused output or no
    // sample memory leaves the generator finished at once, without sound.
    explicit TCallbackGenerator(std::unique_ptr<PulledOutput> output);
    // Release: a generator that has not finished winds down at once.
    ~TCallbackGenerator();

    TCallbackGenerator(const TCallbackGenerator&) = delete;
    TCallbackGenerator& operator=(const TCallbackGenerator&) = delete;

    // Stop request: returns at once. The block playing now plays to its end and nothing after
    // it; the next callback makes no block and winds down.
    void Terminate();
    // The output is closed and the memory given back.
    bool Finished() const { return !Playing; }

  private:
    static const int16_t* NextBlock(void* generator);
    void WindDown();

    std::unique_ptr<PulledOutput> Output;
    bool Playing = false;
    void* Memory = nullptr;
    size_t MemorySize = 0;
    int16_t* Stereo[2] = {nullptr, nullptr};
    int16_t* Left = nullptr;
    int16_t* Right = nullptr;
    int Index = 0;
    bool StopRequested = false;
};

using CallbackGeneratorPtr = std::unique_ptr<TCallbackGenerator>;
