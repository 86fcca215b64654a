// Whether there is a display to open a window on at all, asked before the toolkit tries: it
// aborts where there is none, and waits without end on a server that does not answer.
#pragma once

// The X server DISPLAY names accepts a connection and answers it within about two seconds.
bool XDisplayAnswers();

// A Wayland compositor listens on the socket WAYLAND_DISPLAY names (within XDG_RUNTIME_DIR
// unless it is a full path).
bool WaylandDisplayListens();
