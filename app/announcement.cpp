#include "announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include "screen_reader.h"

namespace {
AnnouncementListener Listener = nullptr;
}  // namespace

void SetAnnouncementListener(AnnouncementListener listener) {
    Listener = listener;
}

void Announce(Announced about, const QString& text) {
    if (Listener != nullptr)
        Listener(about, text);
    if (!QAccessible::isActive())
        return;
    // A screen reader takes news only of the object it is on: the focused control, or the
    // window itself when nothing in it has the focus.
    QWidget* on = QApplication::focusWidget();
    if (on == nullptr)
        on = QApplication::activeWindow();
    if (on != nullptr)
        SpeakThrough(on, text);
}
