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

#include "tone_recording.h"

using namespace test_support;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: tone_compare RECORDING AMPLITUDE FREQUENCY [SECOND]\n");
        return 2;
    }
    const Frames rec = ReadRecording(argv[1]);
    const int32_t amplitude = std::atoi(argv[2]);
    const int32_t frequencies[2] = {std::atoi(argv[3]), argc > 4 ? std::atoi(argv[4]) : 0};

    const size_t start = ToneStart(rec);
    if (start == rec.size()) {
        std::fprintf(stderr, "the recording is silent (%zu frames)\n", rec.size());
        return 1;
    }
    size_t at = start;

    int counts[2] = {0, 0};
    int current = 0;
    double time = 0.0;
    size_t gaps = 0;
    for (;;) {
        const size_t blockStart = at;
        const size_t gapsBefore = gaps;
        double next = time;
        size_t matched = 0, last = 0;
        Outcome outcome = FollowBlock(
            rec, at, GeneratorBlock(frequencies[current], amplitude, next), gaps, matched, last);
        if (outcome == Outcome::Differs && current == 0 && frequencies[1] != 0 && counts[0] > 0) {
            at = blockStart;
            gaps = gapsBefore;
            next = time;
            outcome = FollowBlock(rec, at, GeneratorBlock(frequencies[1], amplitude, next), gaps,
                                  matched, last);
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
