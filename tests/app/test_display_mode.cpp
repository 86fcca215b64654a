// The display-mode requests against a real X server (run inside scripts/with-xorg, whose screen
// offers 1280x1024 and 1024x768).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/display_mode.h"

namespace {

std::string Now() {
    const ScreenSize size = CurrentScreenResolution();
    return std::to_string(size.Width) + "x" + std::to_string(size.Height);
}

TEST(DisplayMode, SwitchesBetweenTheOfferedSizes) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    SetScreenResolution(1280, 1024);
    ASSERT_EQ(Now(), "1280x1024");
    const struct {
        uint16_t Width, Height;
        const char* After;
    } steps[] = {
        {1024, 768, "1024x768"}, {1024, 768, "1024x768"},  // again: nothing changes
        {1111, 777, "1024x768"},                           // not offered: silently left as it is
        {0, 0, "1024x768"},      {1280, 1024, "1280x1024"}, {65535, 65535, "1280x1024"},
    };
    for (const auto& step : steps) {
        SetScreenResolution(step.Width, step.Height);
        EXPECT_EQ(Now(), step.After) << step.Width << "x" << step.Height;
    }
}

TEST(DisplayMode, WithoutAServerNothingHappens) {
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", ":987", 1);
    SetScreenResolution(1024, 768);
    const ScreenSize size = CurrentScreenResolution();
    EXPECT_EQ(size.Width, 0);
    EXPECT_EQ(size.Height, 0);
    setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(Now(), "1280x1024");
}

}  // namespace
