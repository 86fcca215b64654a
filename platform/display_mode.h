// The display mode of the screen the program runs on.
#pragma once

#include <cstdint>

struct ScreenSize {
    uint16_t Width = 0;
    uint16_t Height = 0;
};

// Asks the system to switch the display to Width x Height (on X11 the server named by DISPLAY,
// like `xrandr -s`).
// Not stored anywhere; a size the server does not offer, or no server, changes nothing.
// Neither call waits on the server for more than about a second and a half: one that does not
// answer counts as no server.
void SetScreenResolution(uint16_t Width, uint16_t Height);

// The display's current size; zeros when there is no display to ask.
ScreenSize CurrentScreenResolution();
