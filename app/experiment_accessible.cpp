#include "experiment_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>
#include <array>

#include "announcement.h"
#include "mainUnit.h"
#include "model/experiment.h"
#include "procedure_reading.h"
#include "screen_reader.h"

namespace {

// A screen: a pane, so that a screen reader follows the focus into it. Qt makes a frame of it,
// which a screen reader takes for a window of its own that is never active.
class ScreenAccessible : public QAccessibleWidget {
  public:
    explicit ScreenAccessible(QWidget* screen) : QAccessibleWidget(screen, QAccessible::Pane) {}
};

// The frame of the theory and procedure: one read-only text of both, which the reader reads line
// by line from the reading position. The two labels inside are read through it, not besides.
class ReadingAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    ReadingAccessible(QWidget* frame, ProcedureReading* reading)
        : QAccessibleWidget(frame, QAccessible::EditableText), Reading(reading) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    // No selection: the text is read, not edited.
    void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}

    int cursorPosition() const override { return Reading->position(); }
    void setCursorPosition(int position) override { Reading->setPosition(position); }
    QString text(int start, int end) const override {
        return Reading->text().mid(start, end - start);
    }
    // A sentence takes an empty line before it along, so that a reader going by sentences never
    // says an empty one (speech-dispatcher may never tell that it has finished saying nothing,
    // which stops Orca's say-all there).
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        QString found = QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        if (boundary != QAccessible::SentenceBoundary)
            return found;
        const int first = *start;
        while (!found.isEmpty() && found.trimmed().isEmpty() && *end < characterCount())
            found = QAccessibleTextInterface::textAtOffset(*end, boundary, start, end);
        if (*start != first && first >= 0) {
            *start = first;
            found = text(first, *end);
        }
        return found;
    }
    int characterCount() const override { return static_cast<int>(Reading->text().size()); }
    QRect characterRect(int offset) const override { return Reading->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return Reading->offsetAt(point); }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }
    using QAccessibleWidget::text;

  private:
    ProcedureReading* Reading;
};

// The generator switch: a button that tells whether the generator is on, in its description
// and as a checkable one does, while it keeps the look of a plain button.
class SwitchAccessible : public QAccessibleWidget {
  public:
    explicit SwitchAccessible(QWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return SwitchState();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = ExperimentState.GeneratorOn == 1;
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            static_cast<QPushButton*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// A frequency or a level button: one choice of its group of four, selected while the generator
// runs at it. The button keeps its look: it is not made checkable itself.
class ChoiceAccessible : public QAccessibleWidget {
  public:
    ChoiceAccessible(QWidget* button, bool (*selected)(int row), int row)
        : QAccessibleWidget(button, QAccessible::RadioButton), Selected(selected), Row(row) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Selected(Row);
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction()) {
            static_cast<QPushButton*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    bool (*Selected)(int row);
    int Row;
};

// The microphone: a slider along the track, described by what it reads where it stands. It
// has no number of its own: its place in pixels means nothing to the student.
class MicrophoneAccessible : public QAccessibleWidget {
  public:
    MicrophoneAccessible(QWidget* mic, const TForm1* form)
        : QAccessibleWidget(mic, QAccessible::Slider), Form(form) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return MicrophoneReading(*Form);
        return QAccessibleWidget::text(t);
    }

  private:
    const TForm1* Form;
};

// The frequency and the level buttons, in the order of the rows they choose.
using Choices = std::array<QPushButton*, 4>;
Choices FrequencyButtons(const TForm1& form) {
    return {form.Button12, form.Button11, form.Button13, form.Button14};
}
Choices LevelButtons(const TForm1& form) {
    return {form.Button9, form.Button10, form.Button15, form.Button16};
}

// The row of the table that button chooses, or -1.
int RowOf(const Choices& buttons, const QWidget* button) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == button)
            return static_cast<int>(i);
    return -1;
}

bool FrequencySelected(int row) {
    return FrequencyTable[static_cast<size_t>(row)].Frequency == ExperimentState.Frequency;
}
bool LevelSelected(int row) {
    return LevelTable[static_cast<size_t>(row)] == ExperimentState.Level;
}

// Tells a listening screen reader that the buttons' selected state may have changed.
void TellChoices(const Choices& buttons) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    for (QPushButton* button : buttons) {
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface* WindowInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const TForm1* form = dynamic_cast<const TForm1*>(widget->window());
    if (form == nullptr)
        return nullptr;
    if (className == QLatin1String("QFrame") &&
        (widget == form->P1 || widget == form->P2 || widget == form->P3))
        return new ScreenAccessible(widget);
    if (className == QLatin1String("QGroupBox") && widget == form->GroupBox1) {
        if (ProcedureReading* reading = ProcedureReading::of(widget))
            return new ReadingAccessible(widget, reading);
        return nullptr;
    }
    if (className == QLatin1String("TImage") && widget == form->Img_polz)
        return new MicrophoneAccessible(widget, form);
    if (className != QLatin1String("QPushButton"))
        return nullptr;
    if (widget == form->Button8)
        return new SwitchAccessible(widget);
    if (const int row = RowOf(FrequencyButtons(*form), widget); row >= 0)
        return new ChoiceAccessible(widget, FrequencySelected, row);
    if (const int row = RowOf(LevelButtons(*form), widget); row >= 0)
        return new ChoiceAccessible(widget, LevelSelected, row);
    return nullptr;
}

}  // namespace

void InstallExperimentAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowInterface);
        GuardScreenReaderBridge();
        return true;
    }();
    (void)installed;
}

QString MicrophoneReading(const TForm1& form) {
    const InterferenceReading r = EvaluateInterference(
        form.Img_polz->x(), ExperimentState.WaveLengthCm, ExperimentState.Level);
    QString reading = TForm1::tr("%1 см, %2 см").arg(r.LeftPathCm).arg(r.RightPathCm);
    if (ExperimentState.GeneratorOn == 1 && r.MaximumNumber)
        reading += TForm1::tr(", максимум %1").arg(*r.MaximumNumber);
    return reading;
}

QString SwitchState() {
    return ExperimentState.GeneratorOn == 1 ? TForm1::tr("вкл") : TForm1::tr("выкл");
}

void EnterScreen(TForm1& form, QWidget* screen) {
    TellShown(screen);
    if (screen == form.P2) {
        if (ProcedureReading* reading = ProcedureReading::of(form.GroupBox1))
            reading->setPosition(0);
        form.GroupBox1->setFocus(Qt::OtherFocusReason);
    } else if (screen == form.P3) {
        form.Button8->setFocus(Qt::OtherFocusReason);
    } else {
        Announce(Announced::Screen, screen->accessibleName());
    }
}

void AnnounceSwitch(const TForm1& /*form*/) {
    Announce(Announced::Switch, SwitchState());
}

void AnnounceFrequency(const TForm1& form) {
    TellChoices(FrequencyButtons(form));
    Announce(Announced::Frequency, form.Lbl_ton->text());
}

void AnnounceLevel(const TForm1& form) {
    TellChoices(LevelButtons(form));
    Announce(Announced::Level, TForm1::tr("уровень %1").arg(form.Lbl_lev->text()));
}

void AnnounceCheck(const TForm1& form) {
    const QString result = form.Lbl_prov->text();
    Announce(Announced::Check, result.isEmpty() ? TForm1::tr("пусто") : result);
}

void AnnounceMicrophoneStep(const TForm1& form, const QString& levelBefore) {
    QString said = MicrophoneReading(form);
    if (form.Lbl_lev->text() != levelBefore)
        said += TForm1::tr(", уровень %1").arg(form.Lbl_lev->text());
    Announce(Announced::Microphone, said);
}
