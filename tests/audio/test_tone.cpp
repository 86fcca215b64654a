#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "allocation_counter.h"
#include "audio/tone.h"
#include "tests/audio/tone_fixture.h"

namespace {

#include "tests/audio/tone_fixture.inc"

using Block = std::array<int16_t, kBlockFrames>;

Block Fill(int32_t waveform, int32_t frequency, int32_t amplitude, double& time) {
    Block b{};
    FillToneBlock(b.data(), waveform, frequency, amplitude, kStereoBlockWords, time);
    return b;
}

// Where long double is double, a sine sample may be one unit off where the scaled sine lies
// within a hair of a half; everywhere else, and for the square wave always, it is exact.
void ExpectSampleMatches(int32_t waveform, int16_t got, int16_t want) {
    if (kToneSamplesExact || waveform != wfSine) {
        EXPECT_EQ(got, want);
    } else {
        EXPECT_LE(std::abs(got - want), 1) << got << " against " << want;
    }
}

TEST(FillToneBlock, KnownSineSamples) {
    struct Case {
        int32_t frequency, amplitude;
        std::vector<int16_t> first;
        int16_t last;               // sample 2047, or 0 when not checked
        std::vector<int16_t> next;  // the next block's first samples
    };
    const Case cases[] = {
        {400, 1000, {0, 57, 114, 170, 226, 281}, -408, {-459, -509, -557}},
        {1000, 1000, {0, 142, 281, 415, 540, 654}, 497, {369, 233, 92}},
        {800, 8000, {0, 910, 1808, 2683, 3522, 4316}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " Hz, amplitude " << c.amplitude);
        double time = 0.0;
        const Block a = Fill(wfSine, c.frequency, c.amplitude, time);
        for (size_t k = 0; k < c.first.size(); ++k)
            EXPECT_EQ(a[k], c.first[k]) << "sample " << k;
        if (c.last != 0) {
            EXPECT_EQ(a[2047], c.last);
        }
        const Block b = Fill(wfSine, c.frequency, c.amplitude, time);
        for (size_t k = 0; k < c.next.size(); ++k)
            EXPECT_EQ(b[k], c.next[k]) << "next block, sample " << k;
    }
}

TEST(FillToneBlock, TimeAdvancesByOneBlockDuration) {
    double time = 0.0;
    Fill(wfSine, 400, 1000, time);
    EXPECT_EQ(time, 0.046439909297052155);
    Fill(wfSine, 400, 1000, time);
    EXPECT_EQ(time, 0.09287981859410431);
    // the same for the square wave and for amplitude 0
    double square = 0.0, silent = 0.0;
    Fill(wfSquare, 400, 1000, square);
    Fill(wfSine, 400, 0, silent);
    EXPECT_EQ(square, 0.046439909297052155);
    EXPECT_EQ(silent, 0.046439909297052155);
}

TEST(FillToneBlock, ConsecutiveBlocksJoinWithoutGapOrRepeat) {
    for (int32_t frequency : {400, 600, 800, 1000}) {
        double time = 1234.5;
        const double start = time;
        const Block a = Fill(wfSine, frequency, 8000, time);
        const Block b = Fill(wfSine, frequency, 8000, time);
        // The next block's first sample is the one a longer block would have had at index 2048.
        std::vector<int16_t> longer(2 * kBlockFrames);
        double t2 = start;
        FillToneBlock(longer.data(), wfSine, frequency, 8000, 2 * kStereoBlockWords, t2);
        EXPECT_EQ(b[0], longer[kBlockFrames]) << frequency;
        EXPECT_EQ(a[kBlockFrames - 1], longer[kBlockFrames - 1]);
        // No step at the seam bigger than the tone's steepest step between two samples.
        const double maxStep = 8000.0 * 2 * M_PI * frequency / kSampleRate + 1.0;
        EXPECT_LE(std::abs(b[0] - a[kBlockFrames - 1]), maxStep);
        EXPECT_GT(std::abs(b[0] - a[kBlockFrames - 1]), 0);
    }
}

TEST(FillToneBlock, SquareWave) {
    double time = 0.0;
    const Block a = Fill(wfSquare, 400, 1000, time);
    EXPECT_EQ(a[0], 1000);  // the sine of 0 counts as not below 0
    time = 0.0;
    const Block s = Fill(wfSine, 400, 1000, time);
    for (int k = 1; k < kBlockFrames; ++k) {
        // sine samples round to 0 near the crossings, so compare where the sine is clear of it
        if (s[k] > 0) {
            EXPECT_EQ(a[k], 1000) << k;
        } else if (s[k] < 0) {
            EXPECT_EQ(a[k], -1000) << k;
        }
    }
}

TEST(FillToneBlock, ZeroFrequencyAndZeroAmplitude) {
    double time = 5.0;
    for (int16_t v : Fill(wfSine, 0, 3000, time))
        ASSERT_EQ(v, 0);
    for (int16_t v : Fill(wfSquare, 0, 3000, time))
        ASSERT_EQ(v, 3000);
    for (int16_t v : Fill(wfSine, 1000, 0, time))
        ASSERT_EQ(v, 0);
    for (int16_t v : Fill(wfSquare, 1000, 0, time))
        ASSERT_EQ(v, 0);
    EXPECT_GT(time, 5.0);
}

TEST(FillToneBlock, SilenceZeroesTheBlockAndResetsTime) {
    Block b;
    b.fill(77);
    double time = 99.5;
    FillToneBlock(b.data(), wfSilence, 400, 1000, kStereoBlockWords, time);
    EXPECT_EQ(time, 0.0);
    for (int16_t v : b)
        ASSERT_EQ(v, 0);
}

TEST(FillToneBlock, UnknownWaveformLeavesBlockAndTimeAlone) {
    for (int32_t waveform : {3, -1, 1000}) {
        Block b;
        b.fill(-321);
        double time = 12.25;
        FillToneBlock(b.data(), waveform, 400, 1000, kStereoBlockWords, time);
        EXPECT_EQ(time, 12.25);
        for (int16_t v : b)
            ASSERT_EQ(v, -321);
    }
}

TEST(FillToneBlock, AmplitudesBeyond16BitsWrap) {
    double time = 0.0;
    const Block square = Fill(wfSquare, 400, 40000, time);
    EXPECT_EQ(square[0], static_cast<int16_t>(40000 - 65536));
    EXPECT_EQ(square[200], static_cast<int16_t>(65536 - 40000));  // sine below 0 there
    for (int32_t amplitude : {40000, 70000, -1000, 3 << 20, -(3 << 20)}) {
        for (int32_t waveform : {wfSine, wfSquare}) {
            double tf = 3.0, tr = 3.0;
            Block fast, ref;
            FillToneBlock(fast.data(), waveform, 600, amplitude, kStereoBlockWords, tf);
            FillToneBlockReference(ref.data(), waveform, 600, amplitude, kStereoBlockWords, tr);
            EXPECT_EQ(tf, tr);
            // Every 147th sample of 600 Hz from Time 3 lies at a zero crossing, where the plain
            // double reference (long double = double) cannot tell the sign: there the stored
            // x86-64 runs hold the square wave.
            if (!kToneSamplesExact && waveform == wfSquare)
                continue;
            for (int k = 0; k < kBlockFrames; ++k)
                ExpectSampleMatches(waveform, fast[k], ref[k]);
        }
    }
    // the low 16 bits of the scaled sine: 40000 * sin never fits, so some samples change sign
    time = 0.0;
    const Block sine = Fill(wfSine, 400, 40000, time);
    double plainTime = 0.0;
    const Block plain = Fill(wfSine, 400, 1000, plainTime);
    bool wrapped = false;
    for (int k = 0; k < kBlockFrames; ++k)
        wrapped |= (sine[k] < 0) != (plain[k] < 0) && plain[k] != 0;
    EXPECT_TRUE(wrapped);
}

TEST(FillToneBlock, MatchesTheExtendedStepsBitForBit) {
    // At least ten million samples at random times up to ten hours, for every frequency and
    // amplitude the experiment uses. Where long double is double, the reference is itself the
    // double steps, and the square wave is held to the stored x86-64 runs instead.
    const int32_t amplitudes[] = {1000, 2000, 3000, 4000, 6000, 8000};
    std::mt19937_64 rng(20261222);
    std::uniform_real_distribution<double> anyTime(0.0, 36000.0);
    long samples = 0;
    Block fast, ref;
    while (samples < 10'000'000) {
        for (const int32_t frequency : {400, 600, 800, 1000}) {
            for (const int32_t amplitude : amplitudes) {
                const int32_t waveform = samples % 7 == 0 && kToneSamplesExact ? wfSquare : wfSine;
                const double start = anyTime(rng);
                double tf = start, tr = start;
                FillToneBlock(fast.data(), waveform, frequency, amplitude, kStereoBlockWords, tf);
                FillToneBlockReference(ref.data(), waveform, frequency, amplitude,
                                       kStereoBlockWords, tr);
                SCOPED_TRACE(testing::Message() << frequency << " Hz, amplitude " << amplitude
                                                << ", Time " << std::hexfloat << start);
                if (kToneSamplesExact) {
                    ASSERT_EQ(fast, ref);
                } else {
                    for (int k = 0; k < kBlockFrames; ++k)
                        ASSERT_LE(std::abs(fast[k] - ref[k]), 1) << "sample " << k;
                }
                ASSERT_EQ(tf, tr);
                samples += kBlockFrames;
            }
        }
    }
}

// The stored x86-64 samples: stretches at many times, then samples aimed within a hair of a half
// and of a zero crossing, where the double steps are most likely to go wrong.
TEST(FillToneBlock, MatchesTheStoredX86Samples) {
    for (const ToneStretch& s : kToneStretches) {
        SCOPED_TRACE(testing::Message() << s.frequency << " Hz, amplitude " << s.amplitude
                                        << ", waveform " << s.waveform << ", Time " << std::hexfloat
                                        << s.start << " + " << s.blocks << " blocks");
        double time = s.start;
        Block b;
        for (int32_t i = 0; i <= s.blocks; ++i)
            b = Fill(s.waveform, s.frequency, s.amplitude, time);
        for (int k = 0; k < 48; ++k)
            ExpectSampleMatches(s.waveform, b[k], s.samples[k]);
    }
    for (const ToneHardSample& h : kToneHardSamples) {
        SCOPED_TRACE(testing::Message() << h.frequency << " Hz, amplitude " << h.amplitude
                                        << ", waveform " << h.waveform << ", Time " << std::hexfloat
                                        << h.start << ", sample " << h.index);
        double time = h.start;
        const Block b = Fill(h.waveform, h.frequency, h.amplitude, time);
        ExpectSampleMatches(h.waveform, b[h.index], h.value);
    }
}

// 20 million sine and 100 million square samples in long runs of blocks against the stored
// x86-64 hashes and end times. The square wave's sign never flips, even where long double is
// double; there the sine is held to the table above instead.
TEST(FillToneBlock, MatchesTheStoredX86Runs) {
    for (const ToneRun& run : kToneRuns) {
        SCOPED_TRACE(testing::Message()
                     << run.frequency << " Hz, amplitude " << run.amplitude << ", waveform "
                     << run.waveform << ", Time " << std::hexfloat << run.start);
        double end;
        const uint64_t hash = HashRun(run, FillToneBlock, end);
        if (kToneSamplesExact || run.waveform != wfSine) {
            EXPECT_EQ(hash, run.hash);
        }
        EXPECT_EQ(end, run.end);
    }
}

TEST(FillToneBlock, ShortAndOddLengths) {
    // N = words div 2: 7 words fill 3 samples and leave the rest alone
    std::array<int16_t, 8> b;
    b.fill(55);
    double time = 0.0;
    FillToneBlock(b.data(), wfSine, 1000, 1000, 7, time);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 142);
    EXPECT_EQ(b[2], 281);
    EXPECT_EQ(b[3], 55);
    EXPECT_EQ(time, static_cast<double>(3.0L / 44100.0L));
}

TEST(InterleaveChannels, AlternatesLeftFirst) {
    const int16_t left[] = {1, 2, 3, 4};
    const int16_t right[] = {-1, -2, -3, -4};
    int16_t stereo[6] = {9, 9, 9, 9, 9, 9};
    InterleaveChannels(stereo, left, right, 4);
    EXPECT_EQ((std::vector<int16_t>(stereo, stereo + 6)),
              (std::vector<int16_t>{1, -1, 2, -2, 9, 9}));

    int16_t odd[6] = {9, 9, 9, 9, 9, 9};
    InterleaveChannels(odd, left, right, 5);
    EXPECT_EQ((std::vector<int16_t>(odd, odd + 6)), (std::vector<int16_t>{1, -1, 2, -2, 3, 9}));

    int16_t one[2] = {9, 9};
    InterleaveChannels(one, left, right, 1);
    EXPECT_EQ(one[0], 1);
    EXPECT_EQ(one[1], 9);
}

TEST(ToneSynthesis, MakesAGeneratorBlockWithoutAllocating) {
    static int16_t left[kBlockFrames], right[kBlockFrames], stereo[kStereoBlockWords];
    double tl = 0.0, tr = 0.0;
    const long before = test_support::ThreadAllocations();
    for (int i = 0; i < 10; ++i) {
        FillToneBlock(left, wfSine, 800, 4000, kStereoBlockWords, tl);
        FillToneBlock(right, wfSquare, 800, 4000, kStereoBlockWords, tr);
        InterleaveChannels(stereo, left, right, kStereoBlockWords);
    }
    EXPECT_EQ(test_support::ThreadAllocations(), before);
}

TEST(ToneChannel, BothChannelsStartSilentAtZero) {
    for (const ToneChannel* c : {&LeftTone, &RightTone}) {
        EXPECT_EQ(c->frequency(), 0);
        EXPECT_EQ(c->waveform(), wfSilence);
        EXPECT_EQ(c->amplitude(), 0);
        EXPECT_EQ(c->Time, 0.0);
    }
}

}  // namespace
