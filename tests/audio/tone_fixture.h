// Samples of the x87 extended steps, stored once from an x86-64 machine (make_tone_fixture) so
// that every other machine can be held to them.
#pragma once

#include <cstdint>

#include "audio/tone.h"

// The first samples of the block that follows `blocks` blocks made from `start`.
struct ToneStretch {
    int32_t waveform, frequency, amplitude;
    double start;
    int32_t blocks;
    int16_t samples[48];
};

// One sample chosen to lie where a double computation is most likely to go wrong: a scaled sine
// within a hair of a half, or a sine within a hair of zero (the square wave's sign).
struct ToneHardSample {
    int32_t waveform, frequency, amplitude;
    double start;
    int32_t index;
    int16_t value;
};

// A long run of consecutive blocks: a hash of all its samples and the Time it ends at.
struct ToneRun {
    int32_t waveform, frequency, amplitude;
    double start;
    int32_t blocks;
    uint64_t hash;
    double end;
};

// FNV-1a over the samples' 16-bit values, low byte first, the same on every byte order.
inline uint64_t HashSamples(uint64_t hash, const int16_t* samples, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const unsigned v = static_cast<uint16_t>(samples[i]);
        for (const unsigned byte : {v & 0xFFu, v >> 8u}) {
            hash ^= byte;
            hash *= 0x100000001b3u;
        }
    }
    return hash;
}
inline constexpr uint64_t kHashStart = 0xcbf29ce484222325u;

// Runs `run` through fill (FillToneBlock or the reference); returns the hash, leaves the end time.
template <typename Fill>
uint64_t HashRun(const ToneRun& run, Fill fill, double& end) {
    int16_t block[kBlockFrames];
    double time = run.start;
    uint64_t hash = kHashStart;
    for (int32_t b = 0; b < run.blocks; ++b) {
        fill(block, run.waveform, run.frequency, run.amplitude, kStereoBlockWords, time);
        hash = HashSamples(hash, block, kBlockFrames);
    }
    end = time;
    return hash;
}
