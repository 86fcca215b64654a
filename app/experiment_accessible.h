// The window as a screen reader meets it: a frame with its title; the three screens as panes
// that it follows the focus into; the theory and procedure as one text to read; the generator's
// front panel named by its heading, with its two screens described by what they show, its switch
// with its state and its frequency and level buttons as choices that tell which one is selected;
// the microphone as a slider described by its readings; and what is announced after each of the
// student's steps.
#pragma once

#include <QString>

class QWidget;
class TForm1;

// Puts the window's accessible objects in place; once per program, before any is asked for.
void InstallExperimentAccessibility();

// The microphone's readings: "246 см, 828 см, максимум 7" with the generator on (the maximum at
// one only), its two path lengths with the generator off.
QString MicrophoneReading(const TForm1& form);

// "вкл" while the generator is on, "выкл" while it is off.
QString SwitchState();

// What the generator's two screens show, as they were last drawn: "частота 400 Гц, синусоида
// высотой в полэкрана" (or ", пусто"), "уровень 3000" (with ", пусто" while the meter is empty).
QString OscilloscopeReading(const TForm1& form);
QString LevelMeterReading(const TForm1& form);

// The instruments have just been drawn, with the generator as it is now.
void TellOscilloscopeDrawn(TForm1& form);
void TellLevelMeterDrawn(TForm1& form);

// Gives the switch its caption ("вкл", "выкл") without telling a screen reader of a new name.
void SetSwitchCaption(TForm1& form, const QString& caption);

// A screen has just been shown by its button: the student is taken to its first control (the
// start of the text, the generator switch), or hears its name where it has none.
void EnterScreen(TForm1& form, QWidget* screen);

// What is said after a step of the student's, once its handler has run.
void AnnounceSwitch(const TForm1& form);
void AnnounceFrequency(const TForm1& form);
void AnnounceLevel(const TForm1& form);
void AnnounceCheck(const TForm1& form);
void AnnounceReset(const TForm1& form);
// A typed point that an answer field took as a comma: the comma is said.
void AnnounceComma(const TForm1& form);
// A step of the microphone by a key: its readings, and the level where the step changed it.
void AnnounceMicrophoneStep(const TForm1& form, const QString& levelBefore);
