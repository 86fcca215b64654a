// Tone parameters of the two loudspeaker channels and the synthesis of their samples.
#pragma once

#include <atomic>
#include <cfloat>
#include <cstdint>

enum Waveform : int32_t {
    wfSilence = 0,
    wfSine = 1,
    wfSquare = 2,
};

// One loudspeaker's tone. The window thread writes Frequency, Waveform and Amplitude at any
// time; the generator thread reads each once per block. Time belongs to whichever thread owns
// the channel at the moment: the generator while it runs, the window only while none exists.
struct ToneChannel {
    std::atomic<int32_t> Frequency{0};
    std::atomic<int32_t> Waveform{wfSilence};
    std::atomic<int32_t> Amplitude{0};
    double Time = 0.0;

    int32_t frequency() const { return Frequency.load(std::memory_order_relaxed); }
    int32_t waveform() const { return Waveform.load(std::memory_order_relaxed); }
    int32_t amplitude() const { return Amplitude.load(std::memory_order_relaxed); }
    void setFrequency(int32_t v) { Frequency.store(v, std::memory_order_relaxed); }
    void setWaveform(int32_t v) { Waveform.store(v, std::memory_order_relaxed); }
    void setAmplitude(int32_t v) { Amplitude.store(v, std::memory_order_relaxed); }
};

extern ToneChannel LeftTone;
extern ToneChannel RightTone;

// Samples per second of each channel.
inline constexpr int32_t kSampleRate = 44100;
inline constexpr int32_t kBlockFrames = 2048;
inline constexpr int32_t kStereoBlockWords = 2 * kBlockFrames;

// Whether FillToneBlock gives the samples of the x87 extended steps bit for bit on this machine.
// Where long double is no wider than double, a sine sample may be one unit off where the scaled
// sine lies within a hair of a half; the square wave and the time stay exact.
inline constexpr bool kToneSamplesExact = LDBL_MANT_DIG >= 64;

// One channel block of stereoWordCount / 2 samples. Phase, sine and scaling are formed in
// extended precision; time is the channel's Time, advanced past the block.
void FillToneBlock(int16_t* block, int32_t waveform, int32_t frequency, int32_t amplitude,
                   int32_t stereoWordCount, double& time);

// The same block computed sample by sample with the extended sine alone: the reference the fast
// path in FillToneBlock must match bit for bit. Slow; for tests and benchmarks.
void FillToneBlockReference(int16_t* block, int32_t waveform, int32_t frequency, int32_t amplitude,
                            int32_t stereoWordCount, double& time);

// Word i of stereo is left[i / 2] for even i and right[i / 2] for odd i.
void InterleaveChannels(int16_t* stereo, const int16_t* left, const int16_t* right, int32_t length);
