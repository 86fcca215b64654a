// Whether there is a display to open a window on at all, asked before the toolkit tries: on X11
// and Wayland it aborts where there is none, and waits without end on a server that does not
// answer. The displays are asked in the toolkit's own order, so that a Wayland session is not
// made to start its X server for a program that will never use it.
#pragma once

#include <string>
#include <vector>

// Whether the toolkit has a platform plugin of this name ("wayland", "xcb", ...).
using PlatformPluginPresent = bool (*)(const std::string& name);

// `platform` is the toolkit's choice from QT_QPA_PLATFORM, empty for its own. True when the
// toolkit will find a display: the first platform in its order whose plugin is there and whose
// display answers (a platform that needs neither X11 nor Wayland is left to the toolkit). False
// when none will do; then `why` says so in one line (no newline).
bool DisplayToOpen(const std::string& platform, PlatformPluginPresent present, std::string& why);

// The platforms the toolkit tries, in its order, lower-case and without their arguments:
// QT_QPA_PLATFORM's list when given; otherwise Wayland first where the session is one
// (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland), then X11.
std::vector<std::string> PlatformOrder(const std::string& platform);

// The X server DISPLAY names accepts a connection and answers it within about two seconds.
bool XDisplayAnswers();

// A Wayland compositor listens on the socket WAYLAND_DISPLAY names (wayland-0 when unset; within
// XDG_RUNTIME_DIR unless it is a full path).
bool WaylandDisplayListens();
