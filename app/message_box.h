// The window's message boxes, one OK button, the window's title. Modal on the desktop; in a
// browser, where nothing may wait for the user, opened without waiting.
#pragma once

class QString;
class QWidget;

// A message without an icon.
void ShowMessage(QWidget* owner, const QString& text);
// An error, with the error icon.
void ShowError(QWidget* owner, const QString& text);
