// What the program says to a listening screen reader beyond what its controls tell by
// themselves: a screen's name, the readings after a microphone step, the generator's state, the
// frequency or level chosen, the Check result, the answer sheet cleared, a typed character that
// a field took in another form, a message box's text where no screen reader reads the box itself
// (a web page). Every such announcement goes through Announce.
#pragma once

#include <QString>

// What an announcement is about: a listener that says it where no control has the focus (a web
// page's live region) gives the words their sense by it.
enum class Announced { Screen, Switch, Frequency, Level, Microphone, Check, Reset, Typed, Message };

// Says text to a listening screen reader, through the control that has the keyboard focus, so
// that the reader speaks it as news of the control the student is on. Listeners hear it too.
void Announce(Announced about, const QString& text);

// Hears every announcement, whether or not a screen reader listens (tests, a page's live
// region); null for none.
using AnnouncementListener = void (*)(Announced about, const QString& text);
void SetAnnouncementListener(AnnouncementListener listener);
