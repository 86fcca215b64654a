#include "instruments/random.h"

#include <time.h>

namespace {

// A 32-bit linear congruential sequence; the high bits of the state pick the number, so short
// cycles of the low bits never show.
uint32_t State = 0;

uint32_t Next() {
    State = State * 1664525u + 1013904223u;
    return State;
}

}  // namespace

void Randomize() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ns =
        static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
    State = static_cast<uint32_t>(ns);
}

void RandSeed(uint32_t seed) {
    State = seed;
}

int32_t Random(int32_t n) {
    if (n <= 0)
        return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(Next()) * static_cast<uint32_t>(n)) >> 32);
}
