#include "fixed_layout.h"

#include <QEvent>
#include <QWindow>
#include <algorithm>

namespace {

constexpr Qt::WindowStates kSized = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

FixedLayout::FixedLayout(QWidget& window, QSize size)
    : QObject(&window), Window(window), Size(size) {
    Window.setFixedSize(Size);
    for (QObject* child : Window.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget != nullptr && !widget->isWindow()) {
            Children.emplace_back(widget, widget->pos());
        }
    }
    Window.installEventFilter(this);
}

bool FixedLayout::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            watchStates();
            break;
        case QEvent::Resize:
            placeChildren();
            fixWhenNormal();
            break;
        case QEvent::WindowStateChange:
            fixWhenNormal();
            break;
        default:
            break;
    }
    return false;
}

// The title bar asks the window itself for a state, before the desktop answers with the size:
// the size has to be free by then, or Qt holds the window at its fixed size.
void FixedLayout::watchStates() {
    QWindow* window = Window.windowHandle();
    if (Watching || window == nullptr) {
        return;
    }
    Watching = true;
    connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if ((state & kSized) != 0) {
            Window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    });
}

void FixedLayout::placeChildren() {
    const QPoint offset(std::max(0, (Window.width() - Size.width()) / 2),
                        std::max(0, (Window.height() - Size.height()) / 2));
    for (const auto& [child, place] : Children) {
        if (child != nullptr) {
            child->move(place + offset);
        }
    }
}

// Only once the desktop has given the window its normal size back: fixing it any earlier would
// shrink it while the desktop still holds it maximised.
void FixedLayout::fixWhenNormal() {
    if ((Window.windowState() & kSized) == 0 && Window.size() == Size &&
        Window.maximumSize() != Size) {
        Window.setFixedSize(Size);
    }
}
