// A Windows desktop always has a display to open a window on.
#include "platform/display_mode_probe.h"

bool DisplayToOpen(const std::string& /*platform*/, PlatformPluginPresent /*present*/,
                   std::string& /*why*/) {
    return true;
}

std::vector<std::string> PlatformOrder(const std::string& /*platform*/) {
    return {"windows"};
}

bool XDisplayAnswers() {
    return false;
}

bool WaylandDisplayListens() {
    return false;
}
