/*
 * Holds the interference calculation to known readings along the microphone's track. A position
 * and a wavelength give two path lengths, and their difference decides whether there is a maximum,
 * which one it is and how loud the channel becomes. Single positions are checked first, then the
 * whole track against listed stretches, counts and a whole-number form of the same test.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "model/experiment.h"

namespace {

TEST(ExperimentState, StartsOnTheFirstRowsWithTheGeneratorOff) {
    const ExperimentStateT fresh;
    EXPECT_EQ(fresh.GeneratorOn, 0);
    EXPECT_EQ(fresh.Frequency, 400);
    EXPECT_EQ(fresh.Level, 1000);
    EXPECT_EQ(fresh.WaveLengthCm, 83);
    EXPECT_EQ(fresh.Dragging, 0);
    // The defaults are compared with the tables as well as with plain numbers, so a change to a
    // first row alone is noticed.
    EXPECT_EQ(fresh.Frequency, FrequencyTable[0].Frequency);
    EXPECT_EQ(fresh.WaveLengthCm, FrequencyTable[0].WaveLengthCm);
    EXPECT_EQ(fresh.Level, LevelTable[0]);
}

struct Case {
    int32_t micLeft;
    int32_t waveLength;
    int32_t left, right, difference;
    // Empty means no maximum, which differs from 0, the maximum at equal paths.
    std::optional<int32_t> maximum;
};

TEST(EvaluateInterference, PositionsOnTheTrack) {
    // At 100 the difference is 582 = 7 * 83 + 1, a fraction of 0.012, so maximum 7. With 55 the
    // fraction is 0.58 and there is none. The limit is 0.1 of a wavelength: 7 / 83 = 0.084 counts,
    // 9 / 83 = 0.108 does not.
    const std::vector<Case> cases = {
        // midway between the sources: equal paths, maximum 0 at every wavelength
        {487, 83, 472, 472, 0, 0},
        {487, 55, 472, 472, 0, 0},
        {487, 41, 472, 472, 0, 0},
        {487, 33, 472, 472, 0, 0},
        // the start position
        {100, 83, 246, 828, 582, 7},
        {100, 55, 246, 828, 582, std::nullopt},
        {100, 41, 246, 828, 582, std::nullopt},
        {100, 33, 246, 828, 582, std::nullopt},
        // the right end of the track: no maximum anywhere
        {809, 83, 766, 258, 508, std::nullopt},
        {809, 55, 766, 258, 508, std::nullopt},
        {809, 41, 766, 258, 508, std::nullopt},
        {809, 33, 766, 258, 508, std::nullopt},
        // the test is one-sided: just above a whole number of wavelengths counts, below does not
        {438, 83, 431, 515, 84, 1},
        {439, 83, 432, 514, 82, std::nullopt},
        {482, 83, 468, 477, 9, std::nullopt},
        {483, 83, 469, 476, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "MicLeft " << c.micLeft << ", wavelength " << c.waveLength);
        const InterferenceReading r = EvaluateInterference(c.micLeft, c.waveLength, 1000);
        EXPECT_EQ(r.LeftPathCm, c.left);
        EXPECT_EQ(r.RightPathCm, c.right);
        EXPECT_EQ(r.PathDifferenceCm, c.difference);
        EXPECT_EQ(r.MaximumNumber, c.maximum);
        // Tests whether the optional holds a value, so maximum number 0 also doubles the
        // amplitude.
        EXPECT_EQ(r.ChannelAmplitude, c.maximum ? 2000 : 1000);
    }
}

TEST(EvaluateInterference, AmplitudeIsTwiceTheLevelAtAMaximumOnly) {
    for (int32_t level : LevelTable) {
        // The same position is a maximum for 83 and not for 55, so only the wavelength makes the
        // difference here.
        EXPECT_EQ(EvaluateInterference(100, 83, level).ChannelAmplitude, 2 * level);
        EXPECT_EQ(EvaluateInterference(100, 55, level).ChannelAmplitude, level);
    }
    EXPECT_EQ(EvaluateInterference(487, 83, 4000).ChannelAmplitude, 8000);
}

TEST(EvaluateInterference, MaximaFor83CmLieExactlyOnTheirStretches) {
    struct Stretch {
        int32_t from, to, number;
    };
    // Both ends of a stretch belong to it. The numbers fall to 0 around the middle and rise again,
    // and the widths add up to the 83 positions counted in the next test.
    const std::vector<Stretch> stretches = {
        {100, 101, 7}, {166, 173, 6}, {228, 233, 5}, {282, 288, 4}, {335, 339, 3},
        {385, 389, 2}, {434, 438, 1}, {483, 491, 0}, {536, 540, 1}, {585, 589, 2},
        {635, 639, 3}, {686, 692, 4}, {741, 746, 5}, {801, 808, 6},
    };
    std::map<int32_t, int32_t> expected;
    for (const Stretch& s : stretches)
        for (int32_t x = s.from; x <= s.to; ++x)
            expected[x] = s.number;

    for (int32_t x = MicLeftMin; x <= MicLeftMax; ++x) {
        const auto it = expected.find(x);
        // Positions outside the stretches must give no maximum, so a stretch that is too wide
        // fails as well as one too narrow.
        const std::optional<int32_t> want =
            it == expected.end() ? std::nullopt : std::optional<int32_t>(it->second);
        EXPECT_EQ(EvaluateInterference(x, 83, 1000).MaximumNumber, want) << "MicLeft " << x;
    }
}

TEST(EvaluateInterference, CountOfMaximaOverTheTrackForEachWavelength) {
    // From wavelength to the number of microphone positions at a maximum, not the number of
    // separate maxima. A wavelength missing here makes at() throw.
    const std::map<int32_t, int> counts = {{83, 83}, {55, 83}, {41, 86}, {33, 85}};
    for (const FrequencyRow& row : FrequencyTable) {
        int maxima = 0;
        for (int32_t x = MicLeftMin; x <= MicLeftMax; ++x)
            maxima += EvaluateInterference(x, row.WaveLengthCm, 1000).MaximumNumber.has_value();
        EXPECT_EQ(maxima, counts.at(row.WaveLengthCm)) << "wavelength " << row.WaveLengthCm;
    }
}

TEST(EvaluateInterference, RealTestAgreesWithTheWholeNumberRemainder) {
    // None of the wavelengths is a multiple of 10, so fraction < 0.1 is 10 * r < wavelength.
    for (const FrequencyRow& row : FrequencyTable) {
        for (int32_t x = MicLeftMin; x <= MicLeftMax; ++x) {
            const InterferenceReading r = EvaluateInterference(x, row.WaveLengthCm, 1000);
            // For 83 a remainder of 8 gives 80 < 83 and counts, while 9 gives 90 and does not.
            const bool wholeNumberTest =
                10 * (r.PathDifferenceCm % row.WaveLengthCm) < row.WaveLengthCm;
            EXPECT_EQ(r.MaximumNumber.has_value(), wholeNumberTest);
            if (r.MaximumNumber) {
                // The maximum's number is the quotient rounded down, since a difference just short
                // of the next whole wavelength doesn't count.
                EXPECT_EQ(*r.MaximumNumber, r.PathDifferenceCm / row.WaveLengthCm);
            }
        }
    }
}

}  // namespace
