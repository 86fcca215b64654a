// The display mode of the X server the program runs on.
#pragma once

#include <cstdint>

struct ScreenSize {
    uint16_t Width = 0;
    uint16_t Height = 0;
};

// Asks the X server named by DISPLAY for the screen size Width x Height, like `xrandr -s`.
// Not stored anywhere; a size the server does not offer, or no server, changes nothing.
void SetScreenResolution(uint16_t Width, uint16_t Height);

// The X server's current screen size; zeros when there is no server or no XRandR.
ScreenSize CurrentScreenResolution();
