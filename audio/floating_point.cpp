#include "audio/floating_point.h"

#include <cfenv>

void UseSynthesisFloatingPoint() {
    // The default environment: round to nearest; on Linux the x87 unit at 64 bits.
    std::fesetenv(FE_DFL_ENV);
}
