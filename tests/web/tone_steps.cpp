// Follows a recording of the web edition's tone (s16le, 2 channels, 44100 Hz) against
// FillToneBlock, sample for sample, through steps of frequency and amplitude given in order:
// block after block is the generator's block at the current step, or the first block of the
// next one; the last block may be cut short where the generator was switched off. Silence may
// stand only before and after the tone.
//   tone_steps RECORDING FREQUENCY:AMPLITUDE [FREQUENCY:AMPLITUDE...]
// Prints one line "start S end E blocks B1 B2 ... gaps G": the tone's first frame, the frame
// after its last, the whole blocks at each step, the silent frames inside the tone. Exit
// status 0 when the recording is all explained, 1 otherwise (with the reason).
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tone_recording.h"

using namespace test_support;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tone_steps RECORDING FREQUENCY:AMPLITUDE...\n");
        return 2;
    }
    struct Step {
        int32_t frequency;
        int32_t amplitude;
    };
    std::vector<Step> steps;
    for (int i = 2; i < argc; ++i) {
        Step step{};
        if (std::sscanf(argv[i], "%d:%d", &step.frequency, &step.amplitude) != 2) {
            std::fprintf(stderr, "not FREQUENCY:AMPLITUDE: %s\n", argv[i]);
            return 2;
        }
        steps.push_back(step);
    }
    const Frames rec = ReadRecording(argv[1]);
    const size_t start = ToneStart(rec);
    if (start == rec.size()) {
        std::fprintf(stderr, "the recording is silent (%zu frames)\n", rec.size());
        return 1;
    }

    std::vector<long> blocks(steps.size(), 0);
    size_t current = 0;
    size_t at = start;
    size_t end = start;
    size_t gaps = 0;
    double time = 0.0;
    for (;;) {
        const size_t blockStart = at;
        const size_t gapsBefore = gaps;
        double next = time;
        size_t matched = 0;
        size_t last = 0;
        const Step& step = steps[current];
        Outcome outcome = FollowBlock(rec, at, GeneratorBlock(step.frequency, step.amplitude, next),
                                      gaps, matched, last);
        if (outcome == Outcome::Differs && current + 1 < steps.size() && blocks[current] > 0) {
            at = blockStart;
            gaps = gapsBefore;
            next = time;
            const Step& following = steps[current + 1];
            outcome =
                FollowBlock(rec, at, GeneratorBlock(following.frequency, following.amplitude, next),
                            gaps, matched, last);
            if (outcome != Outcome::Differs)
                ++current;
        }
        if (matched > 0)
            end = last + 1;
        if (outcome == Outcome::Differs) {
            std::fprintf(stderr,
                         "frame %zu is neither the tone of step %zu (%d Hz, amplitude %d), nor "
                         "of the next, nor silence; %zu frames of its block matched\n",
                         at, current + 1, steps[current].frequency, steps[current].amplitude,
                         matched);
            return 1;
        }
        if (outcome == Outcome::RecordingEnds) {
            // Silence to the end: the stretch after the last frame found is not a gap.
            break;
        }
        ++blocks[current];
        time = next;
    }
    // The silent frames found after the tone's last frame were counted as gaps only if a frame
    // of the tone came after them, which none did.
    std::printf("start %zu end %zu blocks", start, end);
    for (long b : blocks)
        std::printf(" %ld", b);
    std::printf(" gaps %zu\n", gaps);
    return 0;
}
