// Where the program cannot change the display mode (a browser): requests change nothing, and
// there is no display size to ask.
#include "platform/display_mode.h"

void SetScreenResolution(uint16_t /*Width*/, uint16_t /*Height*/) {}

ScreenSize CurrentScreenResolution() {
    return ScreenSize{};
}
