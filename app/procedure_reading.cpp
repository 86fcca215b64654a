/*
 * Gives two labels one shared run of character offsets and keeps a reading position in it. Key
 * presses on the frame reach the event filter, which works out a new offset from the joined text
 * and hands it to the setter; that one clamps it and announces it to accessibility clients. The
 * geometry queries go the other way, splitting an offset into label and local index or adding the
 * label's start back. They rebuild the line layout on each call, so they follow the labels'
 * current text, font and width.
 */
#include "procedure_reading.h"

#include <QAccessible>
#include <QAccessibleTextCursorEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

#include "window_look.h"

namespace {

// The lines of a label's text as the label lays them out: wrapped at its width, in its font.
struct LabelLayout {
    // One character replaces one, so indexes in the layout equal indexes in the label's text.
    // QTextLayout breaks lines at LineSeparator, not at a plain '\n'.
    explicit LabelLayout(const QLabel& label)
        : Layout(QString(label.text()).replace(QLatin1Char('\n'), QChar::LineSeparator),
                 label.font()) {
        LayOutTextLines(Layout, label.contentsRect().width());
    }
    QTextLayout Layout;
};

}  // namespace

// The frame becomes the QObject parent, so it deletes this object, and of() can find it among the
// direct children.
ProcedureReading::ProcedureReading(QWidget* frame, QLabel* theory, QLabel* procedure)
    : QObject(frame), Frame(frame), Theory(theory), Procedure(procedure) {
    frame->setFocusPolicy(Qt::StrongFocus);
    frame->installEventFilter(this);
}

ProcedureReading* ProcedureReading::of(QObject* frame) {
    return frame == nullptr
               ? nullptr
               : frame->findChild<ProcedureReading*>(QString(), Qt::FindDirectChildrenOnly);
}

QString ProcedureReading::text() const {
    return Theory->text() + QLatin1Char('\n') + Procedure->text();
}

void ProcedureReading::setPosition(int offset) {
    // The end itself is allowed: a text of 5 characters takes positions 0 to 5, though
    // characterRect() has no rectangle for 5.
    Position = std::clamp(offset, 0, static_cast<int>(text().size()));
    // Told only while the frame has the focus: a move before the focus comes would take the
    // reader's attention to the text without a word, and the focus after it would say nothing.
    if (QAccessible::isActive() && Frame->hasFocus()) {
        QAccessibleTextCursorEvent event(Frame, Position);
        QAccessible::updateAccessibility(&event);
    }
}

// The joining line break counts as the theory's end. With "ab" and "cd", offset 2 gives the theory
// at 2, and offset 3 gives the procedure at 0.
QLabel* ProcedureReading::labelAt(int offset, int* within) const {
    const int theory = static_cast<int>(Theory->text().size());
    if (offset <= theory) {
        *within = offset;
        return Theory;
    }
    *within = offset - theory - 1;
    return Procedure;
}

QRect ProcedureReading::characterRect(int offset) const {
    if (offset < 0 || offset >= text().size())
        return QRect();
    int within = 0;
    const QLabel* label = labelAt(offset, &within);
    const LabelLayout layout(*label);
    const QTextLine line = layout.Layout.lineForTextPosition(within);
    if (!line.isValid())
        return QRect();
    const qreal left = line.cursorToX(within);
    const qreal right = line.cursorToX(within + 1);
    // At least one pixel wide, so that a line break, which has no width, still gets a usable
    // rectangle.
    const QRect local(qRound(left), qRound(line.y()), std::max(qRound(right - left), 1),
                      qRound(line.height()));
    return local.translated(label->mapToGlobal(label->contentsRect().topLeft()));
}

int ProcedureReading::offsetAt(QPoint global) const {
    int start = 0;
    for (const QLabel* label : {Theory, Procedure}) {
        const QPoint local = label->mapFromGlobal(global);
        if (label->contentsRect().contains(local)) {
            const QPoint p = local - label->contentsRect().topLeft();
            const LabelLayout layout(*label);
            for (int i = 0; i < layout.Layout.lineCount(); ++i) {
                const QTextLine line = layout.Layout.lineAt(i);
                // The lower edge is excluded, so a point where two lines meet belongs to the
                // second.
                if (p.y() >= line.y() && p.y() < line.y() + line.height())
                    return start + line.xToCursor(p.x(), QTextLine::CursorOnCharacter);
            }
        }
        // The extra one is the line break that text() puts between the labels; it must match
        // labelAt().
        start += static_cast<int>(label->text().size()) + 1;
    }
    return -1;
}

bool ProcedureReading::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString all = text();
    const int size = static_cast<int>(all.size());
    const bool control = key->modifiers() & Qt::ControlModifier;
    // The start of the line that holds offset, and the start of the next one.
    const auto lineStart = [&](int offset) {
        // The search starts before offset, so a position on a line break stays with the line it
        // ends. In "ab\ncd", 2 gives 0 and 4 gives 3. Zero is handled apart because lastIndexOf()
        // takes -1 as the last character.
        return offset <= 0 ? 0
                           : static_cast<int>(all.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
    };
    const auto nextLine = [&](int offset) {
        const int end = static_cast<int>(all.indexOf(QLatin1Char('\n'), offset));
        return end < 0 ? -1 : end + 1;
    };
    int to = Position;
    switch (key->key()) {
        case Qt::Key_Up: {
            const int here = lineStart(Position);
            // here - 1 is the line break ending the previous line. Lines here are those between
            // line breaks, not the wrapped ones on the screen.
            to = here == 0 ? 0 : lineStart(here - 1);
            break;
        }
        case Qt::Key_Down: {
            const int next = nextLine(Position);
            to = next < 0 ? Position : next;
            break;
        }
        case Qt::Key_Left:
            // May become -1, or pass the end in the next case; setPosition() clamps both.
            to = Position - 1;
            break;
        case Qt::Key_Right:
            to = Position + 1;
            break;
        case Qt::Key_Home:
            to = control ? 0 : lineStart(Position);
            break;
        case Qt::Key_End: {
            const int next = nextLine(Position);
            // next - 1 is the line break itself, so End stops after the line's last visible
            // character.
            to = control || next < 0 ? size : next - 1;
            break;
        }
        case Qt::Key_PageUp:
            to = 0;
            break;
        case Qt::Key_PageDown:
            to = size;
            break;
        default:
            // Other keys, Tab among them, go on to the frame.
            return false;
    }
    setPosition(to);
    return true;
}
