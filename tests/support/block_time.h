// The time this machine takes to make one generator block: what a bound on stopping the sound
// allows beyond the block that is playing.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "audio/tone.h"

namespace test_support {

// The longest of ten, in seconds.
inline double MakeBlockSeconds() {
    using Clock = std::chrono::steady_clock;
    std::vector<int16_t> left(kBlockFrames), right(kBlockFrames), stereo(kStereoBlockWords);
    double worst = 0;
    double time = 0;
    for (int i = 0; i < 10; ++i) {
        const auto start = Clock::now();
        FillToneBlock(left.data(), wfSine, 1000, 8000, kStereoBlockWords, time);
        FillToneBlock(right.data(), wfSine, 1000, 8000, kStereoBlockWords, time);
        InterleaveChannels(stereo.data(), left.data(), right.data(), kStereoBlockWords);
        worst = std::max(worst, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return worst;
}

}  // namespace test_support
