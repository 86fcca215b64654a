// The mode requests on an X connection of the caller's, for the display-mode layer's own use.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <string>

#include "platform/display_mode.h"

// A healthy server answers within milliseconds; one that does not is taken as no display.
inline constexpr std::chrono::milliseconds kXCallBound(1500);

// The size the screen shows now; zeros without RandR.
ScreenSize XCurrentScreenSize(Display* display);

// Xwayland: its modes are only emulated for its own clients, and a request for one answers
// Success and changes nothing on the screen. Known by its extension, or by its outputs' names.
bool XIsXwayland(Display* display);

// Switches to an offered size; another size, no RandR, or Xwayland, changes nothing (and on
// Xwayland nothing is asked).
void XSetScreenSize(Display* display, uint16_t Width, uint16_t Height);

// The X display DISPLAY names, read on the caller's thread; empty when unset.
std::string DisplayName();

// Opens a connection to `name` on the calling thread, one connection at a time; null for an
// empty name, a refused connection or a lock that did not come within kXCallBound.
Display* OpenXConnection(const std::string& name);

// While it lives, X errors on every connection of the process are dropped: a refused mode or a
// window that has just gone is not reported, nor does it end the process.
class XErrorsIgnored {
  public:
    XErrorsIgnored() : Previous(XSetErrorHandler(Ignore)) {}
    ~XErrorsIgnored() { XSetErrorHandler(Previous); }
    XErrorsIgnored(const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;

  private:
    static int Ignore(Display* /*display*/, XErrorEvent* /*event*/) { return 0; }
    XErrorHandler Previous;
};

// Packs a size into the answer of a bounded call, and back.
inline uint64_t PackSize(ScreenSize size) {
    return (uint64_t{size.Width} << 16) | size.Height;
}
inline ScreenSize UnpackSize(uint64_t word) {
    return {static_cast<uint16_t>(word >> 16), static_cast<uint16_t>(word)};
}
