#include "audio/tone.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

ToneChannel LeftTone;
ToneChannel RightTone;

// The samples are those of the steps in the x87 extended format (64-bit significand, results to
// nearest, ties to even), with w and each sample time stored to double. Which fast path a machine
// gets follows from its long double:
//  - x87 itself: the steps in long double, the sine in double after an exact reduction;
//  - wider than x87 (IEEE quad on arm64 and s390x, double-double on ppc64el): the steps in double
//    with every x87 rounding done exactly, the rare samples near a rounding boundary redone in
//    long double rounded to the x87 significand;
//  - long double no wider than double (armhf): the same double steps, the doubtful sine samples
//    kept as they are, at most one unit off.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define TONE_X87 1
#elif LDBL_MANT_DIG == 113 || LDBL_MANT_DIG == 106
#define TONE_WIDE 1
#elif LDBL_MANT_DIG == 53
#define TONE_DOUBLE 1
#else
#error "tone synthesis: no fast path for this long double format"
#endif

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "the fast paths compute in IEEE double");
static_assert(kToneSamplesExact == (LDBL_MANT_DIG >= 64));
#if !TONE_X87
static_assert(FLT_EVAL_METHOD == 0, "double steps must round to double, not to a wider format");
#endif

namespace {

inline int16_t Low16(long long v) {
    return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
}

// x rounded to the x87 64-bit significand, ties to even.
inline long double Extended(long double x) {
#if TONE_WIDE && LDBL_MANT_DIG == 113
    // IEEE quad: sign, 15 exponent bits, 112 fraction bits; drop the low 49 of them. A carry into
    // the exponent is the right result. Zeros, subnormals, infinities and NaNs stay.
    static_assert(sizeof(long double) == 16 && LDBL_MAX_EXP == 16384);
    unsigned __int128 b;
    std::memcpy(&b, &x, sizeof b);
    const unsigned exponent = static_cast<unsigned>(b >> 112) & 0x7FFF;
    if (exponent == 0 || exponent == 0x7FFF)
        return x;
    constexpr unsigned __int128 kUnit = static_cast<unsigned __int128>(1) << 49;
    const unsigned __int128 low = b & (kUnit - 1);
    b -= low;
    if (low > kUnit / 2 || (low == kUnit / 2 && (b & kUnit) != 0))
        b += kUnit;
    std::memcpy(&x, &b, sizeof x);
    return x;
#elif TONE_WIDE
    // double-double: no fixed layout to cut, so scale to 64 whole bits and round
    if (x == 0.0L || !std::isfinite(x))
        return x;
    int e;
    std::frexp(x, &e);
    return std::ldexp(std::nearbyint(std::ldexp(x, 64 - e)), e - 64);
#else
    return x;  // x87 rounds each step itself; a plain double has less to round
#endif
}

#if TONE_X87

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
static_assert(sizeof(long double) >= 10, "the x87 format keeps its significand in the first bytes");

#else

// 2*pi rounded to the x87 significand: the nearest double and the 11 bits beyond it.
constexpr double kTwoPiHigh = 0x1.921fb54442d18p+2;
constexpr double kTwoPiLow = 0x1.1a8p-52;
#if TONE_WIDE
constexpr long double kTwoPi = static_cast<long double>(kTwoPiHigh) + kTwoPiLow;
#endif
constexpr double kTwoOverPiDouble = 0x1.45f306dc9c883p-1;
// pi/2 in four pieces: the first three have 21 significant bits, so that n * piece is exact in
// double for every quadrant count n below 2^32.
constexpr double kHalfPi1 = 0x1.921fbp+0;
constexpr double kHalfPi2 = 0x1.5110bp-22;
constexpr double kHalfPi3 = 0x1.18469p-44;
constexpr double kHalfPi4 = 0x1.13198a2e03707p-65;

#endif

// Adding 1.5 * 2^52 to a double rounds it to a whole number, halves to even.
constexpr double kRoundShiftDouble = 0x1.8p+52;

// Above this amplitude the fast path's error bound is no longer far inside the margins below.
constexpr int32_t kFastAmplitudeLimit = 1 << 20;
#if TONE_X87
// The fast sine is within about 5e-16 of the extended one; scaled by at most 2^20 that stays far
// below this distance from a rounding boundary.
constexpr double kHalfMargin = 1e-8;
constexpr double kZeroMargin = 1e-12;
#else
// The double steps give the x87 phase exactly and its sine within about 3e-16; scaled by at most
// 2^20 that is far inside this zone around a half. The reduced phase is good to 2^-85 or so.
constexpr double kHalfMargin = 1e-4;
constexpr double kZeroMargin = 1e-12;
// Blocks whose time or phase is beyond these take the reference steps: the double steps need
// Time's bits and the quadrant count to fit their exact products.
constexpr double kFastTimeLimit = 0x1p+24;  // seconds, about 194 days
constexpr double kFastTimeFloor = 0x1p-30;
constexpr double kFastPhaseLimit = 0x1p+32;
#endif

constexpr int32_t kChunk = 256;

// ---- Sample times: k / 44100 and the sum with the block's start in extended precision, the sum
// rounded to double.

#if TONE_X87

// k / 44100 in extended precision for the samples of a generator block, made once.
struct SampleOffsets {
    long double value[kBlockFrames];
    SampleOffsets() {
        for (int32_t k = 0; k < kBlockFrames; ++k)
            value[k] = static_cast<long double>(k) / static_cast<long double>(kSampleRate);
    }
};
const SampleOffsets kOffsets;

inline long double Offset(int32_t k) {
    return k < kBlockFrames ? kOffsets.value[k]
                            : static_cast<long double>(k) / static_cast<long double>(kSampleRate);
}

inline double SampleTime(int32_t k, double start) {
    return static_cast<double>(Offset(k) + static_cast<long double>(start));
}

#else

inline uint64_t Bits(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
inline double FromBits(uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}
constexpr uint64_t kFieldMask = (uint64_t{1} << 52) - 1;

// x rounded to a whole number, halves to even, for |x| below 2^51; no library call.
inline double RoundToWhole(double x) {
    return (x + kRoundShiftDouble) - kRoundShiftDouble;
}

// k / 44100 rounded to the x87 significand, as hi + lo: hi holds its top 53 bits, lo the other
// 11. By long division in integers, the same on every machine.
void ExtendedQuotient(uint32_t k, double& hi, double& lo) {
    hi = lo = 0.0;
    if (k == 0)
        return;
    const uint64_t d = kSampleRate;
    uint64_t q = k / d, r = k % d;
    int scale = 0;  // the value is q * 2^-scale
    while (q < (uint64_t{1} << 63)) {
        r <<= 1;
        q <<= 1;
        if (r >= d) {
            q |= 1;
            r -= d;
        }
        ++scale;
    }
    r <<= 1;
    const bool half = r >= d;
    const bool beyond = half ? r - d != 0 : r != 0;
    if (half && (beyond || (q & 1))) {
        ++q;
        if (q == 0) {  // carried out of 64 bits: 2^64 * 2^-scale
            q = uint64_t{1} << 63;
            --scale;
        }
    }
    hi = std::ldexp(static_cast<double>(q >> 11), 11 - scale);
    lo = std::ldexp(static_cast<double>(q & 2047), -scale);
}

struct SampleOffsets {
    double hi[kBlockFrames + 1], lo[kBlockFrames + 1];
    SampleOffsets() {
        for (int32_t k = 0; k <= kBlockFrames; ++k)
            ExtendedQuotient(static_cast<uint32_t>(k), hi[k], lo[k]);
    }
};
const SampleOffsets kOffsets;

// The x87 result of t0 + d (rounded to 64 bits, then stored to double), where t0 is a double
// within two of its units of the exact sum t0 + d. False at the edge of a binade, where the units
// change; the caller then takes another way.
inline bool ExtendedSumToDouble(double t0, double d, double& out) {
    const uint64_t bits = Bits(t0);
    const uint64_t field = bits & kFieldMask;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased < 100 || biased > 1900 || field < 4 || field > kFieldMask - 4)
        return false;
    const double unit = FromBits(static_cast<uint64_t>(biased - 52) << 52);
    const double perStep = FromBits(static_cast<uint64_t>(2109 - biased) << 52);  // 2048 / unit
    const double sign = t0 < 0.0 ? -1.0 : 1.0;
    // d in steps of the 64-bit significand, rounded as x87 rounds (t0's extra bits are zero, so
    // the parity of the step count is that of the 64-bit significand); then to whole units of
    // t0, a tie going to the even significand.
    const double steps = RoundToWhole(d * sign * perStep);
    const double inUnits = steps / 2048.0;
    double units = RoundToWhole(inUnits);
    if (std::fabs(inUnits - units) == 0.5 && (field & 1) != 0)
        units += 2.0 * (inUnits - units);  // the tie went to an even count, but t0 is odd
    out = t0 + sign * units * unit;
    return true;
}

// The x87 sample time from the double steps, or false where they cannot tell.
inline bool FastSampleTime(int32_t k, double start, double& t) {
    double hi, lo;
    if (k <= kBlockFrames) {
        hi = kOffsets.hi[k];
        lo = kOffsets.lo[k];
    } else {
        ExtendedQuotient(static_cast<uint32_t>(k), hi, lo);
    }
    if (hi == 0.0) {  // sample 0 lies at the start itself
        t = start;
        return true;
    }
    // start + hi + lo exactly, as t0 + d: Knuth's two-sum, then its error and lo together, which
    // fit a double while start is below kFastTimeLimit.
    const double t0 = start + hi;
    const double back = t0 - hi;
    const double err = (start - back) + (hi - (t0 - back));
    return ExtendedSumToDouble(t0, err + lo, t);
}

#if TONE_WIDE
// k / 44100 rounded to the x87 significand for the samples of a generator block, made once.
struct ExtendedOffsets {
    long double value[kBlockFrames + 1];
    ExtendedOffsets() {
        for (int32_t k = 0; k <= kBlockFrames; ++k)
            value[k] =
                Extended(static_cast<long double>(k) / static_cast<long double>(kSampleRate));
    }
};
const ExtendedOffsets kExtendedOffsets;

inline double SampleTime(int32_t k, double start) {
    const long double offset =
        k <= kBlockFrames
            ? kExtendedOffsets.value[k]
            : Extended(static_cast<long double>(k) / static_cast<long double>(kSampleRate));
    return static_cast<double>(Extended(offset + static_cast<long double>(start)));
}
#else
inline double SampleTime(int32_t k, double start) {
    double t;
    if (FastSampleTime(k, start, t))
        return t;
    return static_cast<double>(k) / kSampleRate + start;  // at the edge of a binade: plain double
}
#endif

// The error of the product a * b, exactly.
inline double ProductError(double a, double b, double p) {
#ifdef FP_FAST_FMA
    return std::fma(a, b, -p);
#else
    // Dekker's product with Veltkamp's split into 26-bit halves
    constexpr double kSplit = 134217729.0;  // 2^27 + 1
    const double ca = kSplit * a, cb = kSplit * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    return ((ah * bh - p) + ah * bl + al * bh) + al * bl;
#endif
}

// The low part that makes high + low the x87 rounding of high + exact, where high is the double
// nearest to the sum and |exact| is at most half its unit.
inline double ExtendedLow(double high, double exact) {
    const uint64_t bits = Bits(high);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased < 100 || biased > 1900)
        return exact;  // zero, or beyond the guarded range
    double perStep = FromBits(static_cast<uint64_t>(2109 - biased) << 52);
    double step = FromBits(static_cast<uint64_t>(biased - 63) << 52);
    if ((bits & kFieldMask) == 0 && (exact < 0.0) != (high < 0.0)) {
        perStep *= 2.0;  // the sum lies in the binade below
        step *= 0.5;
    }
    return RoundToWhole(exact * perStep) * step;
}

inline double AngularFrequency(int32_t frequency) {
#if TONE_WIDE
    return static_cast<double>(Extended(static_cast<long double>(frequency) * kTwoPi));
#else
    const double f = frequency;
    const double high = f * kTwoPiHigh;
    const double exact = ProductError(f, kTwoPiHigh, high) + f * kTwoPiLow;
    double w;
    return ExtendedSumToDouble(high, exact, w) ? w : high + exact;
#endif
}

#endif

#if TONE_X87
inline double AngularFrequency(int32_t frequency) {
    return static_cast<double>(static_cast<long double>(frequency) * kTwoPi);
}
#endif

// ---- The extended sine of a sample: the reference, and the redo of a doubtful fast sample.

#if TONE_DOUBLE
inline int16_t ExactSample(int32_t waveform, double w, double t, int32_t amplitude) {
    const double s = std::sin(w * t);
    if (waveform == wfSine)
        return Low16(std::llrint(s * amplitude));
    return s >= 0.0 ? Low16(amplitude) : Low16(-static_cast<long long>(amplitude));
}
#else
inline int16_t ExactSample(int32_t waveform, double w, double t, int32_t amplitude) {
    const long double p = Extended(static_cast<long double>(w) * static_cast<long double>(t));
    const long double s = Extended(sinl(p));
    if (waveform == wfSine)
        return Low16(llrintl(Extended(s * static_cast<long double>(amplitude))));
    return s >= 0.0L ? Low16(amplitude) : Low16(-static_cast<long long>(amplitude));
}
#endif

// ---- The fast sine in double.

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

// sin of (rest + quadrant * pi/2).
inline double QuadrantSine(double r, double q) {
    const double r2 = r * r;
    const double s = SinPoly(r, r2);
    const double c = CosPoly(r2);
    const double v = (q == 1.0 || q == 3.0) ? c : s;
    return q >= 2.0 ? -v : v;
}

#if TONE_X87

// Phases of samples [first, first + count): each reduced by pi/2 in extended precision, the
// rest rounded to double, with its quadrant. Returns false when a quadrant count is out of
// range for the exact reduction.
bool ReducePhases(double w, double start, int32_t first, int32_t count, double* rest,
                  double* quadrant) {
    for (int32_t i = 0; i < count; ++i) {
        const long double p =
            static_cast<long double>(w) * static_cast<long double>(SampleTime(first + i, start));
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

#else

// The sample times of [first, first + count); those the double steps cannot tell are taken in
// long double (or, without one, in plain double).
void SampleTimes(double start, int32_t first, int32_t count, double* t) {
    for (int32_t i = 0; i < count; ++i) {
        if (!FastSampleTime(first + i, start, t[i]))
            t[i] = SampleTime(first + i, start);
    }
}

// The x87 phase w * t of each sample, exactly, reduced by pi/2 in double: the rest, good to about
// 2^-85, and the quadrant.
void ReducePhases(double w, const double* t, int32_t count, double* rest, double* quadrant) {
    for (int32_t i = 0; i < count; ++i) {
        const double high = w * t[i];
        const double low = ExtendedLow(high, ProductError(w, t[i], high));
        const double n = RoundToWhole(high * kTwoOverPiDouble);
        double r = high - n * kHalfPi1;
        r -= n * kHalfPi2;
        r += low;
        r -= n * kHalfPi3;
        r -= n * kHalfPi4;
        rest[i] = r;
        quadrant[i] = static_cast<double>(static_cast<int64_t>(n) & 3);
    }
}

// The sign of the sine decides, and it follows from the quadrant and the rest's sign alone: the
// cosine quadrants never cross zero.
bool SquareSamples(const double* rest, const double* quadrant, int32_t count, int16_t high,
                   int16_t low, int16_t* out, unsigned char* doubtful) {
    unsigned char any = 0;
    for (int32_t i = 0; i < count; ++i) {
        const double r = rest[i], q = quadrant[i];
        const bool atZero = q == 0.0 || q == 2.0;
        const bool notBelow = q == 0.0 ? r >= 0.0 : q == 2.0 ? r <= 0.0 : q == 1.0;
        const unsigned char near = atZero && std::fabs(r) < kZeroMargin;
        doubtful[i] = near;
        any |= near;
        out[i] = notBelow ? high : low;
    }
    return any != 0;
}

#endif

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
        block[k] = ExactSample(waveform, w, SampleTime(k, time), amplitude);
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

    const double w = AngularFrequency(frequency);
    const double start = time;
#if !TONE_X87
    const double end = start + static_cast<double>(n) / kSampleRate;
    if (!(start == 0.0 || (start >= kFastTimeFloor && start <= kFastTimeLimit)) ||
        !(std::fabs(w) * end < kFastPhaseLimit)) {
        FillToneBlockReference(block, waveform, frequency, amplitude, stereoWordCount, time);
        return;
    }
    double t[kChunk];
#endif
    // Same steps as the reference, with the sine taken in double after an exact reduction; the
    // few samples that land within a hair of a rounding boundary are redone in extended.
    double rest[kChunk];
    double quadrant[kChunk];
    unsigned char doubtful[kChunk];
    for (int32_t first = 0; first < n; first += kChunk) {
        const int32_t count = n - first < kChunk ? n - first : kChunk;
        int16_t* out = block + first;
#if TONE_X87
        if (!ReducePhases(w, start, first, count, rest, quadrant)) {
            for (int32_t i = 0; i < count; ++i)
                out[i] = ExactSample(waveform, w, SampleTime(first + i, start), amplitude);
            continue;
        }
#else
        SampleTimes(start, first, count, t);
        ReducePhases(w, t, count, rest, quadrant);
#endif
        const bool redo =
            waveform == wfSine
                ? SineSamples(rest, quadrant, count, amplitude, out, doubtful)
                : SquareSamples(rest, quadrant, count, Low16(amplitude),
                                Low16(-static_cast<long long>(amplitude)), out, doubtful);
#if TONE_DOUBLE
        (void)redo;  // no wider format to redo them in: the double result stands
#else
        if (redo) {
            for (int32_t i = 0; i < count; ++i) {
                if (doubtful[i])
                    out[i] = ExactSample(waveform, w, SampleTime(first + i, start), amplitude);
            }
        }
#endif
    }
#if TONE_X87
    time = SampleTime(n, start);
#else
    double next;
    time = FastSampleTime(n, start, next) ? next : SampleTime(n, start);
#endif
}

void InterleaveChannels(int16_t* stereo, const int16_t* left, const int16_t* right,
                        int32_t length) {
    for (int32_t i = 0; i < length; ++i)
        stereo[i] = (i % 2 == 0) ? left[i / 2] : right[i / 2];
}
