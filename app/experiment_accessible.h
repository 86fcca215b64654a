// What a screen reader learns of the experiment screen beyond names and descriptions: the
// microphone as a slider whose value is its two path lengths, the generator switch as a
// checkable button, and the changes of the readings.
#pragma once

#include <QString>

class QObject;
class QWidget;
class TForm1;

// Where the window also sends what it announces, whether or not a screen reader listens: the web
// edition's page, whose live region a browser's screen reader reads. Null elsewhere. control is
// the widget whose value or state changed, value its new value as a screen reader hears it.
extern void (*AnnounceElsewhere)(QObject* control, const QString& value);

// Puts the experiment's accessible objects in place; once per program, before any is asked for.
void InstallExperimentAccessibility();

// The microphone's accessible value: its path lengths, "472 см, 472 см".
QString MicrophoneValue(const TForm1& form);

// Tells a listening screen reader that a control's value is now value.
void AnnounceValue(QObject* control, const QString& value);

// Tells a listening screen reader the microphone's new value; nothing is worked out otherwise,
// since it runs at every step of a drag.
void AnnounceMicrophone(const TForm1& form);

// Tells a listening screen reader that the generator switch is now on or off.
void AnnounceSwitch(QWidget* button);

// Sets a label's or a field's text and, when it changed, tells a screen reader.
template <typename Widget>
void SetTextAnnounced(Widget* widget, const QString& text) {
    const bool changed = widget->text() != text;
    widget->setText(text);
    if (changed)
        AnnounceValue(widget, text);
}
