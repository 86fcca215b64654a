// The level meter on the generator's right screen.
#pragma once

#include <QImage>
#include <cstdint>

inline constexpr int32_t kLevelMeterWidth = 105;
inline constexpr int32_t kLevelMeterHeight = 97;

// Rows of bars the meter shows for an amplitude: round(amplitude / 500), halves to even.
int32_t LevelMeterRows(int32_t amplitude);

// A new 105 x 97 meter: the dark screen and, while the generator is on, one row of four bars per
// 500 of amplitude rising from y 92 in steps of 4, the colour drifting by Random(10) per row.
QImage MakeLevelMeter(int32_t generatorOn, int32_t amplitude);
