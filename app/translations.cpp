#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace {

// The first of the user's UI languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the
// program comes in; Russian, its source language, when none is.
bool UiLanguageIsEnglish() {
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Russian)
            return false;
        if (language == QLocale::English)
            return true;
    }
    return false;
}

bool English = false;

}  // namespace

bool EnglishEditionInstalled() {
    return English;
}

void InstallTranslations(QCoreApplication& app) {
    if (UiLanguageIsEnglish()) {
        // Qt's own texts are English already.
        auto* ours = new QTranslator(&app);
        if (ours->load(QStringLiteral(":/i18n/sound-interference_en.qm"))) {
            QCoreApplication::installTranslator(ours);
            English = true;
        }
        return;
    }
    // Context menus and message-box buttons of Qt's widgets in Russian: Qt's own file, or where
    // the program has no Qt installation beside it (a browser) the copy compiled in.
    auto* qt = new QTranslator(&app);
    const QLocale russian(QLocale::Russian);
    if (qt->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(qt);
}
