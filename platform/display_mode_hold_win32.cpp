// Windows keeps no record of the mode to give back: the window's own restore does it.
#include "platform/display_mode_hold.h"

struct DisplayModeHold::State {};

DisplayModeHold::DisplayModeHold(ScreenSize /*Ours*/) {}

DisplayModeHold::~DisplayModeHold() = default;

bool DisplayModeHold::Holding() const {
    return false;
}

ScreenSize DisplayModeHold::SizeToGiveBack() const {
    return {};
}

void DisplayModeHold::Leave() {}
