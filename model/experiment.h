// The state of the simulated bench and the interference rule.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct ExperimentStateT {
    int32_t GeneratorOn = 0;
    int32_t Frequency = 400;
    int32_t Level = 1000;
    int32_t WaveLengthCm = 83;
    int32_t Dragging = 0;
};

// One set for the program's lifetime; only the window thread touches it.
extern ExperimentStateT ExperimentState;

struct FrequencyRow {
    int32_t Frequency;
    int32_t WaveLengthCm;
};
inline constexpr std::array<FrequencyRow, 4> FrequencyTable{
    {{400, 83}, {600, 55}, {800, 41}, {1000, 33}}};
inline constexpr std::array<int32_t, 4> LevelTable{1000, 2000, 3000, 4000};

// Bench geometry, in bench pixels (one pixel is one centimetre).
inline constexpr int32_t LeftSourceX = 83;
inline constexpr int32_t RightSourceX = 891;
inline constexpr int32_t TrackDepthCm = 245;
inline constexpr int32_t MicLeftMin = 100;
inline constexpr int32_t MicLeftMax = 809;

struct InterferenceReading {
    int32_t LeftPathCm;
    int32_t RightPathCm;
    int32_t PathDifferenceCm;
    std::optional<int32_t> MaximumNumber;  // empty: the microphone stands at no maximum
    int32_t ChannelAmplitude;
};

InterferenceReading EvaluateInterference(int32_t MicLeft, int32_t WaveLengthCm, int32_t Level);
