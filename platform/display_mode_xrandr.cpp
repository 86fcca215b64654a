#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <chrono>
#include <cstdlib>

#include "platform/display_mode.h"
#include "platform/display_mode_call.h"
#include "platform/display_mode_xlib.h"

namespace {

bool HasRandr(Display* display) {
    int event_base = 0;
    int error_base = 0;
    return XRRQueryExtension(display, &event_base, &error_base) != 0;
}

// One connection for one call, opened and closed on the calling thread.
class XConnection {
  public:
    explicit XConnection(const std::string& name) : Dpy(OpenXConnection(name)) {}
    ~XConnection() {
        if (Dpy != nullptr) {
            XCloseDisplay(Dpy);
        }
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    Display* get() const { return Dpy; }

  private:
    Display* Dpy;
};

}  // namespace

std::string DisplayName() {
    const char* name = std::getenv("DISPLAY");
    return name != nullptr ? name : "";
}

Display* OpenXConnection(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    return OpenOneAtATime([&name] { return XOpenDisplay(name.c_str()); },
                          static_cast<Display*>(nullptr), kXCallBound);
}

ScreenSize XCurrentScreenSize(Display* display) {
    if (!HasRandr(display)) {
        return {};
    }
    ScreenSize result;
    const Window root = DefaultRootWindow(display);
    if (XRRScreenConfiguration* config = XRRGetScreenInfo(display, root)) {
        int count = 0;
        const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
        Rotation rotation = 0;
        const SizeID current = XRRConfigCurrentConfiguration(config, &rotation);
        if (current < count) {
            result.Width = static_cast<uint16_t>(sizes[current].width);
            result.Height = static_cast<uint16_t>(sizes[current].height);
        }
        XRRFreeScreenConfigInfo(config);
    }
    return result;
}

void XSetScreenSize(Display* display, uint16_t Width, uint16_t Height) {
    if (!HasRandr(display)) {
        return;
    }
    const XErrorsIgnored quiet;
    const Window root = DefaultRootWindow(display);
    if (XRRScreenConfiguration* config = XRRGetScreenInfo(display, root)) {
        int count = 0;
        const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
        for (int i = 0; i < count; ++i) {
            if (sizes[i].width == Width && sizes[i].height == Height) {
                Rotation rotation = 0;
                XRRConfigCurrentConfiguration(config, &rotation);
                XRRSetScreenConfig(display, config, root, i, rotation, CurrentTime);
                break;
            }
        }
        XRRFreeScreenConfigInfo(config);
    }
    XSync(display, False);
}

void SetScreenResolution(uint16_t Width, uint16_t Height) {
    CallWithBound(
        [name = DisplayName(), Width, Height]() -> uint64_t {
            XConnection connection(name);
            if (connection.get() != nullptr) {
                XSetScreenSize(connection.get(), Width, Height);
            }
            return 0;
        },
        kXCallBound);
}

ScreenSize CurrentScreenResolution() {
    const auto answer = CallWithBound(
        [name = DisplayName()]() -> uint64_t {
            XConnection connection(name);
            return connection.get() != nullptr ? PackSize(XCurrentScreenSize(connection.get())) : 0;
        },
        kXCallBound);
    return answer ? UnpackSize(*answer) : ScreenSize{};
}
