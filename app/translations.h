// The program's language: Russian, the language its texts are written in, or one of the
// translations compiled in under ":/i18n/" (translations/languages.txt lists them), with Qt's own
// texts in the same language where Qt has them.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages the program comes in, as codes: "ru" first, then the translations compiled in.
QStringList ProgramLanguages();

// The first of uiLanguages (names such as "de-DE", most wanted first) whose language is one of
// offered; "ru" when none is.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& offered);

// Installs into app the translators for language, one of ProgramLanguages(); call before the
// window is made.
void InstallLanguage(QCoreApplication& app, const QString& language);

// InstallLanguage for the desktop's UI languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
void InstallTranslations(QCoreApplication& app);

// The language that InstallLanguage installed: "ru" until it has run.
QString InstalledLanguage();
