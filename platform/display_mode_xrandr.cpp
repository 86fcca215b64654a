/*
 * Reads and changes the X screen's size through RandR. The two public calls, SetScreenResolution
 * and CurrentScreenResolution, take DISPLAY's value on the caller's thread, then open a
 * connection, do their work and close it inside a call bounded by kXCallBound. A size travels back
 * from there packed into one integer. The functions that take a Display leave it open for its
 * owner, so a longer-lived connection can use them too.
 */
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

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
    // The connection may be null, so get() must be tested before use.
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

bool XIsXwayland(Display* display) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    if (XQueryExtension(display, "XWAYLAND", &opcode, &event, &error) != 0) {
        return true;
    }
    // Before the extension (Xwayland 23), only its outputs' names tell.
    int major = 0;
    int minor = 0;
    // XRRGetScreenResourcesCurrent needs RandR 1.3: a server that offers 1.2 is answered false
    // here, before the request is made.
    if (!HasRandr(display) || XRRQueryVersion(display, &major, &minor) == 0 ||
        (major == 1 && minor < 3)) {
        return false;
    }
    bool xwayland = false;
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    for (int i = 0; resources != nullptr && i < resources->noutput && !xwayland; ++i) {
        if (XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[i])) {
            // Only the first 8 characters count, so a numbered name such as XWAYLAND0 matches.
            xwayland = std::strncmp(output->name, "XWAYLAND", 8) == 0;
            XRRFreeOutputInfo(output);
        }
    }
    if (resources != nullptr) {
        XRRFreeScreenResources(resources);
    }
    return xwayland;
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
        // An index outside the list leaves the result at zeros. The sizes belong to config, so
        // they are copied out before it is freed.
        if (current < count) {
            result.Width = static_cast<uint16_t>(sizes[current].width);
            result.Height = static_cast<uint16_t>(sizes[current].height);
        }
        XRRFreeScreenConfigInfo(config);
    }
    return result;
}

void XSetScreenSize(Display* display, uint16_t Width, uint16_t Height) {
    if (!HasRandr(display) || XIsXwayland(display)) {
        return;
    }
    const XErrorsIgnored quiet;
    const Window root = DefaultRootWindow(display);
    if (XRRScreenConfiguration* config = XRRGetScreenInfo(display, root)) {
        int count = 0;
        const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
        for (int i = 0; i < count; ++i) {
            if (sizes[i].width == Width && sizes[i].height == Height) {
                // The present rotation is read and passed back, so that the request changes the
                // size alone.
                Rotation rotation = 0;
                XRRConfigCurrentConfiguration(config, &rotation);
                XRRSetScreenConfig(display, config, root, i, rotation, CurrentTime);
                break;
            }
        }
        XRRFreeScreenConfigInfo(config);
    }
    // Errors arrive asynchronously. This round trip brings in those still on their way while quiet
    // is alive; later they would reach the previous handler, and Xlib's default one ends the
    // process.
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
            // 1920x1080 travels as 1920 * 65536 + 1080 = 125830200. A failed connection gives 0,
            // which unpacks to the same zero size as no answer in time.
            return connection.get() != nullptr ? PackSize(XCurrentScreenSize(connection.get())) : 0;
        },
        kXCallBound);
    return answer ? UnpackSize(*answer) : ScreenSize{};
}
