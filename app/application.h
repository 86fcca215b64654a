// The program's application object.
#pragma once

#include <QApplication>

// An error that leaves an event handler (the system refusing to make the generator's thread,
// say) is shown in a message box and the program goes on, rather than ending it mid-lesson with
// the display mode left switched.
class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
