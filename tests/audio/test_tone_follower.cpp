// The followers that the long sound tests and the soak hold recordings to: they must find every
// kind of break in a stream of the generator's blocks, and nothing in a whole one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "audio/tone.h"
#include "tests/support/tone_follower.h"
#include "tests/support/tone_phase.h"

using test_support::ToneFollower;

namespace {

constexpr long kBlock = kBlockFrames;

// The generator's stream: `blocks` blocks of 401 Hz (left) and 613 Hz (right), or 400 Hz in both,
// the level doubling in the left channel from block 5 on and in the right from block 6 on.
std::vector<int16_t> Stream(int blocks, bool periodic = false, bool changes = true) {
    const int32_t leftHz = periodic ? 400 : 401, rightHz = periodic ? 400 : 613;
    std::vector<int16_t> stereo(2 * kBlock * blocks);
    double leftTime = 0, rightTime = 0;
    int16_t left[kBlockFrames], right[kBlockFrames];
    for (int b = 0; b < blocks; ++b) {
        FillToneBlock(left, wfSine, leftHz, changes && b >= 5 ? 6000 : 3000, kStereoBlockWords,
                      leftTime);
        FillToneBlock(right, wfSine, rightHz, changes && b >= 6 ? 6000 : 3000, kStereoBlockWords,
                      rightTime);
        InterleaveChannels(stereo.data() + 2 * kBlock * b, left, right, kStereoBlockWords);
    }
    return stereo;
}

ToneFollower Follower(bool periodic = false) {
    const int32_t leftHz = periodic ? 400 : 401, rightHz = periodic ? 400 : 613;
    return ToneFollower({{{wfSine, leftHz, 3000}, {wfSine, leftHz, 6000}},
                         {{wfSine, rightHz, 3000}, {wfSine, rightHz, 6000}}});
}

// Frames [from, to) of a stream, silence of `before` and `after` frames around them.
std::vector<int16_t> Recording(const std::vector<int16_t>& stream, long from, long to,
                               long before = 1000, long after = 3000) {
    std::vector<int16_t> rec(2 * before, 0);
    rec.insert(rec.end(), stream.begin() + 2 * from, stream.begin() + 2 * to);
    rec.insert(rec.end(), 2 * after, 0);
    return rec;
}

// A stream from its frame 0 is found from frame 1: the tone starts at sine 0, a silent frame.
struct Case {
    const char* name;
    // From the whole stream of 40 blocks to what the recording holds.
    std::function<std::vector<int16_t>(const std::vector<int16_t>&)> record;
    long missingAtStart;
    long silentFrames;  // in the one fault, or -1 for none
    long framesLost;
};

TEST(ToneFollower, FindsEveryBreakAndNoneInAWholeStream) {
    constexpr int kBlocks = 40;
    const std::vector<int16_t> stream = Stream(kBlocks);
    const long end = kBlock * kBlocks;
    auto cut = [](std::vector<int16_t> s, long at, long frames) {
        s.erase(s.begin() + 2 * at, s.begin() + 2 * (at + frames));
        return s;
    };
    const Case cases[] = {
        {"whole, its first frames missing", [&](auto& s) { return Recording(s, 300, end); }, 300,
         -1, 0},
        {"one frame lost", [&](auto& s) { return Recording(cut(s, 20000, 1), 0, end - 1); }, 1, 0,
         1},
        {"a block lost",
         [&](auto& s) { return Recording(cut(s, 4 * kBlock, kBlock), 0, end - kBlock); }, 1, 0,
         kBlock},
        {"one frame repeated",
         [&](auto& s) {
             std::vector<int16_t> r = s;
             r.insert(r.begin() + 2 * 30000, s.begin() + 2 * 29999, s.begin() + 2 * 30000);
             return Recording(r, 0, end + 1);
         },
         1, 0, -1},
        {"silence put in, nothing lost",
         [&](auto& s) {
             std::vector<int16_t> r = s;
             r.insert(r.begin() + 2 * 50001, 2 * 100, 0);
             return Recording(r, 0, end + 100);
         },
         1, 100, 0},
        {"a block's frames silenced",
         [&](auto& s) {
             std::vector<int16_t> r = s;
             std::fill(r.begin() + 2 * 10 * kBlock, r.begin() + 2 * 11 * kBlock, 0);
             return Recording(r, 0, end);
         },
         1, kBlock, kBlock},
        {"a block's level changed in its middle",
         [&](auto& s) {
             // Block 3 at twice its level from its frame 900 on.
             std::vector<int16_t> r = s;
             double time = 0;
             int16_t left[kBlockFrames], right[kBlockFrames];
             for (int b = 0; b < 4; ++b) {
                 double rightTime = time;
                 FillToneBlock(left, wfSine, 401, 6000, kStereoBlockWords, time);
                 FillToneBlock(right, wfSine, 613, 6000, kStereoBlockWords, rightTime);
             }
             for (long k = 900; k < kBlock; ++k) {
                 r[2 * (3 * kBlock + k)] = left[k];
                 r[2 * (3 * kBlock + k) + 1] = right[k];
             }
             return Recording(r, 0, end);
         },
         1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToneFollower follower = Follower();
        const std::vector<int16_t> rec = c.record(stream);
        follower.Feed(rec.data(), static_cast<long>(rec.size() / 2));
        follower.Finish();
        ASSERT_TRUE(follower.Found());
        EXPECT_EQ(follower.MissingAtStart(), c.missingAtStart);
        EXPECT_TRUE(follower.Ended());
        if (c.silentFrames < 0) {
            EXPECT_TRUE(follower.Faults().empty());
            EXPECT_EQ(follower.StreamFrames(), end);
            EXPECT_EQ(follower.FramesFollowed(), end - c.missingAtStart);
            // Blocks 0-4 at the level (block 0 without its first frames), 5-39 at twice it.
            EXPECT_EQ(follower.BlocksWith(0, 0), 5);
            EXPECT_EQ(follower.BlocksWith(0, 1), 35);
            EXPECT_EQ(follower.BlocksWith(1, 1), 34);
            continue;
        }
        ASSERT_EQ(follower.Faults().size(), 1u);
        EXPECT_EQ(follower.Faults()[0].silentFrames, c.silentFrames);
        EXPECT_EQ(follower.Faults()[0].framesLost, c.framesLost);
    }
}

TEST(ToneFollower, ARecordingThatEndsInsideTheStreamHasNoEnd) {
    const std::vector<int16_t> stream = Stream(20);
    ToneFollower follower = Follower();
    const std::vector<int16_t> rec = Recording(stream, 0, 15 * kBlock + 7, 500, 0);
    follower.Feed(rec.data(), static_cast<long>(rec.size() / 2));
    follower.Finish();
    EXPECT_TRUE(follower.Faults().empty());
    EXPECT_FALSE(follower.Ended());
    EXPECT_EQ(follower.StreamFrames(), 15 * kBlock + 7);
}

// A first sound that is not the stream's first half second: not found, rather than taken for
// a place a second on, where the tone is the same.
TEST(ToneFollower, AStreamWhoseStartIsLostIsNotFound) {
    const std::vector<int16_t> stream = Stream(40);
    ToneFollower follower = Follower();
    const std::vector<int16_t> rec = Recording(stream, 30000, 40 * kBlock);
    follower.Feed(rec.data(), static_cast<long>(rec.size() / 2));
    follower.Finish();
    EXPECT_FALSE(follower.Found());
}

// 400 Hz repeats every 441 frames: the first change of level at a block's boundary tells where
// the stream began.
TEST(ToneFollower, ARepeatingToneIsPlacedByItsBlocks) {
    const std::vector<int16_t> stream = Stream(20, true);
    ToneFollower follower = Follower(true);
    const std::vector<int16_t> rec = Recording(stream, 1000, 20 * kBlock);
    follower.Feed(rec.data(), static_cast<long>(rec.size() / 2));
    follower.Finish();
    ASSERT_TRUE(follower.Found());
    EXPECT_FALSE(follower.Ambiguous());
    EXPECT_EQ(follower.MissingAtStart(), 1000);
    EXPECT_TRUE(follower.Faults().empty());
    EXPECT_TRUE(follower.Ended());
}

}  // namespace

// Where the samples are resampled, the phase of a 400 Hz tone: still for a whole stream, turned
// by a frame lost, off its level in a gap.
TEST(PhaseFollower, TellsAFrameLostAndAGap) {
    const std::vector<int16_t> stream = Stream(60, true, false);
    const long end = 60 * kBlock;
    struct PhaseCase {
        const char* name;
        long lostAt, silentAt;
        double leastTurn, mostTurn;
        long wrongLevel;
    };
    for (const PhaseCase& c : {PhaseCase{"whole", -1, -1, 0, 0.001, 0},
                               PhaseCase{"a frame lost", 40000, -1, 3.0, 3.5, 0},
                               PhaseCase{"a gap", -1, 50000, 0, 0.001, 2}}) {
        SCOPED_TRACE(c.name);
        std::vector<int16_t> s = stream;
        if (c.lostAt >= 0)
            s.erase(s.begin() + 2 * c.lostAt, s.begin() + 2 * (c.lostAt + 1));
        if (c.silentAt >= 0)
            s.insert(s.begin() + 2 * c.silentAt, 2 * 441, 0);
        const std::vector<int16_t> rec = Recording(s, 0, static_cast<long>(s.size() / 2), 5000);
        test_support::PhaseFollower follower(400, 441, 3000, 3000);
        follower.Feed(rec.data(), static_cast<long>(rec.size() / 2));
        EXPECT_GE(follower.LargestTurnDegrees(), c.leastTurn);
        EXPECT_LE(follower.LargestTurnDegrees(), c.mostTurn);
        EXPECT_EQ(follower.WrongLevelWindows(), c.wrongLevel);
        EXPECT_NEAR(follower.ToneSeconds(), end / 44100.0, 0.03);
    }
}
