#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/display_mode_call.h"
#include "platform/display_mode_hold.h"
#include "platform/display_mode_xlib.h"
#include "platform/one_shot_signal.h"

// The holder's thread owns the X connection that keeps its marker window, and so its share in
// the record, alive: when the process dies, the server destroys the window, and the next program
// to look finds the share gone. The window thread and it talk through one-shot signals, which
// also publish the library's process-wide state as it passes from one thread to the other.
struct DisplayModeHold::State {
    static constexpr uint64_t WithRecord = uint64_t{1} << 62;

    uint64_t Joined = 0;  // WithRecord | packed size; written before JoinAnswered, read after
    OneShotSignal JoinAnswered;
    OneShotSignal LeaveAsked;
    OneShotSignal Gone;  // the share has been left, or there was none
};

namespace {

constexpr char RecordName[] = "_SOUND_INTERFERENCE_DISPLAY_MODE";
constexpr char MarkerName[] = "_SOUND_INTERFERENCE_DISPLAY_HOLDER";

// The record: width, height, then the holders' marker windows.
struct Record {
    bool Present = false;
    ScreenSize Size;
    std::vector<Window> Holders;
};

class Holder {
  public:
    Holder(Display* display, ScreenSize ours)
        : Dpy(display),
          Root(DefaultRootWindow(display)),
          RecordAtom(XInternAtom(display, RecordName, False)),
          MarkerAtom(XInternAtom(display, MarkerName, False)),
          Ours(ours) {}

    // Under a server grab, so that two programs starting or closing at once see each other.
    uint64_t Join() {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        Self = XCreateWindow(Dpy, Root, -1, -1, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                             CWOverrideRedirect, &attributes);
        const long pid = getpid();
        XChangeProperty(Dpy, Self, MarkerAtom, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        XGrabServer(Dpy);
        Record record = Read();
        // A killed program's window id may have come back as ours: that share is gone.
        record.Holders.erase(std::remove(record.Holders.begin(), record.Holders.end(), Self),
                             record.Holders.end());
        const ScreenSize now = XCurrentScreenSize(Dpy);
        const bool stale =
            record.Holders.empty() && (now.Width != Ours.Width || now.Height != Ours.Height);
        if (!record.Present || stale) {
            record.Size = now;
        }
        // A killed program's window id may come back as ours.
        if (std::find(record.Holders.begin(), record.Holders.end(), Self) == record.Holders.end()) {
            record.Holders.push_back(Self);
        }
        Write(record);
        XUngrabServer(Dpy);
        XSync(Dpy, False);
        return DisplayModeHold::State::WithRecord | PackSize(record.Size);
    }

    void Leave() {
        XGrabServer(Dpy);
        Record record = Read();
        record.Holders.erase(std::remove(record.Holders.begin(), record.Holders.end(), Self),
                             record.Holders.end());
        if (record.Holders.empty()) {
            if (record.Present) {
                XSetScreenSize(Dpy, record.Size.Width, record.Size.Height);
            }
            XDeleteProperty(Dpy, Root, RecordAtom);
        } else {
            Write(record);
        }
        XDestroyWindow(Dpy, Self);
        XUngrabServer(Dpy);
        XSync(Dpy, False);
    }

  private:
    // The record as it stands, with the shares of programs that are gone left out.
    Record Read() {
        Record record;
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(Dpy, Root, RecordAtom, 0, 1024, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            type == XA_CARDINAL && format == 32 && count >= 2) {
            const long* values = reinterpret_cast<const long*>(data);
            record.Present = true;
            record.Size = {static_cast<uint16_t>(values[0]), static_cast<uint16_t>(values[1])};
            const std::vector<Window> alive = LiveHolders();
            for (unsigned long i = 2; i < count; ++i) {
                const Window holder = static_cast<Window>(values[i]);
                if (std::find(alive.begin(), alive.end(), holder) != alive.end()) {
                    record.Holders.push_back(holder);
                }
            }
        }
        if (data != nullptr) {
            XFree(data);
        }
        return record;
    }

    // Top-level windows that carry the marker: the holders whose programs still run.
    std::vector<Window> LiveHolders() {
        std::vector<Window> alive;
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(Dpy, Root, &root, &parent, &children, &count) == 0) {
            return alive;
        }
        for (unsigned int i = 0; i < count; ++i) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(Dpy, children[i], MarkerAtom, 0, 1, False, XA_CARDINAL, &type,
                                   &format, &items, &after, &data) == Success &&
                type == XA_CARDINAL) {
                alive.push_back(children[i]);
            }
            if (data != nullptr) {
                XFree(data);
            }
        }
        if (children != nullptr) {
            XFree(children);
        }
        return alive;
    }

    void Write(const Record& record) {
        std::vector<long> values{record.Size.Width, record.Size.Height};
        for (Window holder : record.Holders) {
            values.push_back(static_cast<long>(holder));
        }
        XChangeProperty(Dpy, Root, RecordAtom, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
    }

    Display* Dpy;
    Window Root;
    Atom RecordAtom;
    Atom MarkerAtom;
    ScreenSize Ours;
    Window Self = None;
};

void Hold(const std::shared_ptr<DisplayModeHold::State>& state, const std::string& name,
          ScreenSize ours) {
    // Sleeps until the leave request, however long the program runs.
    const auto awaitLeave = [&state] {
        while (!state->LeaveAsked.RaisedWithin(std::chrono::hours(24))) {
        }
    };
    Display* display = OpenXConnection(name);
    // Xwayland's mode does not change: nothing to hold there.
    if (display != nullptr && XIsXwayland(display)) {
        XCloseDisplay(display);
        display = nullptr;
    }
    if (display == nullptr) {
        state->JoinAnswered.Raise();
        awaitLeave();
        state->Gone.Raise();
        return;
    }
    std::optional<Holder> holder;
    {
        const XErrorsIgnored quiet;
        holder.emplace(display, ours);
        state->Joined = holder->Join();
        state->JoinAnswered.Raise();
    }
    awaitLeave();
    {
        const XErrorsIgnored quiet;
        holder->Leave();
    }
    XCloseDisplay(display);
    state->Gone.Raise();
}

}  // namespace

DisplayModeHold::DisplayModeHold(ScreenSize Ours) : Shared(std::make_shared<State>()) {
    try {
        std::thread(Hold, Shared, DisplayName(), Ours).detach();
    } catch (const std::system_error&) {
        Shared->JoinAnswered.Raise();
        Shared->Gone.Raise();
        return;
    }
    Shared->JoinAnswered.RaisedWithin(kXCallBound);
}

DisplayModeHold::~DisplayModeHold() {
    Leave();
}

bool DisplayModeHold::Holding() const {
    return (Joined() & State::WithRecord) != 0;
}

ScreenSize DisplayModeHold::SizeToGiveBack() const {
    const uint64_t joined = Joined();
    return (joined & State::WithRecord) != 0 ? UnpackSize(joined) : ScreenSize{};
}

uint64_t DisplayModeHold::Joined() const {
    return Shared->JoinAnswered.Raised() ? Shared->Joined : 0;
}

void DisplayModeHold::Leave() {
    Shared->LeaveAsked.Raise();
    // A join that never came back is a server that does not answer: no use waiting again.
    if (Shared->JoinAnswered.Raised()) {
        Shared->Gone.RaisedWithin(kXCallBound);
    }
}
