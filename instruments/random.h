// The pseudo-random sequence behind the level meter's shades; seeded from the clock at start
// and by the title screen button.
#pragma once

#include <cstdint>

// Seeds from the low 32 bits of the monotonic clock in nanoseconds.
void Randomize();
// Seeds with a given value (tests).
void RandSeed(uint32_t seed);
// A whole number from 0 to n - 1; 0 when n <= 0.
int32_t Random(int32_t n);
