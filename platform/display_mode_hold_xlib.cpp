#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/display_mode_call.h"
#include "platform/display_mode_hold.h"
#include "platform/display_mode_xlib.h"

// The holder's thread owns the X connection that keeps its marker window, and so its share in
// the record, alive: when the process dies, the server destroys the window, and the next program
// to look finds the share gone. The window thread talks to it through atomics and a pipe only;
// the two answers are released and acquired, as the library's process-wide state passes along.
struct DisplayModeHold::State {
    static constexpr uint64_t Done = uint64_t{1} << 63;
    static constexpr uint64_t WithRecord = uint64_t{1} << 62;

    std::atomic<uint64_t> Joined{0};  // Done | WithRecord | packed size
    std::atomic<bool> Left{false};
    std::atomic<bool> LeaveAsked{false};
    int Wake[2] = {-1, -1};  // a byte asks the thread to leave

    ~State() {
        for (int fd : Wake) {
            if (fd >= 0) {
                close(fd);
            }
        }
    }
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

// Until the leave request; each wait is bounded and the flag is looked at between them.
void AwaitLeave(const DisplayModeHold::State& state) {
    while (!state.LeaveAsked.load(std::memory_order_relaxed)) {
        pollfd wake{state.Wake[0], POLLIN, 0};
        poll(&wake, 1, 1000);
    }
}

void Hold(const std::shared_ptr<DisplayModeHold::State>& state, const std::string& name,
          ScreenSize ours) {
    Display* display = OpenXConnection(name);
    if (display == nullptr) {
        state->Joined.store(DisplayModeHold::State::Done, std::memory_order_release);
        AwaitLeave(*state);
        state->Left.store(true, std::memory_order_release);
        return;
    }
    std::optional<Holder> holder;
    {
        const XErrorsIgnored quiet;
        holder.emplace(display, ours);
        state->Joined.store(DisplayModeHold::State::Done | holder->Join(),
                            std::memory_order_release);
    }
    AwaitLeave(*state);
    {
        const XErrorsIgnored quiet;
        holder->Leave();
    }
    XCloseDisplay(display);
    state->Left.store(true, std::memory_order_release);
}

}  // namespace

DisplayModeHold::DisplayModeHold(ScreenSize Ours) : Shared(std::make_shared<State>()) {
    if (pipe2(Shared->Wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        Shared->Wake[0] = Shared->Wake[1] = -1;
        Shared->Joined.store(State::Done, std::memory_order_release);
        Shared->Left.store(true, std::memory_order_release);
        return;
    }
    try {
        std::thread(Hold, Shared, DisplayName(), Ours).detach();
    } catch (const std::system_error&) {
        Shared->Joined.store(State::Done, std::memory_order_release);
        Shared->Left.store(true, std::memory_order_release);
        return;
    }
    WaitUntilReady(
        [this] { return (Shared->Joined.load(std::memory_order_acquire) & State::Done) != 0; },
        kXCallBound);
}

DisplayModeHold::~DisplayModeHold() {
    Leave();
}

bool DisplayModeHold::Holding() const {
    return (Shared->Joined.load(std::memory_order_acquire) & State::WithRecord) != 0;
}

ScreenSize DisplayModeHold::SizeToGiveBack() const {
    const uint64_t joined = Shared->Joined.load(std::memory_order_acquire);
    return (joined & State::WithRecord) != 0 ? UnpackSize(joined) : ScreenSize{};
}

void DisplayModeHold::Leave() {
    if (!Shared->LeaveAsked.exchange(true, std::memory_order_relaxed)) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = write(Shared->Wake[1], &byte, 1);
    }
    // A join that never came back is a server that does not answer: no use waiting again.
    if ((Shared->Joined.load(std::memory_order_acquire) & State::Done) != 0) {
        WaitUntilReady([this] { return Shared->Left.load(std::memory_order_acquire); },
                       kXCallBound);
    }
}
