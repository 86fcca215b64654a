// The program side by side, in one run and alternating, with
//   - a bare Qt Widgets window of the same size (the floor): time from fork to the first white
//     pixel at the window's centre, and the resident memory once idle;
//   - the same window with one line of text, measured the same way: the floor of a window that
//     draws any text, printed beside the goals, which are against the bare window;
//   - sox playing the same tone through the same ALSA default and server (the peer): the whole
//     process's CPU share and its wake-ups (voluntary plus involuntary context switches of all
//     its threads) per generator block, over 10 s; and, beside the goal, sox with a smaller
//     buffer (--buffer 4096), whose queue on the server comes nearer the program's. Each
//     stream's queue on the server (its buffer latency) is printed with it.
// It prints medians and the ratios program / other. Run it inside scripts/with-xorg and
// scripts/with-pulse (scripts/bench does):
//   side_by_side PROGRAM BARE_WINDOW TEXT_WINDOW [STARTS] [PLAYS]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// One generator block: 2048 frames at 44.1 kHz.
constexpr double kBlockSeconds = 2048.0 / 44100.0;
constexpr int kWindowWidth = 992;
constexpr int kWindowHeight = 669;
// The display mode before every start, and the one the program switches to.
constexpr int kStartWidth = 1280, kStartHeight = 1024;
constexpr int kProgramWidth = 1024, kProgramHeight = 768;
// The program's buttons in its window: "Эксперимент" and the generator switch "вкл".
constexpr int kExperimentX = 337, kExperimentY = 644;
constexpr int kSwitchX = 554, kSwitchY = 191;
constexpr auto kSettle = 2s;
constexpr auto kStreamSettle = 3s;
constexpr auto kMeasure = 10s;

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "side_by_side: %s\n", why.c_str());
    std::exit(1);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int Run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

struct Point {
    int x, y;
};

// The centre of a window of the laboratory window's size, centred on a screen of this mode.
Point WindowCentre(int screenWidth, int screenHeight) {
    return {(screenWidth - kWindowWidth) / 2 + kWindowWidth / 2,
            (screenHeight - kWindowHeight) / 2 + kWindowHeight / 2};
}

unsigned long PixelAt(Display* display, Point p) {
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), p.x, p.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel & 0xffffff;
}

pid_t Start(const std::vector<std::string>& argv, const char* audioDriver = nullptr) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (audioDriver != nullptr)
            setenv("AUDIODRIVER", audioDriver, 1);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    if (pid < 0)
        Fail("fork failed");
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(50ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

long StatusField(const std::string& path, const std::string& field) {
    std::ifstream status(path);
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size(), field) == 0)
            return std::atol(line.c_str() + field.size());
    }
    return -1;
}

// Run time and context switches of each thread of a process.
struct ThreadCounts {
    double cpuSeconds = 0;
    long switches = 0;
};
using ProcessCounts = std::map<std::string, ThreadCounts>;

ProcessCounts Counts(pid_t pid) {
    ProcessCounts counts;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr)
        Fail("process " + std::to_string(pid) + " is gone");
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        ThreadCounts c;
        std::ifstream schedstat(task + "/schedstat");
        long long runNs = 0;
        schedstat >> runNs;
        c.cpuSeconds = runNs / 1e9;
        c.switches = StatusField(task + "/status", "voluntary_ctxt_switches:") +
                     StatusField(task + "/status", "nonvoluntary_ctxt_switches:");
        counts[entry->d_name] = c;
    }
    closedir(dir);
    return counts;
}

// What a process did between two readings; threads born in between count whole.
ThreadCounts Delta(const ProcessCounts& before, const ProcessCounts& after) {
    ThreadCounts d;
    for (const auto& [tid, c] : after) {
        const auto old = before.find(tid);
        d.cpuSeconds += c.cpuSeconds - (old == before.end() ? 0 : old->second.cpuSeconds);
        d.switches += c.switches - (old == before.end() ? 0 : old->second.switches);
    }
    return d;
}

long RssKiB(pid_t pid) {
    return StatusField("/proc/" + std::to_string(pid) + "/status", "VmRSS:");
}

struct Startup {
    double firstPaintMs;
    double rssMiB;
};

Startup MeasureStartup(Display* display, const std::string& program, Point centre) {
    if (Run("xrandr -s " + std::to_string(kStartWidth) + "x" + std::to_string(kStartHeight)) != 0)
        Fail("xrandr cannot set the start mode");
    std::this_thread::sleep_for(300ms);
    if (PixelAt(display, centre) == 0xffffff)
        Fail("the screen is white before the start");
    const auto t0 = Clock::now();
    const pid_t pid = Start({program});
    bool painted = false;
    while (Clock::now() - t0 < 20s) {
        if (PixelAt(display, centre) == 0xffffff) {
            painted = true;
            break;
        }
        std::this_thread::sleep_for(200us);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::this_thread::sleep_for(kSettle);
    const long kib = RssKiB(pid);
    Stop(pid);
    if (!painted)
        Fail(program + ": no white window at its centre within 20 s");
    return {ms, kib / 1024.0};
}

bool ServerPlaying() {
    return !Output("pactl list short sink-inputs 2>/dev/null").empty();
}

void WaitPlaying(pid_t pid, const std::string& who) {
    for (int i = 0; i < 100; ++i) {
        if (ServerPlaying())
            return;
        std::this_thread::sleep_for(100ms);
    }
    Stop(pid);
    Fail(who + " did not reach the sound server within 10 s");
}

struct Playing {
    double cpuShare;
    double wakeupsPerBlock;
    double serverCpuShare;
    double serverWakeupsPerBlock;
    double queueMs;
};

// The median of one field over the plays, each value times scale.
double MedianOf(const std::vector<Playing>& plays, double Playing::*field, double scale = 1) {
    std::vector<double> values;
    for (const Playing& p : plays)
        values.push_back(scale * (p.*field));
    return Median(values);
}

// What the server holds of the one stream playing, as it reports it: the mean of ten looks
// over a second, since it moves by a block between two writes. Taken after the measurement,
// so that the server's answers are not in its figures.
double QueueMs() {
    double sum = 0;
    int looks = 0;
    for (int i = 0; i < 10; ++i) {
        const std::string usec = Output(
            "pactl list sink-inputs 2>/dev/null | sed -n 's/.*Buffer Latency: \\([0-9]*\\) "
            "usec.*/\\1/p' | head -n 1");
        if (!usec.empty()) {
            sum += std::atof(usec.c_str()) / 1000;
            ++looks;
        }
        std::this_thread::sleep_for(100ms);
    }
    return looks == 0 ? -1 : sum / looks;
}

Playing MeasurePlaying(pid_t pid, pid_t server) {
    // The first stream on a freshly started server was seen to sit still for about two
    // seconds before it played; measure only the steady stream.
    std::this_thread::sleep_for(kStreamSettle);
    const ProcessCounts before = Counts(pid);
    const ProcessCounts serverBefore = server > 0 ? Counts(server) : ProcessCounts{};
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(kMeasure);
    const ProcessCounts after = Counts(pid);
    const ProcessCounts serverAfter = server > 0 ? Counts(server) : ProcessCounts{};
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const double blocks = seconds / kBlockSeconds;
    const ThreadCounts d = Delta(before, after);
    const ThreadCounts s = Delta(serverBefore, serverAfter);
    return {d.cpuSeconds / seconds, d.switches / blocks, s.cpuSeconds / seconds,
            s.switches / blocks, QueueMs()};
}

void Click(Point root) {
    if (Run("xdotool mousemove " + std::to_string(root.x) + " " + std::to_string(root.y) +
            " click 1") != 0)
        Fail("xdotool cannot click");
}

Playing ProgramPlaying(Display* display, const std::string& program, pid_t server) {
    Run("xrandr -s " + std::to_string(kStartWidth) + "x" + std::to_string(kStartHeight));
    const Point centre = WindowCentre(kProgramWidth, kProgramHeight);
    const pid_t pid = Start({program});
    const auto t0 = Clock::now();
    while (PixelAt(display, centre) != 0xffffff) {
        if (Clock::now() - t0 > 20s) {
            Stop(pid);
            Fail(program + ": no window");
        }
        std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(500ms);
    // No window manager: the window's origin on the root is where centring put it.
    const int left = (kProgramWidth - kWindowWidth) / 2, top = (kProgramHeight - kWindowHeight) / 2;
    Click({left + kExperimentX, top + kExperimentY});
    std::this_thread::sleep_for(300ms);
    Click({left + kSwitchX, top + kSwitchY});
    WaitPlaying(pid, program);
    const Playing p = MeasurePlaying(pid, server);
    Stop(pid);
    return p;
}

// bufferBytes: sox's --buffer, or empty for its own.
Playing SoxPlaying(pid_t server, const std::string& bufferBytes = "") {
    std::vector<std::string> argv{"play", "-q"};
    if (!bufferBytes.empty())
        argv.insert(argv.end(), {"--buffer", bufferBytes});
    argv.insert(argv.end(), {"-n", "synth", "40", "sine", "400"});
    const pid_t pid = Start(argv, "alsa");
    WaitPlaying(pid, "sox");
    const Playing p = MeasurePlaying(pid, server);
    Stop(pid);
    return p;
}

void WaitServerIdle() {
    for (int i = 0; i < 50 && ServerPlaying(); ++i)
        std::this_thread::sleep_for(100ms);
}

void PrintRatio(const char* what, double program, double other, const char* unit, double goal,
                const char* peer) {
    const double ratio = program / other;
    std::printf("%-22s program %8.3f %-8s %-5s %8.3f %-8s ratio %5.2f (goal <= %.1f) %s\n", what,
                program, unit, peer, other, unit, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM BARE_WINDOW TEXT_WINDOW [STARTS] [PLAYS]\n",
                     argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::string bare = argv[2];
    const std::string text = argv[3];
    const int starts = argc > 4 ? std::atoi(argv[4]) : 7;
    const int plays = argc > 5 ? std::atoi(argv[5]) : 3;
    // 0 leaves that half out.
    if (starts < 0 || plays < 0 || starts + plays == 0)
        Fail("STARTS and PLAYS must not be negative, nor both 0");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        Fail("no X display: run inside scripts/with-xorg");
    if (Run("pactl info >/dev/null 2>&1") != 0)
        Fail("no sound server: run inside scripts/with-pulse");
    if (Run("command -v xdotool >/dev/null && command -v xrandr >/dev/null && "
            "command -v play >/dev/null") != 0)
        Fail(
            "xdotool, xrandr and sox's play are needed (packages xdotool, x11-xserver-utils, "
            "sox)");
    const char* serverPid = std::getenv("SI_PULSE_PID");
    const pid_t server = serverPid != nullptr ? std::atoi(serverPid) : 0;

    // Starts, alternating; the program switches the display, the two floors stay in the start
    // mode, and each is watched at its own window's centre.
    std::vector<double> programMs, programMiB, bareMs, bareMiB, textMs, textMiB;
    for (int i = 0; i < starts; ++i) {
        const Startup p =
            MeasureStartup(display, program, WindowCentre(kProgramWidth, kProgramHeight));
        const Startup b = MeasureStartup(display, bare, WindowCentre(kStartWidth, kStartHeight));
        const Startup t = MeasureStartup(display, text, WindowCentre(kStartWidth, kStartHeight));
        std::printf(
            "start %2d: program %7.1f ms %6.1f MiB | bare window %7.1f ms %6.1f MiB | "
            "one line of text %7.1f ms %6.1f MiB\n",
            i, p.firstPaintMs, p.rssMiB, b.firstPaintMs, b.rssMiB, t.firstPaintMs, t.rssMiB);
        std::fflush(stdout);
        programMs.push_back(p.firstPaintMs);
        programMiB.push_back(p.rssMiB);
        bareMs.push_back(b.firstPaintMs);
        bareMiB.push_back(b.rssMiB);
        textMs.push_back(t.firstPaintMs);
        textMiB.push_back(t.rssMiB);
    }

    // Playing, alternating.
    std::vector<Playing> programPlays, soxPlays, shortPlays;
    for (int i = 0; i < plays; ++i) {
        WaitServerIdle();
        const Playing p = ProgramPlaying(display, program, server);
        WaitServerIdle();
        const Playing s = SoxPlaying(server);
        WaitServerIdle();
        const Playing b = SoxPlaying(server, "4096");
        std::printf(
            "play %2d: program CPU %5.2f %% %5.2f wake-ups/block queue %3.0f ms | sox CPU %5.2f "
            "%% %5.2f wake-ups/block queue %3.0f ms | sox --buffer 4096 CPU %5.2f %% %5.2f "
            "wake-ups/block queue %3.0f ms | server with program %5.2f %% %5.2f/block, with sox "
            "%5.2f %% %5.2f/block\n",
            i, 100 * p.cpuShare, p.wakeupsPerBlock, p.queueMs, 100 * s.cpuShare, s.wakeupsPerBlock,
            s.queueMs, 100 * b.cpuShare, b.wakeupsPerBlock, b.queueMs, 100 * p.serverCpuShare,
            p.serverWakeupsPerBlock, 100 * s.serverCpuShare, s.serverWakeupsPerBlock);
        std::fflush(stdout);
        programPlays.push_back(p);
        soxPlays.push_back(s);
        shortPlays.push_back(b);
    }
    Run("xrandr -s " + std::to_string(kStartWidth) + "x" + std::to_string(kStartHeight));

    std::printf("\nmedians of %d starts and %d plays of %.0f s\n", starts, plays,
                std::chrono::duration<double>(kMeasure).count());
    if (starts > 0) {
        PrintRatio("first paint", Median(programMs), Median(bareMs), "ms", 1.3, "bare");
        PrintRatio("idle resident memory", Median(programMiB), Median(bareMiB), "MiB", 1.2, "bare");
        std::printf(
            "(one line of text against the bare window: first paint %.3f ms = %.2fx, idle "
            "resident memory %.3f MiB = %.2fx)\n",
            Median(textMs), Median(textMs) / Median(bareMs), Median(textMiB),
            Median(textMiB) / Median(bareMiB));
    }
    if (plays > 0) {
        const double programCpu = MedianOf(programPlays, &Playing::cpuShare, 100);
        const double programWake = MedianOf(programPlays, &Playing::wakeupsPerBlock);
        const double shortCpu = MedianOf(shortPlays, &Playing::cpuShare, 100);
        const double shortWake = MedianOf(shortPlays, &Playing::wakeupsPerBlock);
        PrintRatio("CPU while playing", programCpu, MedianOf(soxPlays, &Playing::cpuShare, 100),
                   "%", 1.0, "sox");
        PrintRatio("wake-ups per block", programWake, MedianOf(soxPlays, &Playing::wakeupsPerBlock),
                   "", 1.0, "sox");
        std::printf(
            "(queues on the server: program %.0f ms, sox %.0f ms; sox --buffer 4096, %.0f ms: "
            "CPU %.3f %%, the program %.2fx of it; %.2f wake-ups/block, the program %.2fx)\n",
            MedianOf(programPlays, &Playing::queueMs), MedianOf(soxPlays, &Playing::queueMs),
            MedianOf(shortPlays, &Playing::queueMs), shortCpu, programCpu / shortCpu, shortWake,
            programWake / shortWake);
    }
    if (plays > 0 && server > 0)
        std::printf(
            "(sound server meanwhile: with the program %.2f %% CPU, %.2f wake-ups/block; "
            "with sox %.2f %%, %.2f/block)\n",
            MedianOf(programPlays, &Playing::serverCpuShare, 100),
            MedianOf(programPlays, &Playing::serverWakeupsPerBlock),
            MedianOf(soxPlays, &Playing::serverCpuShare, 100),
            MedianOf(soxPlays, &Playing::serverWakeupsPerBlock));
    XCloseDisplay(display);
    return 0;
}
