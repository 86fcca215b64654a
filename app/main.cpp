// The program entry: the laboratory window until it is closed.
#include <QApplication>
#include <QIcon>

#include "mainUnit.h"
#include "termination.h"
#include "translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallTranslations(app);
    // Lets the desktop match the window to its menu entry (taskbar, Alt+Tab, Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.SoundInterference"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon48.png")));
    TerminationWatch watch;
    TForm1 form;
    Form1 = &form;
    watch.setWindow(&form);
    form.showCentred();
    return QApplication::exec();
}
