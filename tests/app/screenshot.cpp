// Writes a PNG of each of the window's three screens into a folder (default: the current one).
// Runs on whatever Qt platform is in force; scripts/screenshot picks one.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "mainUnit.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
    };
    const Shot shots[] = {
        {form.Button4, "title.png"},
        {form.Button1, "procedure.png"},
        {form.Button2, "experiment.png"},
    };
    int failures = 0;
    for (const Shot& shot : shots) {
        shot.Button->click();
        QTest::qWait(50);
        const QString path = QDir(folder).filePath(QString::fromLatin1(shot.File));
        if (!form.grab().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failures == 0 ? 0 : 1;
}
