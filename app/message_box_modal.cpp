/*
 * Each box runs its own event loop, so the caller resumes only once the user has closed it.
 */
#include <QMessageBox>
#include <QWidget>

#include "message_box.h"

void ShowMessage(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, owner->windowTitle(), text, QMessageBox::Ok, owner);
    box.exec();
}

void ShowError(QWidget* owner, const QString& text) {
    QMessageBox::critical(owner, owner->windowTitle(), text);
}
