#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/display_mode_call.h"
#include "platform/display_mode_probe.h"

bool XDisplayAnswers() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        return false;
    }
    // xcb rather than Xlib: it keeps no process-wide state and never ends the process itself.
    const auto answer = CallWithBound(
        [name = std::string(display)]() -> uint64_t {
            return OpenOneAtATime(
                [&name]() -> uint64_t {
                    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
                    const bool ok = xcb_connection_has_error(connection) == 0;
                    xcb_disconnect(connection);
                    return ok ? 1 : 0;
                },
                uint64_t{0}, std::chrono::milliseconds(2000));
        },
        std::chrono::milliseconds(2000));
    return answer.value_or(0) == 1;
}

bool WaylandDisplayListens() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (display == nullptr || *display == '\0') {
        return false;
    }
    std::string path = display;
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime == nullptr || *runtime == '\0') {
            return false;
        }
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // A local socket's connect does not wait on the compositor; non-blocking all the same.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

bool DisplayToOpen(const std::string& platform, std::string& why) {
    // A platform that needs neither (offscreen, vnc) is left to the toolkit.
    const bool x11 = platform.empty() || platform.find("xcb") != std::string::npos;
    const bool wayland = platform.empty() || platform.find("wayland") != std::string::npos;
    if (!x11 && !wayland) {
        return true;
    }
    if ((x11 && XDisplayAnswers()) || (wayland && WaylandDisplayListens())) {
        return true;
    }
    const char* display = std::getenv("DISPLAY");
    why = "there is no X11 or Wayland display to open ";
    if (display == nullptr || *display == '\0') {
        why += "(DISPLAY is not set).";
    } else {
        why += "(the X server at DISPLAY=" + std::string(display) + " does not answer).";
    }
    return false;
}
