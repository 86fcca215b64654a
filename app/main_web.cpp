// The program entry in a browser: no command line and no display mode. The window fills the
// page's canvas; the page shows its title and language and reads out what it announces. Qt's
// event loop runs on the browser's: exec() hands control back to the page and never returns.
#include <emscripten.h>

#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QResource>
#include <QStringList>
#include <QTimer>

#include "experiment_accessible.h"
#include "language_choice.h"
#include "mainUnit.h"
#include "message_box.h"
#include "model/experiment.h"
#include "page_announcements.h"
#include "platform/page.h"
#include "platform/sound_device_web.h"
#include "translations.h"
#include "widgets.h"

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

// Where the page puts the pack of the language it opens the lab in: that language's texts, Qt's
// own texts in it and its pictures' lettering, all under ":/" as on the desktop.
const char* const kLanguagePack = "/language.rcc";

// The language the page has chosen (from ?lang= or the browser's list), as a code of
// LabLanguages(); Russian where it names none.
QString PageLanguage() {
    const QString wanted = qEnvironmentVariable("SI_LANGUAGE");
    for (const LabLanguage& language : LabLanguages()) {
        if (wanted == QLatin1String(language.Code))
            return wanted;
    }
    return QStringLiteral("ru");
}

// What the page's live region is to say before the next announcement, once.
QString Notice;

void SayInPage(const QString& sentence) {
    const QString said = Notice.isEmpty() ? sentence : Notice + QStringLiteral(". ") + sentence;
    Notice.clear();
    AnnounceInPage(said.toUtf8().constData());
}

// The browser kept the switch's sound from starting after all: the student hears nothing, so the
// generator goes off as at the next click of its switch (the switch reads "вкл", the instruments
// go blank), the message that a missing device gets is shown, and the page's live region says
// both. Done from Qt's own event loop, not from the browser's timer that noticed it.
void TellSoundRefused() {
    QTimer::singleShot(0, [] {
        if (Form1 == nullptr || ExperimentState.GeneratorOn != 1)
            return;
        const QString error = TForm1::tr("Ошибка аудиоустройства");
        Form1->Button8Click(Form1->Button8);
        Notice = error;
        AnnounceSwitch(*Form1);
        ShowMessage(Form1, error);
    });
}

// The pictures for the window's ratio now: of twice the size above 1, of their own size at 1.
// Each has both, the larger one named NAME@2x.
void MatchPicturesToRatio(QWidget& window) {
    const bool sharp = window.devicePixelRatioF() > 1.0;
    const QString twice = QStringLiteral("@2x");
    for (TImage* image : window.findChildren<TImage*>()) {
        QString file = image->pictureFile();
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        const bool large = file.left(dot).endsWith(twice);
        if (large == sharp)
            continue;
        if (large)
            file.remove(dot - twice.size(), twice.size());
        else
            file.insert(dot, twice);
        if (QFile::exists(file))
            image->setPictureFile(file, sharp ? 2.0 : 1.0);
    }
}

}  // namespace

// The page has given the toolkit's screen another ratio of device pixels to the window's (a
// larger or smaller page, the browser's zoom). Once the toolkit has taken it, every window's
// backing store is made anew at that ratio and drawn afresh, with the pictures made for it: the
// toolkit does neither for a screen that stays. The style's drawings kept from the old ratio go
// (it keeps them by size alone).
extern "C" EMSCRIPTEN_KEEPALIVE void si_page_refitted() {
    QCoreApplication::processEvents();
    QPixmapCache::clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->backingStore() == nullptr)
            continue;
        MatchPicturesToRatio(*window);
        window->backingStore()->resize(window->size());
        window->update();
    }
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFaces();
    const QString language = PageLanguage();
    if (QFile::exists(QLatin1String(kLanguagePack)))
        QResource::registerResource(QLatin1String(kLanguagePack));
    InstallLanguage(app, language);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Made once and kept until the window is closed: exec() never returns to destroy it.
    auto* form = new TForm1;
    Form1 = form;
    SetPageTitle(form->windowTitle().toUtf8().constData());
    SetPageLanguage(language.toUtf8().constData());
    new TPageAnnouncer(*form, &SayInPage);
    new LanguageChoice(*form, language,
                       [](const QString& code) { OpenPageInLanguage(code.toUtf8().constData()); });
    SetPlaybackRefusedHandler(&TellSoundRefused);
    // Closing (the "Закрыть" button) ends the generator as the desktop's end does, and the page
    // says that the lab has closed.
    form->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(form, &QObject::destroyed, [] { ShowWindowClosedInPage(); });
    form->show();
    return QApplication::exec();
}
