// The floating-point environment the tone synthesis is written for.
#pragma once

// Sets the calling thread to round to nearest, ties to even, with the x87 unit (where there is
// one) at its full 64-bit significand. The generator thread calls it before it makes a block.
void UseSynthesisFloatingPoint();
