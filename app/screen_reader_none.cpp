// Systems whose screen readers hear the program through Qt's own bridge alone.
#include "screen_reader.h"

void SpeakThrough(QObject* /*object*/, const QString& /*text*/) {}

void TellShown(QObject* /*object*/) {}

void GuardScreenReaderBridge() {}
