// The end of a Windows session: log-off or shut-down sends WM_QUERYENDSESSION and then
// WM_ENDSESSION to every top-level window. When the session really ends the window is closed as
// its close button does, and the generator is released and the display mode given back at once:
// the system ends the process as soon as WM_ENDSESSION has been answered, before the window
// would be destroyed.
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <functional>
#include <utility>

#include "mainUnit.h"
#include "termination.h"

namespace {

class SessionEndFilter : public QObject, public QAbstractNativeEventFilter {
  public:
    SessionEndFilter(std::function<void()> ending, QObject* parent)
        : QObject(parent), Ending(std::move(ending)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SessionEndFilter() override {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // It comes once for each top-level window, Qt's hidden ones too; wParam is false when
        // the session goes on after all.
        if (msg->message == WM_ENDSESSION && msg->wParam != FALSE && !Ended) {
            Ended = true;
            Ending();
        }
        // Qt answers both messages itself (and lets the session end).
        return false;
    }

  private:
    std::function<void()> Ending;
    bool Ended = false;
};

}  // namespace

TerminationWatch::TerminationWatch(QWidget* window) : Window(window) {
    new SessionEndFilter([this] { signalled(); }, this);
}

TerminationWatch::~TerminationWatch() = default;

void TerminationWatch::signalled() {
    // A message box open in front of the window would keep the program alive: close it first.
    for (int i = 0; i < 16 && QApplication::activeModalWidget() != nullptr; ++i) {
        QApplication::activeModalWidget()->close();
    }
    if (Window != nullptr) {
        Window->close();
    }
    // What destroying the window would do; done again on destruction it changes nothing.
    if (auto* form = dynamic_cast<TForm1*>(Window.data())) {
        form->FormDestroy(form);
    }
}
