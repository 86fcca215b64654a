// Writes a PNG of each of the window's three screens into a folder (default: the current one).
// Runs on whatever Qt platform is in force; scripts/screenshot picks one. The texts follow the UI
// language as in the program (LANGUAGE=en for the English edition).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "mainUnit.h"
#include "model/experiment.h"
#include "platform/sound_device.h"
#include "translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the edition of the UI language, as the program starts.
    InstallTranslations(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    // The display mode stays as it is: a picture of the window needs no switch.
    RequestScreenResolution = [](uint16_t, uint16_t) {};
    TForm1 form;
    Form1 = &form;
    form.showCentred();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    struct Shot {
        QPushButton* Button;
        const char* File;
        bool InUse;
    };
    const Shot shots[] = {
        {form.Button4, "title.png", false},
        {form.Button1, "procedure.png", false},
        {form.Button2, "experiment.png", true},
    };
    int failures = 0;
    for (const Shot& shot : shots) {
        shot.Button->click();
        QTest::qWait(50);
        // The bench at work: generator on at level 2, the microphone dragged to the middle
        // maximum and held there, so the rays show. Only where a sound device opens (the
        // script points ALSA at its null device); otherwise the bench as it starts.
        const bool inUse = shot.InUse && PlaybackDeviceAvailable();
        QWindow* window = form.windowHandle();
        if (inUse) {
            form.Button8->click();
            form.Button10->click();
            QPoint mouse = form.Img_polz->mapTo(&form, QPoint(33, 60));
            QTest::mousePress(window, Qt::LeftButton, {}, mouse);
            // Where the interference rule finds equal paths: the middle maximum.
            const int middle = (LeftSourceX + RightSourceX) / 2;
            for (int i = 0; i < 200 && form.Img_polz->x() != middle; ++i) {
                mouse.rx() += std::clamp(middle - form.Img_polz->x(), -10, 10);
                QTest::mouseMove(window, mouse);
            }
            // The rays follow one move behind: one more move on the spot brings them home.
            QTest::mouseMove(window, mouse);
            QTest::qWait(100);
        }
        const QString path = QDir(folder).filePath(QString::fromLatin1(shot.File));
        if (!form.grab().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
        if (inUse) {
            QTest::mouseRelease(window, Qt::LeftButton, {},
                                form.Img_polz->mapTo(&form, QPoint(33, 60)));
            form.Button8->click();
        }
    }
    return failures == 0 ? 0 : 1;
}
