// A recording of the generator (s16le, 2 channels, 44100 Hz) read back and followed block by
// block against FillToneBlock, for the tests that record the real program's sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "audio/tone.h"

namespace test_support {

struct Frame {
    int16_t left = 0;
    int16_t right = 0;
    bool operator==(const Frame&) const = default;
    bool Silent() const { return left == 0 && right == 0; }
};
using Frames = std::vector<Frame>;

inline Frames ReadRecording(const char* path) {
    Frames data;
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return data;
    Frame buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, sizeof buffer[0], 4096, file)) > 0)
        data.insert(data.end(), buffer, buffer + n);
    std::fclose(file);
    return data;
}

// The generator's block: both channels the same sine from the same time, which moves past it.
inline Frames GeneratorBlock(int32_t frequency, int32_t amplitude, double& time) {
    int16_t left[kBlockFrames];
    int16_t right[kBlockFrames];
    double rightTime = time;
    FillToneBlock(left, wfSine, frequency, amplitude, kStereoBlockWords, time);
    FillToneBlock(right, wfSine, frequency, amplitude, kStereoBlockWords, rightTime);
    Frames block(kBlockFrames);
    for (int32_t k = 0; k < kBlockFrames; ++k)
        block[k] = Frame{left[k], right[k]};
    return block;
}

enum class Outcome { Whole, RecordingEnds, Differs };

// Finds the block's frames in order from `at` on, stepping over silent frames between them.
// Taking each frame at its first chance is never wrong: only silence is stepped over.
// gaps: the silent frames stepped over between two of the generator's; matched: the frames of
// the block found; last: where the last of them is.
inline Outcome FollowBlock(const Frames& rec, size_t& at, const Frames& block, size_t& gaps,
                           size_t& matched, size_t& last) {
    size_t silent = 0;
    matched = 0;
    while (matched < block.size()) {
        if (at >= rec.size())
            return Outcome::RecordingEnds;
        if (rec[at] == block[matched]) {
            last = at;
            ++matched;
            gaps += silent;
            silent = 0;
        } else if (rec[at].Silent()) {
            ++silent;
        } else {
            return Outcome::Differs;
        }
        ++at;
    }
    return Outcome::Whole;
}

// Where the tone starts: it starts at sine 0, so its first frame is the silent one just before
// the first sound. The recording's length when it is all silence.
inline size_t ToneStart(const Frames& rec) {
    size_t at = 0;
    while (at < rec.size() && rec[at].Silent())
        ++at;
    return at == rec.size() ? at : at - 1;
}

struct ToneStep {
    int32_t frequency;
    int32_t amplitude;
};

struct FollowedTone {
    bool explained = false;    // every frame is the tone's or silence
    size_t start = 0;          // the tone's first frame (where it would be, had none been lost)
    size_t lost = 0;           // frames of its first block that the recording does not hold
    size_t end = 0;            // the frame after its last
    size_t gaps = 0;           // silent frames inside the tone
    std::vector<long> blocks;  // whole blocks at each step
    // Where it is not explained: the frame, the step then followed, the frames of its block
    // that matched.
    size_t failedAt = 0;
    size_t failedStep = 0;
    size_t matched = 0;
};

// Follows the recording block by block through the steps in order, from the tone's start at
// `start` with the first `lost` frames of its first block not recorded: each block is the
// generator's block at the current step, or the first block of the next one (after at least one
// at the current); the last may be cut short. Silence may stand between the tone's frames.
inline FollowedTone FollowStepsFrom(const Frames& rec, const std::vector<ToneStep>& steps,
                                    size_t start, size_t lost) {
    FollowedTone tone;
    tone.blocks.assign(steps.size(), 0);
    tone.start = start;
    tone.lost = lost;
    tone.end = start + lost;
    size_t current = 0;
    size_t at = start + lost;
    double time = 0.0;
    for (bool first = true;; first = false) {
        const size_t blockStart = at;
        const size_t gapsBefore = tone.gaps;
        double next = time;
        size_t matched = 0;
        size_t last = 0;
        auto block = [&](const ToneStep& step) {
            Frames frames = GeneratorBlock(step.frequency, step.amplitude, next);
            if (first)
                frames.erase(frames.begin(), frames.begin() + static_cast<long>(lost));
            return frames;
        };
        Outcome outcome = FollowBlock(rec, at, block(steps[current]), tone.gaps, matched, last);
        if (outcome == Outcome::Differs && current + 1 < steps.size() && tone.blocks[current] > 0) {
            at = blockStart;
            tone.gaps = gapsBefore;
            next = time;
            outcome = FollowBlock(rec, at, block(steps[current + 1]), tone.gaps, matched, last);
            if (outcome != Outcome::Differs)
                ++current;
        }
        if (matched > 0)
            tone.end = last + 1;
        if (outcome == Outcome::Differs) {
            tone.failedAt = at;
            tone.failedStep = current;
            tone.matched = matched;
            return tone;
        }
        if (outcome == Outcome::RecordingEnds) {
            tone.explained = true;
            return tone;
        }
        ++tone.blocks[current];
        time = next;
    }
}

// The tone from its first frame, which is the silent one just before the first sound.
inline FollowedTone FollowSteps(const Frames& rec, const std::vector<ToneStep>& steps) {
    const size_t start = ToneStart(rec);
    if (start == rec.size()) {
        FollowedTone silent;
        silent.start = start;
        return silent;
    }
    return FollowStepsFrom(rec, steps, start, 0);
}

// The same where the recording may lack the first frames of the stream (a new stream's first
// frames may never reach the recorder): the first sound is taken as each frame of the first
// block in turn, and the explanation that covers the most of the recording wins. A tone whose
// period divides the block fits at several places; only the true one also fits the steps.
inline FollowedTone FollowStepsLostStart(const Frames& rec, const std::vector<ToneStep>& steps) {
    size_t sound = 0;
    while (sound < rec.size() && rec[sound].Silent())
        ++sound;
    FollowedTone best = FollowSteps(rec, steps);
    if (sound == rec.size() || best.explained)
        return best;
    double time = 0.0;
    const Frames first = GeneratorBlock(steps[0].frequency, steps[0].amplitude, time);
    for (size_t lost = 1; lost < first.size() && lost <= sound; ++lost) {
        if (!(first[lost] == rec[sound]))
            continue;
        const FollowedTone tone = FollowStepsFrom(rec, steps, sound - lost, lost);
        if (tone.explained || (!best.explained && tone.failedAt > best.failedAt))
            best = tone;
        if (best.explained)
            break;
    }
    return best;
}

}  // namespace test_support
