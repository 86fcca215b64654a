// In a browser the program's screen reader is the page's: what the program tells it beside Qt's
// own events brings the page's elements up to date (its words are said in the page's live
// region, app/page_announcements.cpp).
#include "page_accessibility.h"
#include "screen_reader.h"

void SpeakThrough(QObject* /*object*/, const QString& /*text*/) {
    TellPageMirror();
}

void TellShown(QObject* /*object*/) {
    TellPageMirror();
}

void GuardScreenReaderBridge() {}
