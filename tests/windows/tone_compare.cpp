// Checks a recording of the generator (s16le, 2 channels, 44100 Hz) against FillToneBlock, sample
// for sample: block after block is the generator's block at the first frequency, then, where a
// second is given, at the second; the last may be cut short where the generator was switched
// off. Apart from the generator's samples, in their order, the recording holds only silent
// frames: before and after the tone, and where the sound server ran dry for a moment because
// the machine was busy.
//   tone_compare RECORDING AMPLITUDE FREQUENCY [SECOND_FREQUENCY]
// Prints what it found; exit status 0 when the recording is all explained and holds at least
// 5 blocks at each frequency.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "audio/tone.h"

namespace {

struct Frame {
    int16_t left = 0;
    int16_t right = 0;
    bool operator==(const Frame&) const = default;
    bool Silent() const { return left == 0 && right == 0; }
};
using Frames = std::vector<Frame>;

Frames Read(const char* path) {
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

// The generator's block: both channels the same tone from the same time.
Frames Block(int32_t frequency, int32_t amplitude, double& time) {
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
// gaps: the silent frames stepped over between two of the generator's.
Outcome Follow(const Frames& rec, size_t& at, const Frames& block, size_t& gaps) {
    size_t k = 0;
    size_t silent = 0;
    while (k < block.size()) {
        if (at >= rec.size())
            return Outcome::RecordingEnds;
        if (rec[at] == block[k]) {
            ++k;
            gaps += silent;
            silent = 0;
        } else if (rec[at].Silent()) {
            ++silent;
        } else {
            return Outcome::Differs;
        }
        ++at;
    }
    gaps += silent;
    return Outcome::Whole;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: tone_compare RECORDING AMPLITUDE FREQUENCY [SECOND]\n");
        return 2;
    }
    const Frames rec = Read(argv[1]);
    const int32_t amplitude = std::atoi(argv[2]);
    const int32_t frequencies[2] = {std::atoi(argv[3]), argc > 4 ? std::atoi(argv[4]) : 0};

    size_t at = 0;
    while (at < rec.size() && rec[at].Silent())
        ++at;
    if (at == rec.size()) {
        std::fprintf(stderr, "the recording is silent (%zu frames)\n", rec.size());
        return 1;
    }
    // The tone starts at sine 0: its first frame is silent, just before the first sound.
    const size_t start = at - 1;
    at = start;

    int counts[2] = {0, 0};
    int current = 0;
    double time = 0.0;
    size_t gaps = 0;
    for (;;) {
        const size_t blockStart = at;
        const size_t gapsBefore = gaps;
        double next = time;
        Outcome outcome = Follow(rec, at, Block(frequencies[current], amplitude, next), gaps);
        if (outcome == Outcome::Differs && current == 0 && frequencies[1] != 0 && counts[0] > 0) {
            at = blockStart;
            gaps = gapsBefore;
            next = time;
            outcome = Follow(rec, at, Block(frequencies[1], amplitude, next), gaps);
            if (outcome != Outcome::Differs)
                current = 1;
        }
        if (outcome == Outcome::Differs) {
            std::fprintf(stderr,
                         "frame %zu is neither the generator's tone nor silence (after %d + %d "
                         "blocks)\n",
                         at, counts[0], counts[1]);
            return 1;
        }
        if (outcome == Outcome::RecordingEnds)
            break;
        counts[current]++;
        time = next;
    }
    std::printf("blocks: %d at %d Hz", counts[0], frequencies[0]);
    if (frequencies[1] != 0)
        std::printf(", %d at %d Hz", counts[1], frequencies[1]);
    std::printf("; from frame %zu of %zu; silent frames within: %zu\n", start, rec.size(), gaps);
    if (counts[0] < 5 || (frequencies[1] != 0 && counts[1] < 5)) {
        std::fprintf(stderr, "too few blocks\n");
        return 1;
    }
    return 0;
}
