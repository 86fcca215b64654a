#include "platform/display_mode.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

// Quiet X errors: a refused mode is not reported.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*event*/) {
    return 0;
}

class XConnection {
  public:
    XConnection() : Dpy(XOpenDisplay(nullptr)) {}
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

bool HasRandr(Display* display) {
    int event_base = 0;
    int error_base = 0;
    return XRRQueryExtension(display, &event_base, &error_base) != 0;
}

}  // namespace

void SetScreenResolution(uint16_t Width, uint16_t Height) {
    XConnection connection;
    Display* display = connection.get();
    if (display == nullptr || !HasRandr(display)) {
        return;
    }
    XErrorHandler previous = XSetErrorHandler(IgnoreXError);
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
    XSetErrorHandler(previous);
}

ScreenSize CurrentScreenResolution() {
    XConnection connection;
    Display* display = connection.get();
    if (display == nullptr || !HasRandr(display)) {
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
