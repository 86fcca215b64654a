// The program entry in a browser: no command line and no display mode. The window fills the
// page's canvas; the page shows its title and language and reads out what it announces. Qt's
// event loop runs on the browser's: exec() hands control back to the page and never returns.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QStringList>
#include <QTimer>

#include "mainUnit.h"
#include "message_box.h"
#include "model/experiment.h"
#include "page_announcements.h"
#include "platform/page.h"
#include "platform/sound_device_web.h"
#include "translations.h"

namespace {

// The faces the layout writes with, Liberation Sans (Arial's metrics) in its styles, compiled in:
// the browser's own fonts are out of reach, and Qt's built-in ones lack Arial's metrics.
void InstallFaces() {
    for (const char* style : {"Regular", "Bold", "BoldItalic"}) {
        QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(style)));
    }
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Arial"));
    QApplication::setFont(font);
}

void SayInPage(const QString& sentence) {
    AnnounceInPage(sentence.toUtf8().constData());
}

// The browser kept the switch's sound from starting after all: the student hears nothing, so the
// message that a missing device gets is shown, as long as the generator is still on. Shown from
// Qt's own event loop, not from the browser's timer that noticed it.
void TellSoundRefused() {
    QTimer::singleShot(0, [] {
        if (Form1 != nullptr && ExperimentState.GeneratorOn == 1)
            ShowMessage(Form1, TForm1::tr("Ошибка аудиоустройства"));
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFaces();
    // The page offers Russian and English for now.
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(),
                                            {QStringLiteral("ru"), QStringLiteral("en")});
    InstallLanguage(app, language);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Made once and kept until the window is closed: exec() never returns to destroy it.
    auto* form = new TForm1;
    Form1 = form;
    SetPageTitle(form->windowTitle().toUtf8().constData());
    SetPageLanguage(language.toUtf8().constData());
    new TPageAnnouncer(*form, &SayInPage);
    SetPlaybackRefusedHandler(&TellSoundRefused);
    // Closing (the "Закрыть" button) ends the generator as the desktop's end does, and the page
    // says that the lab has closed.
    form->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(form, &QObject::destroyed, [] { ShowWindowClosedInPage(); });
    form->show();
    return QApplication::exec();
}
