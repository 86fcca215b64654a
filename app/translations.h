// The program's language: English where the user's UI languages put English before Russian,
// Russian (the program's own texts) otherwise, with Qt's own texts in the same language.
#pragma once

class QCoreApplication;

// Installs the translators for the UI language into app; call before the window is made.
void InstallTranslations(QCoreApplication& app);

// Whether InstallTranslations chose the English edition.
bool EnglishEditionInstalled();
