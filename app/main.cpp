// The program entry: the laboratory window until it is closed.
#include <QApplication>
#include <QIcon>

#include <unistd.h>

#include "mainUnit.h"
#include "platform/thread.h"
#include "termination.h"

int main(int argc, char** argv) {
    int status = 0;
    {
        QApplication app(argc, argv);
        // Lets the desktop match the window to its menu entry (taskbar, Alt+Tab, Wayland app id).
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.SoundInterference"));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon48.png")));
        TerminationWatch watch;
        TForm1 form;
        Form1 = &form;
        watch.setWindow(&form);
        form.showCentred();
        status = QApplication::exec();
    }
    // The window is gone and the display given back. A generator thread stuck inside the sound
    // library must not hold the process, nor meet the exit handlers of the libraries it is in.
    if (ThreadsAbandoned())
        _exit(status);
    return status;
}
