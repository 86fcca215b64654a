// The mode requests on an X connection of the caller's, for the display-mode layer's own use.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "platform/display_mode.h"

// The size the screen shows now; zeros without RandR.
ScreenSize XCurrentScreenSize(Display* display);

// Switches to an offered size; another size, or no RandR, changes nothing.
void XSetScreenSize(Display* display, uint16_t Width, uint16_t Height);

// The X display DISPLAY names, read on the caller's thread; empty when unset.
std::string DisplayName();

// Packs a size into the answer of a bounded call, and back.
inline uint64_t PackSize(ScreenSize size) {
    return (uint64_t{size.Width} << 16) | size.Height;
}
inline ScreenSize UnpackSize(uint64_t word) {
    return {static_cast<uint16_t>(word >> 16), static_cast<uint16_t>(word)};
}
