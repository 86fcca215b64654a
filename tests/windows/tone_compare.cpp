// Checks a recording of the generator (s16le, 2 channels, 44100 Hz) against FillToneBlock, sample
// for sample: block after block is the generator's block at the first frequency, then, where a
// second is given, at the second; the last may be cut short where the generator was switched
// off. Apart from the generator's samples, in their order, the recording holds only silence
// before and after the tone; without --whole also silence inside it, where the sound server ran
// dry for a moment, as long as no frame of the tone is lost.
//   tone_compare [--whole SECONDS] RECORDING AMPLITUDE FREQUENCY [SECOND_FREQUENCY]
// --whole: no gap at all, and at least SECONDS of the tone. Prints what it found; exit status 0
// when the recording is all explained and holds at least 5 blocks at each frequency.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "audio/tone.h"
#include "tests/support/tone_follower.h"

namespace {

std::vector<int16_t> Read(const char* path) {
    std::vector<int16_t> data;
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return data;
    int16_t buffer[8192];
    size_t n = 0;
    while ((n = std::fread(buffer, sizeof buffer[0], 8192, file)) > 0)
        data.insert(data.end(), buffer, buffer + n);
    std::fclose(file);
    return data;
}

}  // namespace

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
    const std::vector<int16_t> rec = Read(argv[1]);
    const int32_t amplitude = std::atoi(argv[2]);
    const int32_t frequencies[2] = {std::atoi(argv[3]), argc > 4 ? std::atoi(argv[4]) : 0};
    const int count = frequencies[1] != 0 ? 2 : 1;

    test_support::StreamTones tones;
    for (int i = 0; i < count; ++i) {
        tones.left.push_back({wfSine, frequencies[i], amplitude});
        tones.right.push_back({wfSine, frequencies[i], amplitude});
    }
    test_support::ToneFollower follower(tones);
    const long frames = static_cast<long>(rec.size() / 2);
    follower.Feed(rec.data(), frames);
    follower.Finish();
    if (!follower.Found()) {
        std::fprintf(stderr, "the recording's first sound is not the tone's start (%ld frames)\n",
                     frames);
        return 1;
    }
    long silentWithin = 0;
    bool lost = false;
    for (const auto& fault : follower.Faults()) {
        std::fprintf(stderr,
                     "at frame %ld of the recording, the tone's frame %ld: %ld silent frames, then "
                     "%ld frames lost\n",
                     fault.recordingFrame, fault.streamFrame, fault.silentFrames, fault.framesLost);
        silentWithin += fault.silentFrames;
        lost = lost || fault.framesLost != 0 || fault.silentFrames == 0;
    }
    std::printf("blocks: %ld at %d Hz", follower.BlocksWith(0, 0), frequencies[0]);
    if (count == 2)
        std::printf(", %ld at %d Hz", follower.BlocksWith(0, 1), frequencies[1]);
    std::printf(
        "; from frame %ld of %ld, its first %ld frames missing; silent frames within: %ld; "
        "%.2f s of the tone\n",
        follower.FoundAt(), frames, follower.MissingAtStart(), silentWithin,
        follower.FramesFollowed() / 44100.0);
    if (lost) {
        std::fprintf(stderr, "frames of the tone are lost or wrong\n");
        return 1;
    }
    if (wholeSeconds >= 0 && !follower.Faults().empty()) {
        std::fprintf(stderr, "the tone has gaps\n");
        return 1;
    }
    if (wholeSeconds >= 0 && follower.FramesFollowed() < wholeSeconds * 44100) {
        std::fprintf(stderr, "less than %.0f s of the tone\n", wholeSeconds);
        return 1;
    }
    if (wholeSeconds >= 0 && !follower.Ended()) {
        std::fprintf(stderr, "the recording ends inside the tone\n");
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        if (follower.BlocksWith(0, i) < 5) {
            std::fprintf(stderr, "too few blocks\n");
            return 1;
        }
    }
    return 0;
}
