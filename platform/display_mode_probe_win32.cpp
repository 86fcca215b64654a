// A Windows desktop always has a display to open a window on.
#include "platform/display_mode_probe.h"

bool DisplayToOpen(const std::string& /*platform*/, std::string& /*why*/) {
    return true;
}

bool XDisplayAnswers() {
    return false;
}

bool WaylandDisplayListens() {
    return false;
}
