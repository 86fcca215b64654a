// Checks a recording of the generator (s16le, 2 channels, 44100 Hz) against FillToneBlock, sample
// for sample: from its first sound on, block after block is the generator's block at the first
// frequency, then, where a second is given, at the second, and after the last such block there is
// only silence.
//   tone_compare RECORDING AMPLITUDE FREQUENCY [SECOND_FREQUENCY]
// Prints the number of blocks found at each frequency; exit status 0 when the recording is all
// explained and holds at least 5 blocks at each frequency.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "audio/tone.h"

namespace {

using Frames = std::vector<int16_t>;  // interleaved left, right

Frames Read(const char* path) {
    Frames data;
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return data;
    int16_t buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, sizeof buffer[0], 4096, file)) > 0)
        data.insert(data.end(), buffer, buffer + n);
    std::fclose(file);
    data.resize(data.size() / 2 * 2);
    return data;
}

// The generator's stereo block: both channels the same tone from the same time.
Frames Block(int32_t frequency, int32_t amplitude, double& time) {
    int16_t left[kBlockFrames];
    int16_t right[kBlockFrames];
    double rightTime = time;
    FillToneBlock(left, wfSine, frequency, amplitude, kStereoBlockWords, time);
    FillToneBlock(right, wfSine, frequency, amplitude, kStereoBlockWords, rightTime);
    Frames stereo(kStereoBlockWords);
    InterleaveChannels(stereo.data(), left, right, kStereoBlockWords);
    return stereo;
}

// How many words of block, from its start, the recording holds at `at`.
size_t Prefix(const Frames& rec, size_t at, const Frames& block) {
    size_t n = 0;
    while (n < block.size() && at + n < rec.size() && rec[at + n] == block[n])
        ++n;
    return n;
}

bool Matches(const Frames& rec, size_t at, const Frames& block, size_t from = 0) {
    for (size_t i = from; i < block.size(); ++i) {
        if (at + i >= rec.size() || rec[at + i] != block[i])
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: tone_compare RECORDING AMPLITUDE FREQUENCY [SECOND]\n");
        return 2;
    }
    const Frames rec = Read(argv[1]);
    const int32_t amplitude = std::atoi(argv[2]);
    const int32_t first = std::atoi(argv[3]);
    const int32_t second = argc > 4 ? std::atoi(argv[4]) : 0;

    size_t sound = 0;
    while (sound < rec.size() && rec[sound] == 0)
        ++sound;
    if (sound == rec.size()) {
        std::fprintf(stderr, "the recording is silent (%zu frames)\n", rec.size() / 2);
        return 1;
    }
    // The tone starts at sine 0, so its first word is 0: the sound starts one frame in, or,
    // where the sound server lost the first frames, later in the first block.
    double time = 0.0;
    Frames block = Block(first, amplitude, time);
    size_t start = rec.size();
    const size_t frame = sound / 2 * 2;
    for (size_t skip = 0; skip < block.size() && start == rec.size(); skip += 2) {
        if (frame >= skip && Matches(rec, frame - skip, block, skip))
            start = frame - skip;
    }
    if (start == rec.size()) {
        std::fprintf(stderr, "the first block at %d Hz is not in the recording (sound at frame %zu)\n",
                     first, sound / 2);
        return 1;
    }
    // Block after block; the frequency changes once at most, at a block boundary. The last
    // block may be cut short where the generator was switched off while it played.
    int counts[2] = {0, 0};
    int current = 0;
    const int32_t frequencies[2] = {first, second};
    size_t at = start;
    size_t tail = 0;
    for (;;) {
        counts[current]++;
        at += block.size();
        if (at >= rec.size())
            break;
        double next = time;
        Frames candidate = Block(frequencies[current], amplitude, next);
        const size_t same = Prefix(rec, at, candidate);
        if (same < candidate.size() && current == 0 && second != 0) {
            double changedTime = time;
            Frames changed = Block(second, amplitude, changedTime);
            const size_t other = Prefix(rec, at, changed);
            if (other == changed.size()) {
                current = 1;
                time = changedTime;
                block = changed;
                continue;
            }
            tail = std::max(same, other);
            break;
        }
        if (same < candidate.size()) {
            tail = same;
            break;
        }
        time = next;
        block = candidate;
    }
    size_t rest = std::min(at + tail, rec.size());
    while (rest < rec.size() && rec[rest] == 0)
        ++rest;
    std::printf("blocks: %d at %d Hz", counts[0], first);
    if (second != 0)
        std::printf(", %d at %d Hz", counts[1], second);
    std::printf("; sound from frame %zu to %zu of %zu\n", start / 2, at / 2, rec.size() / 2);
    if (rest < rec.size()) {
        std::fprintf(stderr, "frame %zu is neither the generator's tone nor silence\n", rest / 2);
        return 1;
    }
    if (counts[0] < 5 || (second != 0 && counts[1] < 5)) {
        std::fprintf(stderr, "too few blocks\n");
        return 1;
    }
    return 0;
}
