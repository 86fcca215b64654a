// Writes tone_fixture.inc: samples of the x87 extended steps for the other machines' tests to
// match. Run it on x86-64 only, where FillToneBlockReference is those steps themselves:
//   build/tests/audio/make_tone_fixture > tests/audio/tone_fixture.inc
// With --check FILE it exits 1 when FILE differs from what it would write.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "audio/tone.h"
#include "tests/audio/tone_fixture.h"

static_assert(LDBL_MANT_DIG == 64, "the fixture holds the x87 extended samples: make it on x86-64");

namespace {

constexpr long double kTwoPi = 0x1.921fb54442d1846ap+2L;
constexpr long double kPi = kTwoPi / 2;
constexpr int32_t kFrequencies[] = {400, 600, 800, 1000};
constexpr int32_t kAmplitudes[] = {1000, 2000, 3000, 4000, 6000, 8000};

int16_t Sample(int32_t waveform, int32_t frequency, int32_t amplitude, double start, int32_t k) {
    int16_t block[kBlockFrames];
    FillToneBlockReference(block, waveform, frequency, amplitude, kStereoBlockWords, start);
    return block[k];
}

// The block start that puts sample k at the double nearest to the time `target`.
double StartFor(long double target, int32_t k) {
    return static_cast<double>(target - static_cast<long double>(k) / kSampleRate);
}

long double PhaseOf(int32_t frequency, double start, int32_t k) {
    const double w = static_cast<double>(frequency * kTwoPi);
    const double t = static_cast<double>(static_cast<long double>(k) / kSampleRate + start);
    return static_cast<long double>(w) * t;
}

void Write(std::ostream& out) {
    std::mt19937_64 rng(20261222);
    auto pick = [&](auto& list) { return list[rng() % std::size(list)]; };
    auto uniform = [&](double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(rng() >> 11) * 0x1p-53;
    };
    char line[512];

    out << "// Samples of the x87 extended steps, made on x86-64 by make_tone_fixture; do not "
           "edit.\n"
           "// clang-format off\n";

    out << "constexpr ToneStretch kToneStretches[] = {\n";
    for (const int32_t frequency : kFrequencies) {
        struct {
            int32_t waveform, amplitude;
            double start;
            int32_t blocks;
        } shapes[] = {
            {wfSine, 1000, 0.0, 0},
            {wfSine, 8000, 0.0, 1},
            {wfSine, 3000, 1234.5678, 3},
            {wfSine, pick(kAmplitudes), uniform(0, 36000), 0},
            {wfSine, pick(kAmplitudes), uniform(0, 36000), 40},
            {wfSine, 4000, uniform(1 << 19, 1 << 20), 0},
            {wfSquare, 2000, uniform(0, 36000), 2},
        };
        for (const auto& s : shapes) {
            int16_t block[kBlockFrames];
            double time = s.start;
            for (int32_t b = 0; b <= s.blocks; ++b)
                FillToneBlockReference(block, s.waveform, frequency, s.amplitude, kStereoBlockWords,
                                       time);
            std::snprintf(line, sizeof line, "    {%d, %d, %d, %a, %d, {", s.waveform, frequency,
                          s.amplitude, s.start, s.blocks);
            out << line;
            for (int i = 0; i < 48; ++i)
                out << block[i] << (i < 47 ? "," : "}},\n");
        }
    }
    out << "};\n\n";

    out << "constexpr ToneHardSample kToneHardSamples[] = {\n";
    // Sines within a hair of a half: aim a sample at the time where sin * amplitude is n + 1/2.
    for (int i = 0; i < 48; ++i) {
        const int32_t frequency = pick(kFrequencies), amplitude = pick(kAmplitudes);
        const int32_t k = static_cast<int32_t>(rng() % kBlockFrames);
        const long double level =
            (static_cast<long double>(rng() % (2 * amplitude - 1)) - (amplitude - 1) + 0.5L) /
            amplitude;
        const long double w = static_cast<double>(frequency * kTwoPi);
        const long double turns = std::floor(uniform(1, 36000) * frequency);
        const long double angle = (rng() & 1) ? std::asin(level) : kPi - std::asin(level);
        const double start = StartFor((angle + turns * kTwoPi) / w, k);
        const long double v = sinl(PhaseOf(frequency, start, k)) * amplitude;
        std::snprintf(line, sizeof line, "    {%d, %d, %d, %a, %d, %d},  // %.1Le from a half\n",
                      wfSine, frequency, amplitude, start, k,
                      Sample(wfSine, frequency, amplitude, start, k),
                      std::fabs(std::fabs(v - std::floor(v)) - 0.5L));
        out << line;
    }
    // Sines within a hair of zero: aim a sample at a zero crossing.
    for (int i = 0; i < 48; ++i) {
        const int32_t frequency = pick(kFrequencies), amplitude = pick(kAmplitudes);
        const int32_t k = static_cast<int32_t>(rng() % kBlockFrames);
        const long double w = static_cast<double>(frequency * kTwoPi);
        const long double halfTurns = std::floor(uniform(1, 36000) * 2 * frequency);
        const double start = StartFor(halfTurns * kPi / w, k);
        std::snprintf(line, sizeof line, "    {%d, %d, %d, %a, %d, %d},  // sine %.1Le\n", wfSquare,
                      frequency, amplitude, start, k,
                      Sample(wfSquare, frequency, amplitude, start, k),
                      sinl(PhaseOf(frequency, start, k)));
        out << line;
    }
    out << "};\n\n";

    // 20 million sine samples and 100 million square samples in runs of 489 blocks (22.7 s); the
    // first of each starts at 0, where the time crosses the most binades.
    out << "constexpr ToneRun kToneRuns[] = {\n";
    for (int i = 0; i < 120; ++i) {
        ToneRun run{};
        run.waveform = i < 20 ? wfSine : wfSquare;
        run.frequency = pick(kFrequencies);
        run.amplitude = pick(kAmplitudes);
        run.start = (i == 0 || i == 20) ? 0.0 : uniform(0, 36000);
        run.blocks = 489;
        double end;
        // the shipped fast path: bit for bit the reference on x86-64, and 20 times quicker
        run.hash = HashRun(run, FillToneBlock, end);
        std::snprintf(line, sizeof line, "    {%d, %d, %d, %a, %d, 0x%016llxu, %a},\n",
                      run.waveform, run.frequency, run.amplitude, run.start, run.blocks,
                      static_cast<unsigned long long>(run.hash), end);
        out << line;
    }
    out << "};\n// clang-format on\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::ostringstream made;
    Write(made);
    if (argc == 3 && std::string(argv[1]) == "--check") {
        std::ifstream file(argv[2]);
        std::stringstream stored;
        stored << file.rdbuf();
        if (!file || stored.str() != made.str()) {
            std::fprintf(stderr, "%s is not what make_tone_fixture makes now; remake it\n",
                         argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--check FILE]\n", argv[0]);
        return 2;
    }
    std::fputs(made.str().c_str(), stdout);
    return 0;
}
