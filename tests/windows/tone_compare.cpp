// Checks a recording of the generator (s16le, 2 channels, 44100 Hz) against FillToneBlock, sample
// for sample: block after block is the generator's block at the first frequency, then, where a
// second is given, at the second; the last may be cut short where the generator was switched
// off. Apart from the generator's samples, in their order, the recording holds only silent
// frames: before and after the tone, and (without --whole) where the sound server ran dry for a
// moment because the machine was busy.
//   tone_compare [--whole SECONDS] RECORDING AMPLITUDE FREQUENCY [SECOND_FREQUENCY]
// --whole: no silent frame inside the tone, and at least SECONDS of it. Prints what it found;
// exit status 0 when the recording is all explained and holds at least 5 blocks at each
// frequency.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tone_recording.h"

using namespace test_support;

int main(int argc, char** argv) {
    double wholeSeconds = -1;
    if (argc > 2 && std::strcmp(argv[1], "--whole") == 0) {
        wholeSeconds = std::atof(argv[2]);
        argc -= 2;
        argv += 2;
    }
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: tone_compare [--whole SECONDS] RECORDING AMPLITUDE FREQUENCY "
                     "[SECOND]\n");
        return 2;
    }
    const Frames rec = ReadRecording(argv[1]);
    const int32_t amplitude = std::atoi(argv[2]);
    std::vector<ToneStep> steps{{std::atoi(argv[3]), amplitude}};
    if (argc > 4)
        steps.push_back({std::atoi(argv[4]), amplitude});

    const FollowedTone tone = FollowSteps(rec, steps);
    if (tone.start == rec.size()) {
        std::fprintf(stderr, "the recording is silent (%zu frames)\n", rec.size());
        return 1;
    }
    if (!tone.explained) {
        std::fprintf(stderr,
                     "frame %zu is neither the generator's tone nor silence (after %ld + %ld "
                     "blocks)\n",
                     tone.failedAt, tone.blocks[0], steps.size() > 1 ? tone.blocks[1] : 0L);
        return 1;
    }
    std::printf("blocks: %ld at %d Hz", tone.blocks[0], steps[0].frequency);
    if (steps.size() > 1)
        std::printf(", %ld at %d Hz", tone.blocks[1], steps[1].frequency);
    std::printf("; from frame %zu of %zu; silent frames within: %zu\n", tone.start, rec.size(),
                tone.gaps);
    for (long b : tone.blocks) {
        if (b < 5) {
            std::fprintf(stderr, "too few blocks\n");
            return 1;
        }
    }
    if (wholeSeconds >= 0) {
        long blocks = 0;
        for (long b : tone.blocks)
            blocks += b;
        if (tone.gaps != 0) {
            std::fprintf(stderr, "the tone has gaps\n");
            return 1;
        }
        if (blocks * kBlockFrames < wholeSeconds * kSampleRate) {
            std::fprintf(stderr, "less than %.0f s of the tone\n", wholeSeconds);
            return 1;
        }
    }
    return 0;
}
