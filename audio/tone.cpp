#include "audio/tone.h"

#include <cmath>

ToneChannel LeftTone;
ToneChannel RightTone;

namespace {

// 2*pi rounded to the 64-bit significand of the x87 extended format.
constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;

inline int16_t Low16(long long v) {
    return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
}

// Time of sample k of a block that starts at start: quotient and sum in extended precision, the
// sum rounded to double.
inline double SampleTime(int32_t k, double start) {
    return static_cast<double>(static_cast<long double>(k) / 44100.0L +
                               static_cast<long double>(start));
}

}  // namespace

void FillToneBlockReference(int16_t* block, int32_t waveform, int32_t frequency, int32_t amplitude,
                            int32_t stereoWordCount, double& time) {
    const int32_t n = stereoWordCount / 2;
    if (waveform == wfSilence) {
        for (int32_t k = 0; k < n; ++k)
            block[k] = 0;
        time = 0.0;
        return;
    }
    if (waveform != wfSine && waveform != wfSquare)
        return;

    const double w = static_cast<double>(static_cast<long double>(frequency) * kTwoPi);
    const int16_t high = Low16(amplitude);
    const int16_t low = Low16(-static_cast<long long>(amplitude));
    for (int32_t k = 0; k < n; ++k) {
        const double t = SampleTime(k, time);
        const long double p = static_cast<long double>(w) * static_cast<long double>(t);
        const long double s = sinl(p);
        if (waveform == wfSine) {
            block[k] = Low16(llrintl(s * static_cast<long double>(amplitude)));
        } else {
            block[k] = s >= 0.0L ? high : low;
        }
    }
    time = SampleTime(n, time);
}

void FillToneBlock(int16_t* block, int32_t waveform, int32_t frequency, int32_t amplitude,
                   int32_t stereoWordCount, double& time) {
    FillToneBlockReference(block, waveform, frequency, amplitude, stereoWordCount, time);
}

void InterleaveChannels(int16_t* stereo, const int16_t* left, const int16_t* right,
                        int32_t length) {
    for (int32_t i = 0; i < length; ++i)
        stereo[i] = (i % 2 == 0) ? left[i / 2] : right[i / 2];
}
