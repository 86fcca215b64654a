#include "page_accessibility.h"

#include <emscripten.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/page.h"

namespace {

// Deeper than any window of the program: a tree that loops ends here.
constexpr int kDeepest = 32;

// What an object is in the page (accessible-window.js makes its element from it), or empty
// where its children stand in its place: unnamed panes and groups, fillers, pictures that show
// nothing to read.
QString KindOf(const QAccessibleInterface& object, bool window) {
    const QAccessible::Role role = object.role();
    const QAccessible::State state = object.state();
    const bool named = !object.text(QAccessible::Name).isEmpty();
    if (window) {
        if (role == QAccessible::PopupMenu)
            return QStringLiteral("menu");
        if (role == QAccessible::AlertMessage)
            return QStringLiteral("alertdialog");
        const auto* widget = qobject_cast<const QWidget*>(object.object());
        const bool dialog = role == QAccessible::Dialog ||
                            (widget != nullptr && widget->windowType() == Qt::Dialog);
        return dialog ? QStringLiteral("dialog") : QStringLiteral("main");
    }
    switch (role) {
        case QAccessible::Pane:
            return named ? QStringLiteral("region") : QString();
        case QAccessible::Grouping:
            return named ? QStringLiteral("group") : QString();
        case QAccessible::Button:
            return state.checkable ? QStringLiteral("toggle") : QStringLiteral("button");
        case QAccessible::CheckBox:
            return QStringLiteral("checkbox");
        case QAccessible::RadioButton:
            return QStringLiteral("radio");
        case QAccessible::Slider:
            return QStringLiteral("slider");
        case QAccessible::EditableText:
            return state.readOnly && state.multiLine ? QStringLiteral("document")
                                                     : QStringLiteral("textbox");
        case QAccessible::StaticText:
        case QAccessible::Heading:
            // Also while empty: a text that comes is a change of an element, not a new one.
            return QStringLiteral("text");
        case QAccessible::Graphic:
            return named ? QStringLiteral("image") : QString();
        case QAccessible::MenuItem:
            return QStringLiteral("menuitem");
        default:
            return QString();
    }
}

// The words at the start that all names share ("Частота" of "Частота 400 Гц", "Частота 600
// Гц"): the name of a group of choices.
QString SharedWords(const QStringList& names) {
    QStringList shared = names.value(0).split(QLatin1Char(' '));
    for (const QString& name : names) {
        const QStringList words = name.split(QLatin1Char(' '));
        qsizetype n = 0;
        while (n < shared.size() && n < words.size() && shared[n] == words[n])
            ++n;
        shared = shared.mid(0, n);
    }
    // A choice's name is never all group.
    for (const QString& name : names)
        if (shared.join(QLatin1Char(' ')) == name)
            shared.removeLast();
    return shared.join(QLatin1Char(' '));
}

QRect RectOf(const QJsonValue& node) {
    const QJsonArray r = node.toObject()[QStringLiteral("rect")].toArray();
    return QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
}

// Neighbouring choices as a group of their own, named by the words their names share and placed
// around them.
QJsonArray GroupedChoices(const QJsonArray& nodes) {
    QJsonArray grouped;
    QJsonArray choices;
    auto endChoices = [&] {
        if (choices.size() > 1) {
            QStringList names;
            QRect around;
            for (const QJsonValue& choice : std::as_const(choices)) {
                names.append(choice.toObject()[QStringLiteral("name")].toString());
                around = around.united(RectOf(choice));
            }
            const auto first =
                static_cast<qint64>(choices.first().toObject()[QStringLiteral("id")].toDouble());
            grouped.append(
                QJsonObject{{QStringLiteral("id"), QStringLiteral("choices-%1").arg(first)},
                            {QStringLiteral("kind"), QStringLiteral("radiogroup")},
                            {QStringLiteral("name"), SharedWords(names)},
                            {QStringLiteral("rect"),
                             QJsonArray{around.x(), around.y(), around.width(), around.height()}},
                            {QStringLiteral("children"), choices}});
        } else {
            for (const QJsonValue& choice : std::as_const(choices))
                grouped.append(choice);
        }
        choices = QJsonArray();
    };
    for (const QJsonValue& node : nodes) {
        if (node.toObject()[QStringLiteral("kind")].toString() == QLatin1String("radio")) {
            choices.append(node);
        } else {
            endChoices();
            grouped.append(node);
        }
    }
    endChoices();
    return grouped;
}

// Siblings as the window shows them, as one reads: row by row from the top, each row from the
// left. A row is what lies beside the topmost of the rest, level with its middle.
QJsonArray InReadingOrder(const QJsonArray& nodes) {
    QList<QJsonValue> left(nodes.begin(), nodes.end());
    std::stable_sort(left.begin(), left.end(), [](const QJsonValue& a, const QJsonValue& b) {
        return RectOf(a).top() < RectOf(b).top();
    });
    QJsonArray ordered;
    while (!left.isEmpty()) {
        const QRect first = RectOf(left.first());
        QList<QJsonValue> row;
        for (qsizetype i = 0; i < left.size();) {
            const QRect r = RectOf(left[i]);
            if (r.top() <= first.center().y() && first.top() <= r.center().y()) {
                row.append(left.takeAt(i));
            } else {
                ++i;
            }
        }
        std::stable_sort(row.begin(), row.end(), [](const QJsonValue& a, const QJsonValue& b) {
            return RectOf(a).left() < RectOf(b).left();
        });
        for (const QJsonValue& node : std::as_const(row))
            ordered.append(node);
    }
    return ordered;
}

class PageMirror : public QObject {
  public:
    PageMirror() {
        Sync.setSingleShot(true);
        Sync.setInterval(0);
        connect(&Sync, &QTimer::timeout, this, &PageMirror::sync);
        connect(qApp, &QApplication::focusChanged, this, &PageMirror::schedule);
        qApp->installEventFilter(this);
        QAccessible::installUpdateHandler(&Heard);
        // As a screen reader's bridge does when a reader connects: the program's own news for
        // screen readers is sent from now on.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    static inline PageMirror* Current = nullptr;

    void schedule() {
        if (!Sync.isActive())
            Sync.start();
    }

  protected:
    // What the student does may move what no event tells (the microphone with the generator off).
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonRelease:
                schedule();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    static void Heard(QAccessibleEvent* /*event*/) {
        // Told while objects are made or taken down: read once the program has finished.
        if (Current != nullptr)
            Current->schedule();
    }

    void sync() {
        Seen.clear();
        QJsonArray windows;
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        for (int i = 0; application != nullptr && i < application->childCount(); ++i) {
            QAccessibleInterface* window = application->child(i);
            if (window != nullptr && window->isValid() && !window->state().invisible)
                describe(*window, true, 0, windows);
        }
        // A menu that has popped up, which the application does not count among its windows;
        // it has the keys, at its item in use.
        QWidget* popup = QApplication::activePopupWidget();
        QAccessibleInterface* menu =
            popup != nullptr ? QAccessible::queryAccessibleInterface(popup) : nullptr;
        if (menu != nullptr && menu->isValid())
            describe(*menu, true, 0, windows);
        QJsonObject tree{{QStringLiteral("windows"), windows}};
        QObject* focus = QApplication::focusWidget();
        if (auto* menuWidget = qobject_cast<QMenu*>(popup))
            focus = menuWidget->activeAction();
        // A window whose controls take no focus (the calculator's keys) has it itself.
        if (focus == nullptr)
            focus = QApplication::activeWindow();
        if (focus != nullptr) {
            if (QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(focus))
                tree.insert(QStringLiteral("focus"),
                            static_cast<double>(QAccessible::uniqueId(focused)));
        }
        const QByteArray told = QJsonDocument(tree).toJson(QJsonDocument::Compact);
        if (told == Told)
            return;
        Told = told;
        MirrorInPage(told.constData());
    }

    // Adds object to into, as an element, or its children in its place.
    void describe(QAccessibleInterface& object, bool window, int depth, QJsonArray& into) {
        const QAccessible::Id id = QAccessible::uniqueId(&object);
        if (depth > kDeepest || Seen.contains(id))
            return;
        Seen.insert(id);
        QJsonArray described;
        for (int i = 0; i < object.childCount(); ++i) {
            QAccessibleInterface* child = object.child(i);
            if (child != nullptr && child->isValid() && !child->state().invisible)
                describe(*child, false, depth + 1, described);
        }
        const QJsonArray children = InReadingOrder(GroupedChoices(described));

        const QString kind = KindOf(object, window);
        if (kind.isEmpty()) {
            for (const QJsonValue& child : children)
                into.append(child);
            return;
        }
        const QAccessible::State state = object.state();
        const QString name = object.text(QAccessible::Name);
        const QString value = object.text(QAccessible::Value);
        QString description = object.text(QAccessible::Description);
        // A message box is named by its window's title; what it says is its description, as an
        // alert dialog's is.
        if (kind == QLatin1String("alertdialog") && description.isEmpty()) {
            QStringList texts;
            for (const QJsonValue& child : children)
                if (child.toObject()[QStringLiteral("kind")].toString() == QLatin1String("text"))
                    texts.append(child.toObject()[QStringLiteral("name")].toString());
            texts.removeAll(QString());
            description = texts.join(QLatin1Char(' '));
        }
        const QRect rect = object.rect().translated(-ScreenOrigin());
        QJsonObject element{
            {QStringLiteral("id"), static_cast<double>(id)},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("name"), kind == QLatin1String("image") && !value.isEmpty()
                                         ? name + QStringLiteral(", ") + value
                                         : name},
            {QStringLiteral("rect"), QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}},
        };
        if (!description.isEmpty() && description != name &&
            (description != value || kind == QLatin1String("alertdialog")))
            element.insert(QStringLiteral("description"), description);
        if (kind == QLatin1String("slider") && !value.isEmpty())
            element.insert(QStringLiteral("value"), value);
        if (QAccessibleTextInterface* text = object.textInterface();
            text != nullptr &&
            (kind == QLatin1String("textbox") || kind == QLatin1String("document"))) {
            element.insert(QStringLiteral("text"), text->text(0, text->characterCount()));
            int start = text->cursorPosition();
            int end = start;
            if (text->selectionCount() > 0)
                text->selection(0, &start, &end);
            element.insert(QStringLiteral("selection"), QJsonArray{start, end});
        }
        if (state.focusable)
            element.insert(QStringLiteral("focusable"), true);
        if (state.checkable)
            element.insert(QStringLiteral("checked"), bool(state.checked));
        // An item of a menu's exclusive group is one choice of them.
        if (const auto* action = qobject_cast<const QAction*>(object.object());
            action != nullptr && action->actionGroup() != nullptr &&
            action->actionGroup()->isExclusive())
            element.insert(QStringLiteral("exclusive"), true);
        if (state.disabled)
            element.insert(QStringLiteral("disabled"), true);
        if (state.readOnly)
            element.insert(QStringLiteral("readonly"), true);
        // A message box takes the keys of its window: the window behind it is not to be read
        // as if it could be used.
        if (const auto* widget = qobject_cast<const QWidget*>(object.object());
            window && widget != nullptr && widget->isModal())
            element.insert(QStringLiteral("modal"), true);
        if (!children.isEmpty())
            element.insert(QStringLiteral("children"), children);
        into.append(element);
    }

    static QPoint ScreenOrigin() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->geometry().topLeft() : QPoint();
    }

    QTimer Sync;
    QByteArray Told;
    QSet<QAccessible::Id> Seen;
};

QAccessibleInterface* Mirrored(unsigned id) {
    QAccessibleInterface* object = QAccessible::accessibleInterface(id);
    return object != nullptr && object->isValid() ? object : nullptr;
}

}  // namespace

void MirrorAccessibilityInPage() {
    if (PageMirror::Current == nullptr)
        PageMirror::Current = new PageMirror;
}

void TellPageMirror() {
    if (PageMirror::Current != nullptr)
        PageMirror::Current->schedule();
}

// The page's focus has come to the element of an object (a Tab of the page, a screen reader):
// the program's goes there too.
extern "C" EMSCRIPTEN_KEEPALIVE void si_accessible_focus(unsigned id) {
    QAccessibleInterface* object = Mirrored(id);
    auto* widget = object != nullptr ? qobject_cast<QWidget*>(object->object()) : nullptr;
    if (widget == nullptr || widget->hasFocus() || widget->focusPolicy() == Qt::NoFocus ||
        !widget->isEnabled())
        return;
    if (QWidget* window = widget->window(); window != QApplication::activeWindow())
        window->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    TellPageMirror();
}

// A screen reader has pressed an element (its default action, without keys): the object's own
// press, or toggle.
extern "C" EMSCRIPTEN_KEEPALIVE void si_accessible_press(unsigned id) {
    QAccessibleInterface* object = Mirrored(id);
    QAccessibleActionInterface* actions = object != nullptr ? object->actionInterface() : nullptr;
    if (actions == nullptr)
        return;
    const QStringList names = actions->actionNames();
    for (const QString& action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
        if (names.contains(action)) {
            actions->doAction(action);
            break;
        }
    }
    TellPageMirror();
}
