// A window of one fixed size, kept whole in every state its desktop can put it in. Qt's own
// title bar on Wayland offers maximise whatever the window's flags say, and a compositor ends a
// client whose maximised or full-screen window does not take the size it was given. So while
// such a state is asked for, the window may take any size, and its fixed layout is centred in
// it; back in the normal state it is fixed again.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <utility>
#include <vector>

class FixedLayout : public QObject {
  public:
    // Fixes `window` at `size`; its children stay where they are now, centred in a larger window.
    FixedLayout(QWidget& window, QSize size);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watchStates();
    void placeChildren();
    void fixWhenNormal();

    QWidget& Window;
    const QSize Size;
    std::vector<std::pair<QPointer<QWidget>, QPoint>> Children;
    bool Watching = false;
};
