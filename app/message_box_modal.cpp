#include <QMessageBox>
#include <QWidget>

#include "message_box.h"

namespace {

// One box for each kind of message per window, kept hidden between messages: Qt's screen-reader
// bridge holds each key until the reader has seen it, and a key held for the button of a box
// that is gone by then is never handed back nor freed.
void Show(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
    const QString name =
        icon == QMessageBox::Critical ? QStringLiteral("ErrorBox") : QStringLiteral("MessageBox");
    auto* box = owner->findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly);
    if (box == nullptr) {
        box = new QMessageBox(icon, owner->windowTitle(), QString(), QMessageBox::Ok, owner);
        box->setObjectName(name);
    }
    box->setText(text);
    box->exec();
}

}  // namespace

void ShowMessage(QWidget* owner, const QString& text) {
    Show(owner, QMessageBox::NoIcon, text);
}

void ShowError(QWidget* owner, const QString& text) {
    Show(owner, QMessageBox::Critical, text);
}
