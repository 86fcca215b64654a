#include "audio/tone.h"

#include <cmath>
#include <cstring>

ToneChannel LeftTone;
ToneChannel RightTone;

namespace {

// 2*pi and 2/pi rounded to the 64-bit significand of the x87 extended format.
constexpr long double kTwoPi = 0x1.921fb54442d1846ap+2L;
constexpr long double kTwoOverPi = 0x1.45f306dc9c882a54p-1L;
// pi/2 in three pieces: the first two have 32 significant bits, so that n * piece is exact in
// extended precision for every quadrant count n below 2^32.
constexpr long double kHalfPi1 = 0x1.921fb544p+0L;
constexpr long double kHalfPi2 = 0x1.0b4611a6p-34L;
constexpr long double kHalfPi3 = 0x1.3198a2e03707344ap-69L;
constexpr long double kQuadrantLimit = 4294967296.0L;  // 2^32
// Adding 1.5 * 2^63 leaves round-half-even(y) in the low bits of the extended significand.
constexpr long double kRoundShift = 0x1.8p+63L;
// Adding 1.5 * 2^52 to a double rounds it to a whole number, halves to even.
constexpr double kRoundShiftDouble = 0x1.8p+52;

// Above this amplitude the fast path's error bound is no longer far inside the margin below.
constexpr int32_t kFastAmplitudeLimit = 1 << 20;
// The fast sine is within about 5e-16 of the extended one; scaled by at most 2^20 that stays far
// below this distance from a rounding boundary.
constexpr double kHalfMargin = 1e-8;
constexpr double kZeroMargin = 1e-12;

constexpr int32_t kChunk = 256;

inline int16_t Low16(long long v) {
    return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
}

// k / 44100 in extended precision for the samples of a generator block, made once.
struct SampleOffsets {
    long double value[kBlockFrames];
    SampleOffsets() {
        for (int32_t k = 0; k < kBlockFrames; ++k)
            value[k] = static_cast<long double>(k) / 44100.0L;
    }
};
const SampleOffsets kOffsets;

inline long double Offset(int32_t k) {
    return k < kBlockFrames ? kOffsets.value[k] : static_cast<long double>(k) / 44100.0L;
}

// Time of sample k of a block that starts at start: quotient and sum in extended precision, the
// sum rounded to double.
inline double SampleTime(int32_t k, double start) {
    return static_cast<double>(Offset(k) + static_cast<long double>(start));
}

inline long double Phase(double w, int32_t k, double start) {
    return static_cast<long double>(w) * static_cast<long double>(SampleTime(k, start));
}

inline int16_t ExactSample(int32_t waveform, long double p, int32_t amplitude) {
    const long double s = sinl(p);
    if (waveform == wfSine)
        return Low16(llrintl(s * static_cast<long double>(amplitude)));
    return s >= 0.0L ? Low16(amplitude) : Low16(-static_cast<long long>(amplitude));
}

inline double AngularFrequency(int32_t frequency) {
    return static_cast<double>(static_cast<long double>(frequency) * kTwoPi);
}

// Odd and even polynomials for sin and cos on [-pi/4, pi/4], double precision.
inline double SinPoly(double x, double x2) {
    double p = 1.58962301576546568060e-10;
    p = p * x2 - 2.50507477628578072866e-8;
    p = p * x2 + 2.75573136213857245213e-6;
    p = p * x2 - 1.98412698295895385996e-4;
    p = p * x2 + 8.33333333332211858878e-3;
    p = p * x2 - 1.66666666666666307295e-1;
    return x + x * x2 * p;
}

inline double CosPoly(double x2) {
    double p = -1.13585365213876817300e-11;
    p = p * x2 + 2.08757008419747316778e-9;
    p = p * x2 - 2.75573141792967388112e-7;
    p = p * x2 + 2.48015872888517045348e-5;
    p = p * x2 - 1.38888888888730564116e-3;
    p = p * x2 + 4.16666666666665929218e-2;
    return 1.0 - 0.5 * x2 + x2 * x2 * p;
}

// Phases of samples [first, first + count): each reduced by pi/2 in extended precision, the
// rest rounded to double, with its quadrant. Returns false when a quadrant count is out of
// range for the exact reduction.
bool ReducePhases(double w, double start, int32_t first, int32_t count, double* rest,
                  double* quadrant) {
    for (int32_t i = 0; i < count; ++i) {
        const long double p = Phase(w, first + i, start);
        const long double shifted = p * kTwoOverPi + kRoundShift;
        const long double n = shifted - kRoundShift;
        if (!(std::fabs(n) < kQuadrantLimit))
            return false;
        uint64_t significand;
        std::memcpy(&significand, &shifted, sizeof significand);
        rest[i] = static_cast<double>(((p - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3);
        quadrant[i] = static_cast<double>(significand & 3u);
    }
    return true;
}

// sin of (rest + quadrant * pi/2).
inline double QuadrantSine(double r, double q) {
    const double r2 = r * r;
    const double s = SinPoly(r, r2);
    const double c = CosPoly(r2);
    const double v = (q == 1.0 || q == 3.0) ? c : s;
    return q >= 2.0 ? -v : v;
}

// Samples from the reduced phases; flags those too near a rounding boundary to trust. Returns
// whether any was flagged. Kept branch-free so that the compiler can vectorise it.
bool SineSamples(const double* rest, const double* quadrant, int32_t count, double amplitude,
                 int16_t* out, unsigned char* doubtful) {
    unsigned char any = 0;
    for (int32_t i = 0; i < count; ++i) {
        const double v = QuadrantSine(rest[i], quadrant[i]) * amplitude;
        const double rounded = (v + kRoundShiftDouble) - kRoundShiftDouble;
        const unsigned char near = std::fabs(v - rounded) > 0.5 - kHalfMargin;
        doubtful[i] = near;
        any |= near;
        out[i] =
            static_cast<int16_t>(static_cast<uint16_t>(static_cast<int64_t>(rounded) & 0xFFFF));
    }
    return any != 0;
}

bool SquareSamples(const double* rest, const double* quadrant, int32_t count, int16_t high,
                   int16_t low, int16_t* out, unsigned char* doubtful) {
    unsigned char any = 0;
    for (int32_t i = 0; i < count; ++i) {
        const double s = QuadrantSine(rest[i], quadrant[i]);
        const unsigned char near = std::fabs(s) < kZeroMargin;
        doubtful[i] = near;
        any |= near;
        out[i] = s >= 0.0 ? high : low;
    }
    return any != 0;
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

    const double w = AngularFrequency(frequency);
    for (int32_t k = 0; k < n; ++k)
        block[k] = ExactSample(waveform, Phase(w, k, time), amplitude);
    time = SampleTime(n, time);
}

void FillToneBlock(int16_t* block, int32_t waveform, int32_t frequency, int32_t amplitude,
                   int32_t stereoWordCount, double& time) {
    const int32_t n = stereoWordCount / 2;
    if ((waveform != wfSine && waveform != wfSquare) || amplitude > kFastAmplitudeLimit ||
        amplitude < -kFastAmplitudeLimit) {
        FillToneBlockReference(block, waveform, frequency, amplitude, stereoWordCount, time);
        return;
    }

    // Same steps as the reference, with the sine taken in double after an exact reduction; the
    // few samples that land within a hair of a rounding boundary are redone in extended.
    const double w = AngularFrequency(frequency);
    const double start = time;
    double rest[kChunk];
    double quadrant[kChunk];
    unsigned char doubtful[kChunk];
    for (int32_t first = 0; first < n; first += kChunk) {
        const int32_t count = n - first < kChunk ? n - first : kChunk;
        int16_t* out = block + first;
        if (!ReducePhases(w, start, first, count, rest, quadrant)) {
            for (int32_t i = 0; i < count; ++i)
                out[i] = ExactSample(waveform, Phase(w, first + i, start), amplitude);
            continue;
        }
        const bool redo =
            waveform == wfSine
                ? SineSamples(rest, quadrant, count, amplitude, out, doubtful)
                : SquareSamples(rest, quadrant, count, Low16(amplitude),
                                Low16(-static_cast<long long>(amplitude)), out, doubtful);
        if (redo) {
            for (int32_t i = 0; i < count; ++i) {
                if (doubtful[i])
                    out[i] = ExactSample(waveform, Phase(w, first + i, start), amplitude);
            }
        }
    }
    time = SampleTime(n, start);
}

void InterleaveChannels(int16_t* stereo, const int16_t* left, const int16_t* right,
                        int32_t length) {
    for (int32_t i = 0; i < length; ++i)
        stereo[i] = (i % 2 == 0) ? left[i / 2] : right[i / 2];
}
