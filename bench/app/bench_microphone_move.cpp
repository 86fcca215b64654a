// Times one microphone move during a drag with the generator on: the mouse event through the
// picture, the move handler with reson and urov, and the repaint of the bench with its rays, on
// the offscreen platform. Prints the median and the spread, and the resident memory over the
// run, which must stay flat.
//
//   bench_microphone_move [moves]      (default 100000)
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "mainUnit.h"
#include "model/experiment.h"
#include "platform/sound_device.h"

namespace {

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Send(QWidget* target, QEvent::Type type, int x, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    const QPointF local(x, 60);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long moves = argc > 1 ? std::atol(argv[1]) : 100000;

    TForm1 form;
    form.Button2Click(form.Button2);
    form.show();
    QApplication::processEvents();
    const bool sound = PlaybackDeviceAvailable();
    if (sound) {
        form.Button8Click(form.Button8);
    } else {
        ExperimentState.GeneratorOn = 1;  // on without sound: the same drawing, no thread
    }

    TImage* mic = form.Img_polz;
    constexpr int grab = 30;
    Send(mic, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();

    // Back and forth along the whole track in steps of 7, through maxima and between them.
    int step = 7;
    auto oneMove = [&] {
        if (mic->x() + step > MicLeftMax || mic->x() + step < MicLeftMin)
            step = -step;
        Send(mic, QEvent::MouseMove, grab + step, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();  // the repaint: bench, rays, meter, fields
    };

    for (int i = 0; i < 2000; ++i)
        oneMove();
    // The run's own records are made (and their pages touched) before memory is first read.
    std::vector<double> times(static_cast<size_t>(moves), 0.0);
    std::vector<long> rss(10, 0);
    const long rssStart = ResidentKiB();
    const size_t heapStart = mallinfo2().uordblks;
    const long tenth = moves / 10 > 0 ? moves / 10 : 1;
    for (long i = 0; i < moves; ++i) {
        const auto start = std::chrono::steady_clock::now();
        oneMove();
        times[static_cast<size_t>(i)] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if ((i + 1) % tenth == 0 && (i + 1) / tenth <= 10)
            rss[static_cast<size_t>((i + 1) / tenth - 1)] = ResidentKiB();
    }
    const long rssEnd = ResidentKiB();
    const size_t heapEnd = mallinfo2().uordblks;
    Send(mic, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();

    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) { return sorted[static_cast<size_t>(q * (sorted.size() - 1))]; };
    std::printf("microphone move, generator on %s, %ld moves\n",
                sound ? "with sound" : "without sound (no playback device)", moves);
    std::printf(
        "  median %.3f ms   p90 %.3f ms   p99 %.3f ms   max %.3f ms   (goal: median < 2 ms)\n",
        at(0.5), at(0.9), at(0.99), sorted.back());
    std::printf("  resident memory after warm-up %ld KiB, after the moves %ld KiB (%+ld KiB)\n",
                rssStart, rssEnd, rssEnd - rssStart);
    std::printf("  heap in use after warm-up %zu KiB, after the moves %zu KiB\n", heapStart / 1024,
                heapEnd / 1024);
    std::printf("  every tenth of the run:");
    for (long kib : rss)
        std::printf(" %ld", kib);
    std::printf(" KiB\n");
    return 0;
}
