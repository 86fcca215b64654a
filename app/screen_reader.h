// What the program tells a screen reader itself, beside Qt's own bridge, where the bridge of
// Qt 6.4 says too little or breaks: one file per system, chosen at build time (AT-SPI on Linux;
// nothing more elsewhere).
#pragma once

#include <QString>

class QObject;

// Sends text as news of object, which the screen reader is on: a change of its description that
// carries the text itself (Qt's bridge sends only a reference to the object, which Orca cannot
// speak).
void SpeakThrough(QObject* object, const QString& text);

// Tells that object, just shown, is visible: Qt's bridge tells only that it is showing, and a
// reader that asked while it was hidden would take it for invisible from then on.
void TellShown(QObject* object);

// Keeps calls from the bridge that would crash Qt 6.4 (Properties.GetAll); once per program,
// before a screen reader connects.
void GuardScreenReaderBridge();
