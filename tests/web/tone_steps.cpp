// Follows a recording of the web edition's tone (s16le, 2 channels, 44100 Hz) against
// FillToneBlock, sample for sample, through steps of frequency and amplitude given in order:
// block after block is the generator's block at the current step, or the first block of the
// next one; the last block may be cut short where the generator was switched off. Silence may
// stand only before and after the tone.
//   tone_steps RECORDING FREQUENCY:AMPLITUDE [FREQUENCY:AMPLITUDE...]
// The recorder may miss the first frames of the stream; the tone is then found by its first
// sound. Prints one line "start S lost L end E blocks B1 B2 ... gaps G": the tone's first frame
// (where it would be, had none been missed), the frames missed, the frame after its last, the
// whole blocks at each step, the silent frames inside the tone. Exit status 0 when the
// recording is all explained, 1 otherwise (with the reason).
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
    std::vector<ToneStep> steps;
    for (int i = 2; i < argc; ++i) {
        ToneStep step{};
        if (std::sscanf(argv[i], "%d:%d", &step.frequency, &step.amplitude) != 2) {
            std::fprintf(stderr, "not FREQUENCY:AMPLITUDE: %s\n", argv[i]);
            return 2;
        }
        steps.push_back(step);
    }
    const Frames rec = ReadRecording(argv[1]);
    const FollowedTone tone = FollowStepsLostStart(rec, steps);
    if (tone.start == rec.size()) {
        std::fprintf(stderr, "the recording is silent (%zu frames)\n", rec.size());
        return 1;
    }
    if (!tone.explained) {
        const ToneStep& step = steps[tone.failedStep];
        std::fprintf(stderr,
                     "frame %zu is neither the tone of step %zu (%d Hz, amplitude %d), nor of the "
                     "next, nor silence; %zu frames of its block matched\n",
                     tone.failedAt, tone.failedStep + 1, step.frequency, step.amplitude,
                     tone.matched);
        return 1;
    }
    std::printf("start %zu lost %zu end %zu blocks", tone.start, tone.lost, tone.end);
    for (long b : tone.blocks)
        std::printf(" %ld", b);
    std::printf(" gaps %zu\n", tone.gaps);
    return 0;
}
