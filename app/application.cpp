/*
 * Passes each event on to Qt's own delivery and turns a standard exception thrown there into a
 * message box over the main window.
 */
#include "application.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

#include "mainUnit.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QWidget* owner = Form1;
        // With no main window, the application's name titles the box.
        QMessageBox::critical(owner, owner ? owner->windowTitle() : applicationName(),
                              QString::fromLocal8Bit(error.what()));
        return true;
    }
}
