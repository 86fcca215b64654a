// A browser's page runs on one thread: a box that waited (exec) would stop the page for good.
// The box is opened and goes on its own when closed.
#include <QMessageBox>
#include <QWidget>

#include "announcement.h"
#include "message_box.h"

namespace {

void Open(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
    auto* box = new QMessageBox(icon, owner->windowTitle(), text, QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The browser's platform leaves no window active once the box has gone, and the keys would
    // reach nothing: the owner takes them again, at the control it had.
    QObject::connect(box, &QMessageBox::finished, owner,
                     [owner] { owner->window()->activateWindow(); });
    box->open();
    // Orca in a browser reads the box's button and not its text: the page's live region says it.
    Announce(Announced::Message, text);
}

}  // namespace

void ShowMessage(QWidget* owner, const QString& text) {
    Open(owner, QMessageBox::NoIcon, text);
}

void ShowError(QWidget* owner, const QString& text) {
    Open(owner, QMessageBox::Critical, text);
}
