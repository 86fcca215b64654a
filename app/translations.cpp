#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString Prefix = QStringLiteral("sound-interference_");

QString Installed = QStringLiteral("ru");

// Qt's own texts (context menus, message-box buttons) for language: Qt's file beside its
// installation, or where the program has none (a browser) a copy compiled in. English needs
// none. Kazakh has none in Qt 6.4: there they come in Russian, which every pupil in Kazakhstan
// learns at school, rather than in Qt's English.
void InstallQtTexts(QCoreApplication& app, const QString& language) {
    if (language == QLatin1String("en"))
        return;
    auto* qt = new QTranslator(&app);
    for (const QString& wanted : {language, QStringLiteral("ru")}) {
        const QLocale locale(wanted);
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(qt);
            return;
        }
    }
    delete qt;
}

}  // namespace

QStringList ProgramLanguages() {
    QStringList languages{QStringLiteral("ru")};
    const QStringList files = QDir(QStringLiteral(":/i18n"))
                                  .entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(Prefix.size()).chopped(3);
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& offered) {
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        for (const QString& code : offered) {
            if (QLocale(code).language() == language)
                return code;
        }
    }
    return QStringLiteral("ru");
}

void InstallLanguage(QCoreApplication& app, const QString& language) {
    if (language != QLatin1String("ru")) {
        auto* ours = new QTranslator(&app);
        if (!ours->load(QStringLiteral(":/i18n/") + Prefix + language + QStringLiteral(".qm"))) {
            delete ours;
            return;
        }
        QCoreApplication::installTranslator(ours);
    }
    InstallQtTexts(app, language);
    Installed = language;
}

void InstallTranslations(QCoreApplication& app) {
    InstallLanguage(app, ChooseLanguage(QLocale::system().uiLanguages(), ProgramLanguages()));
}

QString InstalledLanguage() {
    return Installed;
}
