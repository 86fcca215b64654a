// Timed runs of the program on an X server: from the start of the process to the first painted
// window (a white pixel where the centred window's title screen lies), then the resident memory
// of the idle program. Run inside scripts/with-xorg:
//   scripts/with-xorg build/bench/app/window_startup_time build/app/sound-interference [RUNS]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Reads one pixel of the root window, which includes the windows shown on it. A failed read gives
// 0, so callers see it as not white and go on polling.
unsigned long PixelAt(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Keeps the low 24 bits, so that 0xffffffff, with its top byte set, still equals the 0xffffff
    // that main compares with.
    return pixel & 0xffffff;
}

// Scans the status file key by key and returns -1 if no VmRSS line turns up, as when the process
// has already ended.
long RssKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 11;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    // The centre of the window on the 1024x768 screen: the white title-screen frame.
    const int x = 512;
    const int y = 383;
    std::vector<double> startMs;
    std::vector<long> rss;
    for (int run = 0; run < runs; ++run) {
        std::system("xrandr -s 1280x1024");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // White here would end the polling loop at its first look and give a false, near-zero
        // time.
        if (PixelAt(display, x, y) == 0xffffff) {
            std::fprintf(stderr, "the screen is white before the start\n");
            return 1;
        }
        // Taken before fork, so the time includes creating the process and loading the program.
        const auto t0 = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execl(argv[1], argv[1], static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit leaves the stdio buffers copied from the parent
            // unflushed; the parent then sees no window and gives up after 20 s.
            _exit(127);
        }
        bool painted = false;
        while (Clock::now() - t0 < std::chrono::seconds(20)) {
            if (PixelAt(display, x, y) == 0xffffff) {
                painted = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Taken before the two-second wait, which lets the program settle for the memory reading
        // and must not count as start time.
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const long kib = RssKiB(pid);
        kill(pid, SIGTERM);
        int status = 0;
        // Reaps the child before the painted check, so a failed run leaves no process behind
        // either.
        waitpid(pid, &status, 0);
        if (!painted) {
            std::fprintf(stderr, "run %d: no painted window\n", run);
            return 1;
        }
        std::printf("run %2d: first paint %.1f ms, idle RSS %.1f MiB\n", run, ms, kib / 1024.0);
        startMs.push_back(ms);
        rss.push_back(kib);
    }
    // Each list is sorted by itself, so the two medians may come from different runs. With 11 runs
    // index 5 is the middle; with 4, index 2 is the upper of the middle two.
    std::sort(startMs.begin(), startMs.end());
    std::sort(rss.begin(), rss.end());
    std::printf("median of %d runs: first paint %.1f ms, idle RSS %.1f MiB\n", runs,
                startMs[startMs.size() / 2], rss[rss.size() / 2] / 1024.0);
    XCloseDisplay(display);
    return 0;
}
