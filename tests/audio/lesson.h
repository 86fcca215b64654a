// A lesson at the bench, for the long sound tests and the soak: the student drags the microphone
// every few seconds, and each move sets both channels' amplitude as the window's microphone
// reading does (twice the level at an interference maximum, the level elsewhere).
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "audio/tone.h"
#include "model/experiment.h"

namespace gen_test {

class Student {
  public:
    // A drag of a second every `pause`, a move each 16 ms, 7 cm a move, turning at the ends.
    Student(int32_t level, int32_t waveLengthCm,
            std::chrono::milliseconds pause = std::chrono::seconds(3))
        : level_(level), waveLength_(waveLengthCm), pause_(pause), thread_([this] { Run(); }) {}
    ~Student() {
        stop_.store(true, std::memory_order_relaxed);
        thread_.join();
    }
    Student(const Student&) = delete;
    Student& operator=(const Student&) = delete;

    int Moves() const { return moves_.load(std::memory_order_relaxed); }

  private:
    static constexpr auto kMoveEvery = std::chrono::milliseconds(16);
    static constexpr int kMovesPerDrag = 60;

    // Sleeps in steps short enough for the destructor's join; false once it is asked to stop.
    bool Sleep(std::chrono::milliseconds ms) {
        const auto end = std::chrono::steady_clock::now() + ms;
        while (std::chrono::steady_clock::now() < end) {
            if (stop_.load(std::memory_order_relaxed))
                return false;
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                kMoveEvery, end - std::chrono::steady_clock::now()));
        }
        return !stop_.load(std::memory_order_relaxed);
    }

    void Run() {
        int32_t mic = MicLeftMin;
        int32_t step = 7;
        while (Sleep(pause_)) {
            for (int i = 0; i < kMovesPerDrag && Sleep(kMoveEvery); ++i) {
                if (mic + step < MicLeftMin || mic + step > MicLeftMax)
                    step = -step;
                mic += step;
                const int32_t amplitude =
                    EvaluateInterference(mic, waveLength_, level_).ChannelAmplitude;
                LeftTone.setAmplitude(amplitude);
                RightTone.setAmplitude(amplitude);
                moves_.fetch_add(1, std::memory_order_relaxed);
            }
        }
    }

    const int32_t level_;
    const int32_t waveLength_;
    const std::chrono::milliseconds pause_;
    std::atomic<bool> stop_{false};
    std::atomic<int> moves_{0};
    std::thread thread_;
};

}  // namespace gen_test
