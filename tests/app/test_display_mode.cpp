// The display-mode requests against a real X server (run inside scripts/with-xorg, whose screen
// offers 1280x1024 and 1024x768).
#include <gtest/gtest.h>
// After gtest: Xlib's macros (None) would clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_mode.h"
#include "platform/display_mode_call.h"
#include "platform/display_mode_hold.h"
#include "platform/display_mode_probe.h"
#include "platform/display_mode_xlib.h"
#include "silent_x_server.h"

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

// Opens a connection to DISPLAY under the display layer's lock, as every one of the process is.
Display* OpenDisplay() {
    return OpenOneAtATime([] { return XOpenDisplay(nullptr); }, static_cast<Display*>(nullptr),
                          std::chrono::seconds(10));
}

TEST(DisplayMode, XorgIsNoXwayland) {
    Display* display = OpenDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(XIsXwayland(display));
    XCloseDisplay(display);
}

// Run on Xwayland (scripts/with-weston --xwayland): its mode only looks as if it changed, so
// the program neither asks for one nor keeps a record of the size to give back.
TEST(Xwayland, NoModeIsAskedForNorHeld) {
    Display* display = OpenDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(XIsXwayland(display));
    {
        DisplayModeHold hold({1024, 768});
        EXPECT_FALSE(hold.Holding());
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, DefaultRootWindow(display),
                           XInternAtom(display, "_SOUND_INTERFERENCE_DISPLAY_MODE", False), 0, 16,
                           False, AnyPropertyType, &type, &format, &count, &after, &data);
        EXPECT_EQ(type, static_cast<Atom>(None)) << "a record on Xwayland's root window";
        if (data != nullptr) {
            XFree(data);
        }
    }
    XCloseDisplay(display);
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

// Sets DISPLAY for a scope.
class DisplayIs {
  public:
    explicit DisplayIs(const std::string& display) {
        const char* now = std::getenv("DISPLAY");
        Saved = now ? now : "";
        setenv("DISPLAY", display.c_str(), 1);
    }
    ~DisplayIs() { setenv("DISPLAY", Saved.c_str(), 1); }

  private:
    std::string Saved;
};

// Every call gives up on a server that takes the connection and never answers: the window
// thread must not hang there. (The bound is the calls' own; the test would hang without it.)
TEST(DisplayMode, AServerThatDoesNotAnswerIsNoServer) {
    SilentXServer silent;
    ASSERT_FALSE(silent.Display.empty()) << "no free display number for the silent server";
    DisplayIs display(silent.Display);
    EXPECT_FALSE(XDisplayAnswers());
    const ScreenSize size = CurrentScreenResolution();
    EXPECT_EQ(size.Width, 0);
    EXPECT_EQ(size.Height, 0);
    SetScreenResolution(1024, 768);
    DisplayModeHold hold({1024, 768});
    EXPECT_FALSE(hold.Holding());
    hold.Leave();
}

// A Wayland compositor is found at WAYLAND_DISPLAY, a name within XDG_RUNTIME_DIR or a full path.
TEST(DisplayProbe, AWaylandSocketThatListens) {
    char folder[] = "/tmp/wayland-probe.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string socketPath = std::string(folder) + "/wayland-7";
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 8), 0);
    const struct {
        const char* Display;  // nullptr: unset
        const char* Runtime;
        bool Listens;
    } cases[] = {
        {"wayland-7", folder, true},  {socketPath.c_str(), "/nonexistent", true},
        {"wayland-8", folder, false}, {"wayland-7", nullptr, false},
        {nullptr, folder, false},     {"", folder, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string(t.Display ? t.Display : "(unset)") + " in " +
                     (t.Runtime ? t.Runtime : "(unset)"));
        t.Display ? setenv("WAYLAND_DISPLAY", t.Display, 1) : unsetenv("WAYLAND_DISPLAY");
        t.Runtime ? setenv("XDG_RUNTIME_DIR", t.Runtime, 1) : unsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(WaylandDisplayListens(), t.Listens);
    }
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    close(listener);
    unlink(socketPath.c_str());
    rmdir(folder);
}

// Sets or unsets environment variables for a scope (nullptr: unset).
class EnvironmentIs {
  public:
    EnvironmentIs(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* now = std::getenv(name);
            Saved.emplace_back(name,
                               now != nullptr ? std::optional<std::string>(now) : std::nullopt);
            value != nullptr ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~EnvironmentIs() {
        for (const auto& [name, value] : Saved) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }
    EnvironmentIs(const EnvironmentIs&) = delete;
    EnvironmentIs& operator=(const EnvironmentIs&) = delete;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> Saved;
};

std::string Joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& name : names) {
        all += (all.empty() ? "" : ";") + name;
    }
    return all;
}

// The toolkit's order (Qt 6.4): Wayland first in a Wayland session, then X11; a given list as
// it stands.
TEST(DisplayProbe, PlatformsInTheToolkitsOrder) {
    const struct {
        const char* Platform;
        const char* WaylandDisplay;
        const char* SessionType;
        const char* Order;
    } cases[] = {
        {"", nullptr, nullptr, "xcb"},
        {"", "wayland-0", nullptr, "wayland;xcb"},
        {"", "", nullptr, "wayland;xcb"},  // set, if empty, is what the toolkit looks at
        {"", nullptr, "wayland", "wayland;xcb"},
        {"", nullptr, "x11", "xcb"},
        {"", "wayland-0", "x11", "wayland;xcb"},
        {"xcb", "wayland-0", "wayland", "xcb"},
        {"wayland;xcb", nullptr, nullptr, "wayland;xcb"},
        {"XCB:nograb", nullptr, nullptr, "xcb"},
        {";;wayland-egl:x=1;;offscreen;", nullptr, nullptr, "wayland-egl;offscreen"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string("'") + t.Platform + "' " +
                     (t.WaylandDisplay ? t.WaylandDisplay : "(unset)") + " " +
                     (t.SessionType ? t.SessionType : "(unset)"));
        EnvironmentIs env{{"WAYLAND_DISPLAY", t.WaylandDisplay},
                          {"XDG_SESSION_TYPE", t.SessionType}};
        EXPECT_EQ(Joined(PlatformOrder(t.Platform)), t.Order);
    }
}

bool AllPlugins(const std::string& /*name*/) {
    return true;
}
bool NoWaylandPlugin(const std::string& name) {
    return name.rfind("wayland", 0) != 0;
}
bool NoPlugins(const std::string& /*name*/) {
    return false;
}

// A socket that takes connections where a compositor's would be.
class FakeCompositorSocket {
  public:
    FakeCompositorSocket() {
        if (mkdtemp(Folder) == nullptr) {
            return;
        }
        Path = std::string(Folder) + "/wayland-9";
        Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, Path.c_str(), Path.size() + 1);
        if (bind(Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(Fd, 8) != 0) {
            close(Fd);
            Fd = -1;
        }
    }
    ~FakeCompositorSocket() {
        if (Fd >= 0) {
            close(Fd);
        }
        unlink(Path.c_str());
        rmdir(Folder);
    }
    FakeCompositorSocket(const FakeCompositorSocket&) = delete;
    FakeCompositorSocket& operator=(const FakeCompositorSocket&) = delete;
    bool Ok() const { return Fd >= 0; }
    std::string Path;

  private:
    char Folder[32] = "/tmp/wayland-probe.XXXXXX";
    int Fd = -1;
};

// The displays are asked as the toolkit will try them: a Wayland session with the toolkit's
// plugin never touches the X server, and one without the plugin goes to X11 or, with no X
// server either, says so.
TEST(DisplayProbe, DecidesAsTheToolkitWill) {
    const std::string x11 = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    ASSERT_FALSE(x11.empty());
    FakeCompositorSocket compositor;
    ASSERT_TRUE(compositor.Ok());
    SilentXServer silent;
    ASSERT_FALSE(silent.Display.empty());
    const std::string none = compositor.Path + "-gone";
    const struct {
        const char* What;
        const char* Platform;
        const std::string* Wayland;  // nullptr: unset
        const char* Session;
        const std::string* Display;  // nullptr: unset
        PlatformPluginPresent Plugins;
        bool Opens;
        const char* Says;  // in `why` when it does not open
    } cases[] = {
        {"a Wayland session", "", &compositor.Path, "wayland", &silent.Display, AllPlugins, true,
         ""},
        {"asked for Wayland", "wayland", &compositor.Path, nullptr, &silent.Display, AllPlugins,
         true, ""},
        {"without the plugin, X11", "", &compositor.Path, "wayland", &x11, NoWaylandPlugin, true,
         ""},
        {"without the plugin or X11", "", &compositor.Path, "wayland", nullptr, NoWaylandPlugin,
         false, "Debian package qt6-wayland; DISPLAY is not set"},
        {"asked for Wayland, without the plugin", "wayland", &compositor.Path, nullptr, &x11,
         NoWaylandPlugin, false, "qt6-wayland)"},
        {"no compositor there, X11", "", &none, "wayland", &x11, AllPlugins, true, ""},
        {"an X11 session", "", nullptr, "x11", &x11, AllPlugins, true, ""},
        {"no plugin at all", "", nullptr, nullptr, &x11, NoPlugins, false, "DISPLAY="},
        {"offscreen", "offscreen", nullptr, nullptr, nullptr, AllPlugins, true, ""},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.What);
        EnvironmentIs env{{"WAYLAND_DISPLAY", t.Wayland ? t.Wayland->c_str() : nullptr},
                          {"XDG_SESSION_TYPE", t.Session},
                          {"DISPLAY", t.Display ? t.Display->c_str() : nullptr}};
        std::string why;
        EXPECT_EQ(DisplayToOpen(t.Platform, t.Plugins, why), t.Opens);
        if (!t.Opens) {
            EXPECT_NE(why.find(t.Says), std::string::npos) << why;
            EXPECT_EQ(why.find('\n'), std::string::npos) << why;
        }
    }
    EXPECT_FALSE(silent.Touched()) << "an X server was asked where the toolkit takes Wayland";
}

// The record on the root window, read and written as another program, or one that was killed,
// would have left it.
class Record {
  public:
    Record() : Dpy(Open()) {}
    ~Record() {
        if (Dpy != nullptr) {
            XCloseDisplay(Dpy);
        }
    }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    // Width, height, holders; nothing when there is no record.
    std::vector<long> Read() {
        std::vector<long> values;
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(Dpy, DefaultRootWindow(Dpy), RecordAtom(), 0, 1024, False,
                               XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
            format == 32) {
            const long* items = reinterpret_cast<const long*>(data);
            values.assign(items, items + count);
        }
        if (data != nullptr) {
            XFree(data);
        }
        return values;
    }
    void Write(std::vector<long> values) {
        XChangeProperty(Dpy, DefaultRootWindow(Dpy), RecordAtom(), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
        XSync(Dpy, False);
    }
    // The window of a client that has gone: the share of a program that was killed.
    long Gone() {
        Display* other = Open();
        const Window window =
            XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
        XSync(other, False);
        XCloseDisplay(other);
        return static_cast<long>(window);
    }
    bool Ok() const { return Dpy != nullptr; }

  private:
    // Under the display layer's lock, as every connection of the process is opened.
    static Display* Open() {
        return OpenOneAtATime([] { return XOpenDisplay(nullptr); }, static_cast<Display*>(nullptr),
                              std::chrono::seconds(10));
    }
    Atom RecordAtom() { return XInternAtom(Dpy, "_SOUND_INTERFERENCE_DISPLAY_MODE", False); }
    Display* Dpy;
};

TEST(DisplayModeHold, TheSizeFromBeforeTheFirstHolderComesBack) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    Record record;
    ASSERT_TRUE(record.Ok());
    const struct {
        const char* What;
        std::vector<long> Left;  // the record found at the start
        const char* ModeAtStart;
        const char* GivenBack;  // what the hold takes as the size to give back
    } cases[] = {
        {"no record", {}, "1280x1024", "1280x1024"},
        {"a killed program's record", {1280, 1024, record.Gone()}, "1024x768", "1280x1024"},
        {"a killed program's, with a size not offered",
         {1111, 777, record.Gone()},
         "1024x768",
         "1111x777"},
        // Somebody chose a size after the killed program: the record is stale.
        {"a stale record", {1111, 777, record.Gone()}, "1280x1024", "1280x1024"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.What);
        record.Write(t.Left);
        SetScreenResolution(std::stoi(t.ModeAtStart),
                            std::stoi(std::strchr(t.ModeAtStart, 'x') + 1));
        {
            DisplayModeHold first({1024, 768});
            ASSERT_TRUE(first.Holding());
            const ScreenSize back = first.SizeToGiveBack();
            EXPECT_EQ(std::to_string(back.Width) + "x" + std::to_string(back.Height), t.GivenBack);
            SetScreenResolution(1024, 768);
            // A second program meanwhile takes the same size and keeps the mode when it leaves
            // first.
            DisplayModeHold second({1024, 768});
            EXPECT_EQ(second.SizeToGiveBack().Width, back.Width);
            EXPECT_EQ(record.Read().size(), 4u);
            second.Leave();
            EXPECT_EQ(Now(), "1024x768");
            EXPECT_EQ(record.Read().size(), 3u);
        }
        // The last one out gives the size back, where the server offers it, and ends the record.
        EXPECT_EQ(Now(), std::string(t.GivenBack) == "1111x777" ? "1024x768" : t.GivenBack);
        EXPECT_TRUE(record.Read().empty());
    }
}

}  // namespace
