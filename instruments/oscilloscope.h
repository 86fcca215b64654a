// The oscilloscope trace on the generator's left screen.
#pragma once

#include <QImage>
#include <cstdint>

// Fills the whole image with the screen colour and, while the generator is on, draws the lime
// sine trace of the frequency from (0, 55) to x = width - 2, two pixels wide, without smoothing.
void DrawOscilloscope(QImage& screen, int32_t generatorOn, int32_t frequency);

// The y of the trace at column i (1 .. width - 2): 55 + round(25 * sin(frequency / 4000 * i)),
// halves to even.
int32_t OscilloscopeTraceY(int32_t frequency, int32_t i);
