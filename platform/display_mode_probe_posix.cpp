#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
    // As the Wayland client library finds its compositor.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    std::string path = display != nullptr ? display : "wayland-0";
    if (path.empty()) {
        return false;
    }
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

namespace {

bool Set(const char* name) {
    return std::getenv(name) != nullptr;
}

bool NonEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool IsWayland(const std::string& name) {
    return name.rfind("wayland", 0) == 0;
}

}  // namespace

std::vector<std::string> PlatformOrder(const std::string& platform) {
    std::vector<std::string> order;
    if (platform.empty()) {
        // The toolkit's own choice (Qt 6.4): X11 unless the session is a Wayland one.
        const char* session = std::getenv("XDG_SESSION_TYPE");
        if (Set("WAYLAND_DISPLAY") ||
            (session != nullptr && std::strcmp(session, "wayland") == 0)) {
            order.emplace_back("wayland");
        }
        order.emplace_back("xcb");
        return order;
    }
    // "wayland;xcb", "xcb:nograb": names separated by ';', each with its arguments after ':'.
    size_t begin = 0;
    while (begin <= platform.size()) {
        size_t end = platform.find(';', begin);
        if (end == std::string::npos) {
            end = platform.size();
        }
        std::string name = platform.substr(begin, end - begin);
        name = name.substr(0, name.find(':'));
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (!name.empty()) {
            order.push_back(name);
        }
        begin = end + 1;
    }
    return order;
}

bool DisplayToOpen(const std::string& platform, PlatformPluginPresent present, std::string& why) {
    // Asked one after the other, as the toolkit tries them: an X server is only asked when the
    // toolkit would get to it.
    bool waylandWithoutPlugin = false;
    bool x11Tried = false;
    for (const std::string& name : PlatformOrder(platform)) {
        const bool wayland = IsWayland(name);
        x11Tried = x11Tried || name == "xcb";
        if (!present(name)) {
            waylandWithoutPlugin = waylandWithoutPlugin || (wayland && WaylandDisplayListens());
            continue;
        }
        if (wayland) {
            if (WaylandDisplayListens()) {
                return true;
            }
        } else if (name == "xcb") {
            if (XDisplayAnswers()) {
                return true;
            }
        } else {
            // A platform that needs neither (offscreen, vnc) is left to the toolkit.
            return true;
        }
    }
    std::vector<std::string> reasons;
    if (waylandWithoutPlugin) {
        reasons.emplace_back(
            "the Wayland display needs Qt's Wayland plugin, Debian package qt6-wayland");
    }
    if (x11Tried || reasons.empty()) {
        reasons.emplace_back(!NonEmpty("DISPLAY")
                                 ? "DISPLAY is not set"
                                 : "the X server at DISPLAY=" +
                                       std::string(std::getenv("DISPLAY")) + " does not answer");
    }
    why = "there is no X11 or Wayland display to open (" + reasons.front();
    for (size_t i = 1; i < reasons.size(); ++i) {
        why += "; " + reasons[i];
    }
    why += ").";
    return false;
}
