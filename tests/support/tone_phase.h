// For a recording that a sound server resampled (a 44.1 kHz stream played into a 48 kHz graph
// and recorded back at 44.1 kHz), where the samples are no longer the generator's: the phase of
// its tone over windows that hold whole periods, which stays where it is while no frame is lost
// or added. One frame lost turns a 400 Hz tone's phase by 3.3 degrees, a block by 209 degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

namespace test_support {

class PhaseFollower {
  public:
    // frequency: the tone's, in Hz, whose periods fill `window` frames at 44100 Hz exactly (400 Hz
    // in 441 frames). The tone's amplitude is one of low..high (the window's level, or twice it).
    PhaseFollower(double frequency, long window, double low, double high)
        : window_(window), low_(low), high_(high) {
        for (long n = 0; n < window; ++n)
            turns_.push_back(std::polar(1.0, -2 * M_PI * frequency * n / 44100.0));
    }

    // The next recorded frames, interleaved; the left channel is followed.
    void Feed(const int16_t* stereo, long frames) {
        for (long i = 0; i < frames; ++i) {
            sum_ += static_cast<double>(stereo[2 * i]) * turns_[inWindow_];
            if (++inWindow_ == window_)
                EndWindow();
        }
    }

    // Windows of the tone, from its first at full level to its last, and the faults among them.
    long ToneWindows() const { return toneWindows_; }
    double ToneSeconds() const { return toneWindows_ * window_ / 44100.0; }
    // The largest turn of the phase from one window to the next, in degrees.
    double LargestTurnDegrees() const { return largestTurn_ * 180 / M_PI; }
    // Windows inside the tone whose level was not the tone's (a gap, a part of silence).
    long WrongLevelWindows() const { return wrongLevel_; }

  private:
    // The level of a sine of amplitude a over whole periods: |sum| = a * window / 2.
    void EndWindow() {
        const double amplitude = 2 * std::abs(sum_) / static_cast<double>(window_);
        const double phase = std::arg(sum_);
        sum_ = 0;
        inWindow_ = 0;
        const bool tone = amplitude >= 0.97 * low_ && amplitude <= 1.03 * high_;
        if (!tone) {
            // Before the tone, after it, or a fault inside it: told apart once the tone is over.
            if (toneWindows_ > 0)
                ++offSinceTone_;
            return;
        }
        if (toneWindows_ > 0) {
            wrongLevel_ += offSinceTone_;
            // A turn counts once the windows on both sides of it are the tone's through, that is
            // neither the tone's first window nor its last, which may hold some silence.
            if (offSinceTone_ == 0 && pendingTurn_ >= 0)
                largestTurn_ = std::max(largestTurn_, pendingTurn_);
            pendingTurn_ = toneWindows_ > 1 && offSinceTone_ == 0
                               ? std::fabs(std::remainder(phase - lastPhase_, 2 * M_PI))
                               : -1;
        }
        offSinceTone_ = 0;
        lastPhase_ = phase;
        ++toneWindows_;
    }

    const long window_;
    const double low_, high_;
    std::vector<std::complex<double>> turns_;
    std::complex<double> sum_{0, 0};
    long inWindow_ = 0;
    long toneWindows_ = 0;
    long offSinceTone_ = 0;
    long wrongLevel_ = 0;
    double lastPhase_ = 0;
    double largestTurn_ = 0;
    double pendingTurn_ = -1;
};

}  // namespace test_support
