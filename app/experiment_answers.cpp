// The answer sheet: the key rule of its four fields, Check and Reset.
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <optional>
#include <string_view>

#include "experiment_accessible.h"
#include "mainUnit.h"
#include "model/answer.h"
#include "model/experiment.h"

namespace {

// The character a key press types, as the answer fields' rule sees it, or none for keys that
// type nothing (Delete, arrows, Home, End, Tab, modifiers): those pass untouched. The clipboard
// shortcuts count as the control characters they make in a classic edit field, so the rule
// refuses them.
std::optional<QChar> TypedCharacter(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Copy))
        return QChar(0x03);
    if (key.matches(QKeySequence::Paste))
        return QChar(0x16);
    if (key.matches(QKeySequence::Cut))
        return QChar(0x18);
    switch (key.key()) {
        case Qt::Key_Backspace:
            return QChar(0x08);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(0x0D);
        case Qt::Key_Escape:
            return QChar(0x1B);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return std::nullopt;
        default:
            break;
    }
    const QString text = key.text();
    if (text.size() == 1)
        return text.at(0);
    // Control with a letter types a control character even where the platform gives no text.
    if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A &&
        key.key() <= Qt::Key_Z) {
        return QChar(static_cast<char16_t>(key.key() - Qt::Key_A + 1));
    }
    return std::nullopt;
}

void ApplyAnswerKeyRule(const QLineEdit* field, QChar& key) {
    const QString text = field->text();
    const std::u16string_view current(reinterpret_cast<const char16_t*>(text.utf16()),
                                      static_cast<size_t>(text.size()));
    key = QChar(AnswerKeyRule(current, key.unicode()));
}

using KeyPressHandler = void (TForm1::*)(QObject*, QChar&);

// Runs a field's key handler on every key press that types a character, before the field sees
// it: a null result drops the key, a changed one is typed in place of the key's own.
class AnswerKeyFilter : public QObject {
  public:
    explicit AnswerKeyFilter(TForm1* form) : QObject(form), Form(form) {}

    void watch(QLineEdit* field, KeyPressHandler handler) {
        Fields[Count] = field;
        Handlers[Count] = handler;
        ++Count;
        field->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            QuietSelection(static_cast<QLineEdit*>(watched), static_cast<QFocusEvent*>(event));
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod) {
            return false;
        }
        for (int i = 0; i < Count; ++i) {
            if (Fields[i] != watched)
                continue;
            return event->type() == QEvent::KeyPress
                       ? filterKey(Fields[i], Handlers[i], static_cast<QKeyEvent*>(event))
                       : filterCommit(Fields[i], Handlers[i],
                                      static_cast<QInputMethodEvent*>(event));
        }
        return false;
    }

  private:
    // Both return true when the event is dropped.
    bool filterKey(QLineEdit* field, KeyPressHandler handler, const QKeyEvent* key) {
        const std::optional<QChar> typed = TypedCharacter(*key);
        if (!typed)
            return false;
        QChar result = *typed;
        (Form->*handler)(field, result);
        if (result.isNull())
            return true;
        if (result == *typed)
            return false;
        field->insert(QString(result));
        if (*typed == QLatin1Char('.') && result == QLatin1Char(','))
            AnnounceComma(*Form);
        return true;
    }

    // Text an input method commits is typed character by character through the same rule.
    bool filterCommit(QLineEdit* field, KeyPressHandler handler, const QInputMethodEvent* im) {
        if (im->commitString().isEmpty() || !im->preeditString().isEmpty())
            return false;
        for (const QChar typed : im->commitString()) {
            QChar result = typed;
            (Form->*handler)(field, result);
            if (!result.isNull() && result != QChar(0x08))
                field->insert(QString(result));
        }
        return true;
    }

    // A field entered by Tab has its whole text selected, and a field left loses its selection,
    // as a line edit does. Both are done here, before the field's own handling of the focus, and
    // quietly: done by the field itself, they would be told to a screen reader before the focus
    // moves, and it would say the text, or that nothing is selected any more, as news of the
    // control the student is leaving. So the focus comes to a field with its text selected, said
    // after its caption.
    static void QuietSelection(QLineEdit* field, const QFocusEvent* focus) {
        const Qt::FocusReason reason = focus->reason();
        const bool entered = focus->type() == QEvent::FocusIn &&
                             (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                              reason == Qt::ShortcutFocusReason) &&
                             !field->hasSelectedText() && !field->text().isEmpty();
        const bool left = focus->type() == QEvent::FocusOut &&
                          reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                          field->hasSelectedText();
        if (!entered && !left)
            return;
        // The field's text control, whose signals carry the selection's news.
        QObject* control = nullptr;
        for (QObject* child : field->children())
            if (child->inherits("QWidgetLineControl"))
                control = child;
        if (control == nullptr)
            return;
        {
            const QSignalBlocker quiet(control);
            if (entered)
                field->selectAll();
            else
                field->deselect();
        }
        field->update();
    }

    TForm1* Form;
    QLineEdit* Fields[4] = {};
    KeyPressHandler Handlers[4] = {};
    int Count = 0;
};

}  // namespace

void TForm1::Ed_aKeyPress(QObject* /*Sender*/, QChar& Key) {
    ApplyAnswerKeyRule(Ed_a, Key);
}
void TForm1::Ed_bKeyPress(QObject* /*Sender*/, QChar& Key) {
    ApplyAnswerKeyRule(Ed_b, Key);
}
void TForm1::Ed_vKeyPress(QObject* /*Sender*/, QChar& Key) {
    ApplyAnswerKeyRule(Ed_v, Key);
}
void TForm1::Ed_oKeyPress(QObject* /*Sender*/, QChar& Key) {
    ApplyAnswerKeyRule(Ed_o, Key);
}

void TForm1::Button6Click(QObject* /*Sender*/) {
    const double reference = ReferenceWaveLengthCm(ExperimentState.Frequency);
    if (Ed_o->text().isEmpty())
        return;
    // The comma that the fields take, whatever the locale's separator: the student sees one.
    QString caption = QString::number(reference, 'f', 2);
    caption.replace(QLatin1Char('.'), QLatin1Char(','));
    Lbl_prov->setText(caption);
}

void TForm1::Button7Click(QObject* /*Sender*/) {
    Ed_a->setText(QString());
    Ed_b->setText(QString());
    Ed_v->setText(QString());
    Ed_o->setText(QString());
    Lbl_prov->setText(QString());
}

void TForm1::connectAnswerSheet() {
    // The result is said every time, also when the same number shows again, or none.
    connect(Button6, &QPushButton::clicked, this, [this] {
        Button6Click(Button6);
        AnnounceCheck(*this);
    });
    connect(Button7, &QPushButton::clicked, this, [this] {
        Button7Click(Button7);
        AnnounceReset(*this);
    });

    // The fields in centimetres say so after their contents, as the window shows "см" beside
    // them; the number of the maximum has none, though the window shows it there too.
    for (QLineEdit* field : {Ed_a, Ed_b, Ed_o})
        field->setAccessibleDescription(tr("см"));

    auto* keys = new AnswerKeyFilter(this);
    keys->watch(Ed_a, &TForm1::Ed_aKeyPress);
    keys->watch(Ed_b, &TForm1::Ed_bKeyPress);
    keys->watch(Ed_v, &TForm1::Ed_vKeyPress);
    keys->watch(Ed_o, &TForm1::Ed_oKeyPress);
}
