#include "model/experiment.h"

#include <cmath>
#include <cstdlib>

ExperimentStateT ExperimentState;

namespace {

constexpr int32_t kTrackDepthSquared = TrackDepthCm * TrackDepthCm;  // 60025

int32_t PathLength(int32_t dx) {
    // The root of a whole number never lies on a half, so rounding mode does not matter here;
    // lround keeps the value in the 32-bit range the rule uses.
    return static_cast<int32_t>(
        std::lround(std::sqrt(static_cast<double>(dx * dx + kTrackDepthSquared))));
}

}  // namespace

InterferenceReading EvaluateInterference(int32_t MicLeft, int32_t WaveLengthCm, int32_t Level) {
    InterferenceReading r{};
    r.LeftPathCm = PathLength(MicLeft - LeftSourceX);
    r.RightPathCm = PathLength(RightSourceX - MicLeft);
    r.PathDifferenceCm = std::abs(r.LeftPathCm - r.RightPathCm);

    // One-sided test: a difference a little above a whole number of wavelengths counts, one a
    // little below does not.
    const double q = static_cast<double>(r.PathDifferenceCm) / static_cast<double>(WaveLengthCm);
    const double fraction = q - std::trunc(q);
    if (fraction < 0.1) {
        r.MaximumNumber = r.PathDifferenceCm / WaveLengthCm;
        r.ChannelAmplitude = Level + Level;
    } else {
        r.ChannelAmplitude = Level;
    }
    return r;
}
