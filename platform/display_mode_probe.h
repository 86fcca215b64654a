// Whether there is a display to open a window on at all, asked before the toolkit tries: on X11
// and Wayland it aborts where there is none, and waits without end on a server that does not
// answer.
#pragma once

#include <string>

// `platform` is the toolkit's choice from QT_QPA_PLATFORM, empty for its own. False when there is
// no display for it; then `why` says so in one line (no newline).
bool DisplayToOpen(const std::string& platform, std::string& why);

// The X server DISPLAY names accepts a connection and answers it within about two seconds.
bool XDisplayAnswers();

// A Wayland compositor listens on the socket WAYLAND_DISPLAY names (within XDG_RUNTIME_DIR
// unless it is a full path).
bool WaylandDisplayListens();
