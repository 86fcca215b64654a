#include <windows.h>

#include <cstring>

#include "platform/display_mode.h"

static_assert(sizeof(DEVMODEA) == 156, "the single-byte display-mode record");

void SetScreenResolution(uint16_t Width, uint16_t Height) {
    DEVMODEA mode;
    std::memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    // Only the size: depth and refresh rate stay the system's choice.
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = Width;
    mode.dmPelsHeight = Height;
    // Flags 0: for now only, the stored display settings stay as they are.
    ChangeDisplaySettingsA(&mode, 0);
}

ScreenSize CurrentScreenResolution() {
    DEVMODEA mode;
    std::memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode))
        return {};
    return ScreenSize{static_cast<uint16_t>(mode.dmPelsWidth),
                      static_cast<uint16_t>(mode.dmPelsHeight)};
}
