// Follows a recording of the generator's stream (s16 stereo at 44100 Hz, as a sink recorded it)
// frame by frame against FillToneBlock's blocks from Time 0, as long as the recording lasts. The
// window may change a channel's tone between blocks, so each block of each channel may be any
// of the tones a test names; within a block it is one of them throughout.
//
// The recording may begin inside the stream (a sound server passes the first frames of a new
// stream on into sound it has already mixed) and ends with silence after the stream's end. Any
// other frame that is not the stream's next one is a fault: silence inside the stream, a frame
// lost, repeated or wrong. After a fault the stream is looked for again, so that a long run
// counts every fault and what each lost.
//
// A tone of whole hertz repeats within a second (400 Hz every 441 frames, 401 Hz every 44100): the
// stream's start is looked for in its first half second only, where the recording's first sound
// is, and after a fault every place that fits is followed until the blocks' boundaries, where
// the tones change, tell them apart.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <vector>

#include "audio/tone.h"

namespace test_support {

struct BlockTone {
    int32_t waveform = wfSine;
    int32_t frequency = 0;
    int32_t amplitude = 0;
};

// The tones each channel's blocks may have.
struct StreamTones {
    std::vector<BlockTone> left;
    std::vector<BlockTone> right;
};

class ToneFollower {
  public:
    static constexpr long kSampleRateFrames = kSampleRate;

    struct Fault {
        long recordingFrame;  // where the recording stops fitting
        long streamFrame;     // the stream's frame that was due there
        long silentFrames;    // silent frames recorded before the stream was found again
        long framesLost;      // stream frames skipped when it was found again (< 0: repeated)
    };

    explicit ToneFollower(StreamTones tones) : tones_(std::move(tones)) {
        if (tones_.left.size() > kMaxTones || tones_.right.size() > kMaxTones)
            std::abort();
    }

    // The next recorded frames, interleaved left first.
    void Feed(const int16_t* stereo, long frames) {
        for (long i = 0; i < frames; ++i)
            Step(stereo[2 * i], stereo[2 * i + 1]);
    }

    // The recording has ended: a fault followed by silence to the end is the stream's end.
    void Finish() {
        if (state_ == State::Lost && !heardSinceFault_) {
            ended_ = true;
            faults_.pop_back();
        }
        if (state_ == State::Following)
            endStream_ = hypotheses_.empty() ? endStream_ : hypotheses_.front().stream;
    }

    // Whether the recording's first sound is the stream, from one of its first half second's
    // frames on.
    bool Found() const { return firstStream_ >= 0; }
    // The recording frame at which the stream was first found, and its frame there.
    long FoundAt() const { return foundAt_; }
    long MissingAtStart() const { return firstStream_; }
    // Stream frames that the recording holds in their place.
    long FramesFollowed() const { return followed_; }
    // Frames of the stream up to its end (or the recording's), counted from its first.
    long StreamFrames() const { return endStream_; }
    // Whether the recording held silence after the stream's end (Finish() called).
    bool Ended() const { return ended_; }
    const std::vector<Fault>& Faults() const { return faults_; }
    // Whether more than one place in the stream still fits (only before its first boundaries).
    bool Ambiguous() const { return hypotheses_.size() > 1; }
    long RecordedFrames() const { return recorded_; }
    // Whole blocks of channel c (0 left) heard with its tone t.
    long BlocksWith(int c, size_t t) const {
        return hypotheses_.empty() ? lastBlocks_[c][t] : hypotheses_.front().blocks[c][t];
    }

  private:
    enum class State { BeforeStream, NotTheStream, Following, Lost };

    static constexpr size_t kMaxTones = 8;

    struct Hypothesis {
        long stream;        // the stream's frame due at the next recorded frame
        long origin;        // its frame where it was found
        uint32_t masks[2];  // the tones the current block may still have, per channel
        std::array<std::array<long, kMaxTones>, 2> blocks{};  // whole blocks heard, per tone
    };

    static constexpr long kProbe = 256;  // frames that must fit where the stream is looked for
    static constexpr long kMaxHypotheses = 64;
    static constexpr long kMaxMissingAtStart = kSampleRateFrames / 2;
    // After a fault the stream is looked for from a block before it to this far after.
    static constexpr long kResyncSpan = 10 * kSampleRateFrames;

    // Samples of channel c of block b for tone t.
    const int16_t* Expected(long block, int c, size_t t) {
        auto it = cache_.find(block);
        if (it == cache_.end()) {
            Block entry;
            const std::vector<BlockTone>* channels[2] = {&tones_.left, &tones_.right};
            for (int ch = 0; ch < 2; ++ch) {
                entry[ch].resize(channels[ch]->size() * kBlockFrames);
                for (size_t i = 0; i < channels[ch]->size(); ++i) {
                    const BlockTone& tone = (*channels[ch])[i];
                    double time = BlockTime(block);
                    FillToneBlock(entry[ch].data() + i * kBlockFrames, tone.waveform,
                                  tone.frequency, tone.amplitude, kStereoBlockWords, time);
                }
            }
            it = cache_.emplace(block, std::move(entry)).first;
        }
        return it->second[c].data() + t * kBlockFrames;
    }

    // Block b's start time as the generator's Time has it: advanced block after block. Kept from
    // the lowest block any place in the stream can come back to, so that a long run stays small.
    double BlockTime(long block) {
        while (timesFrom_ + static_cast<long>(times_.size()) <= block) {
            double time = times_.back();
            int16_t scratch[kBlockFrames];
            FillToneBlock(scratch, wfSine, 0, 0, kStereoBlockWords, time);
            times_.push_back(time);
        }
        if (block < timesFrom_)
            std::abort();  // forgotten: a follower never looks back that far
        return times_[static_cast<size_t>(block - timesFrom_)];
    }

    uint32_t AllTones(int c) const {
        return (1u << (c == 0 ? tones_.left : tones_.right).size()) - 1;
    }

    // Whether the frame fits the hypothesis; narrows its tones.
    bool Fits(Hypothesis& h, int16_t left, int16_t right) {
        const long block = h.stream / kBlockFrames;
        const long k = h.stream % kBlockFrames;
        if (k == 0) {
            h.masks[0] = AllTones(0);
            h.masks[1] = AllTones(1);
        }
        const int16_t got[2] = {left, right};
        for (int c = 0; c < 2; ++c) {
            uint32_t kept = 0;
            for (uint32_t m = h.masks[c], t = 0; m != 0; m >>= 1, ++t) {
                if ((m & 1) && Expected(block, c, t)[k] == got[c])
                    kept |= 1u << t;
            }
            h.masks[c] = kept;
            if (kept == 0)
                return false;
        }
        if (k == kBlockFrames - 1) {
            for (int c = 0; c < 2; ++c) {
                for (size_t t = 0; t < kMaxTones; ++t) {
                    if (h.masks[c] & (1u << t)) {
                        ++h.blocks[c][t];
                        break;
                    }
                }
            }
        }
        return true;
    }

    void Step(int16_t left, int16_t right) {
        const long at = recorded_++;
        const bool silent = left == 0 && right == 0;
        switch (state_) {
            case State::NotTheStream:
                return;
            case State::BeforeStream:
            case State::Lost:
                if (state_ == State::Lost && !silent)
                    heardSinceFault_ = true;
                if (silent && probe_.empty()) {
                    if (state_ == State::Lost)
                        ++faults_.back().silentFrames;
                    return;
                }
                probe_.push_back({left, right});
                if (static_cast<long>(probe_.size()) == kProbe)
                    Search(at + 1);
                return;
            case State::Following:
                break;
        }
        size_t kept = 0;
        const size_t before = hypotheses_.size();
        const long due = hypotheses_.front().stream;
        for (Hypothesis& h : hypotheses_) {
            if (Fits(h, left, right)) {
                ++h.stream;
                hypotheses_[kept++] = h;
            }
        }
        if (kept == 0)
            lastBlocks_ = hypotheses_.front().blocks;
        hypotheses_.resize(kept);
        if (kept > 0 && kept < before)
            Narrowed();
        if (kept == 0) {
            faults_.push_back(Fault{at, due, 0, 0});
            endStream_ = due;
            state_ = State::Lost;
            heardSinceFault_ = !silent;
            if (!silent)
                probe_.push_back({left, right});
            else
                faults_.back().silentFrames = 1;
            return;
        }
        ++followed_;
        if (hypotheses_.front().stream % kBlockFrames == 0)
            Forget();
    }

    // Looks for the probe's frames in the stream; `next` is the recording frame after them.
    void Search(long next) {
        long from = 0;
        long to = kMaxMissingAtStart;
        if (state_ == State::Lost) {
            // From a block before the frame that was due, to as far as the recording has gone
            // on since and some more.
            const Fault& fault = faults_.back();
            from = std::max(0L, fault.streamFrame - kBlockFrames);
            to = fault.streamFrame + (next - fault.recordingFrame) + kResyncSpan;
        }
        std::vector<Hypothesis> found;
        for (long s = from; s <= to && static_cast<long>(found.size()) < kMaxHypotheses; ++s) {
            // Entering a block in its middle: any of its tones.
            Hypothesis h{s, s, {AllTones(0), AllTones(1)}, lastBlocks_};
            bool fits = true;
            for (long j = 0; j < kProbe && fits; ++j) {
                fits = Fits(h, probe_[j][0], probe_[j][1]);
                ++h.stream;
            }
            if (fits)
                found.push_back(h);
        }
        probe_.clear();
        if (found.empty()) {
            // The first sound is not the stream's start; after a fault, it is looked for again
            // with the frames that follow.
            if (state_ == State::BeforeStream)
                state_ = State::NotTheStream;
            return;
        }
        if (state_ == State::BeforeStream) {
            foundAt_ = next - kProbe;
            firstStream_ = found.front().origin;
        }
        followed_ += kProbe;
        const bool resync = state_ == State::Lost;
        hypotheses_ = std::move(found);
        state_ = State::Following;
        if (resync)
            Narrowed();
        Forget();
    }

    // Fewer places fit: where the stream began, or what the last fault lost, is told by the
    // first that still does.
    void Narrowed() {
        const long origin = hypotheses_.front().origin;
        if (faults_.empty())
            firstStream_ = origin;
        else if (faults_.back().streamFrame <= origin + kBlockFrames)
            faults_.back().framesLost = origin - faults_.back().streamFrame;
    }

    // Drops the blocks no hypothesis can come back to.
    void Forget() {
        long lowest = hypotheses_.front().stream;
        for (const Hypothesis& h : hypotheses_)
            lowest = std::min(lowest, h.stream);
        const long keepFrom = lowest / kBlockFrames - 1;
        while (!cache_.empty() && cache_.begin()->first < keepFrom)
            cache_.erase(cache_.begin());
        while (times_.size() > 1 && timesFrom_ < keepFrom) {
            times_.pop_front();
            ++timesFrom_;
        }
    }

    using Block = std::array<std::vector<int16_t>, 2>;

    StreamTones tones_;
    State state_ = State::BeforeStream;
    std::vector<Hypothesis> hypotheses_;
    std::vector<std::array<int16_t, 2>> probe_;
    std::map<long, Block> cache_;
    std::deque<double> times_{0.0};
    long timesFrom_ = 0;
    std::vector<Fault> faults_;
    std::array<std::array<long, kMaxTones>, 2> lastBlocks_{};
    long recorded_ = 0;
    long followed_ = 0;
    long foundAt_ = -1;
    long firstStream_ = -1;
    long endStream_ = 0;
    bool heardSinceFault_ = false;
    bool ended_ = false;
};

}  // namespace test_support
