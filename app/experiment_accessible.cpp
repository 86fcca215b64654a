#include "experiment_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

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

// A line of text that an object shows, read-only, for a reader's review of the screen: Orca's
// flat review reads an object's text, where it has one, in place of its name. Every character
// lies on the whole of the object.
class ShownText : public QAccessibleTextInterface {
  public:
    virtual QString shownText() const = 0;
    virtual QRect shownRect() const = 0;

    void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int start, int end) const override { return shownText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int /*offset*/) const override { return shownRect(); }
    int offsetAtPoint(const QPoint& point) const override {
        return shownRect().contains(point) ? 0 : -1;
    }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }
};

// "Генератор, выкл": a name and what it shows, as flat review reads them.
QString NameAndShown(const QString& name, const QString& shown) {
    return name + QStringLiteral(", ") + shown;
}

// The generator's front panel, the accessible parent of its screens, its caption and its
// buttons, which are the bench's children as widgets.
QAccessibleInterface* GeneratorPanelOf(const QWidget* part) {
    const auto* form = dynamic_cast<const TForm1*>(part->window());
    return form != nullptr ? QAccessible::queryAccessibleInterface(form->Img_gen) : nullptr;
}

// A part of the generator's front panel, known as a child of the panel.
template <class Base>
class PanelPart : public Base {
  public:
    using Base::Base;
    QAccessibleInterface* parent() const override { return GeneratorPanelOf(Base::widget()); }
};

// The generator switch: a button that tells whether the generator is on, in its description
// and as a checkable one does, while it keeps the look of a plain button. Its caption changes
// quietly: its name stays "Генератор", and Qt's bridge would send the change of the caption as
// a name change whose news is the object itself, which a screen reader cannot say.
class SwitchAccessible : public PanelPart<QAccessibleWidget>, public ShownText {
  public:
    explicit SwitchAccessible(QWidget* button) : PanelPart(button, QAccessible::Button) {}

    static inline bool CaptionChanging = false;

    bool isValid() const override { return !CaptionChanging && QAccessibleWidget::isValid(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return SwitchState();
        return QAccessibleWidget::text(t);
    }
    using ShownText::text;
    QString shownText() const override {
        return NameAndShown(text(QAccessible::Name), SwitchState());
    }
    QRect shownRect() const override { return rect(); }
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
class ChoiceAccessible : public PanelPart<QAccessibleWidget> {
  public:
    ChoiceAccessible(QWidget* button, bool (*selected)(int row), int row)
        : PanelPart(button, QAccessible::RadioButton), Selected(selected), Row(row) {}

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

// The caption under the frequency buttons.
class PanelCaptionAccessible : public PanelPart<QAccessibleWidget> {
  public:
    explicit PanelCaptionAccessible(QWidget* label) : PanelPart(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// One of the generator's two screens, with the label that shows on it: named by what it is,
// described by what it shows. What it shows changes with each drawing, so it is kept as the
// drawing left it.
class InstrumentAccessible : public PanelPart<QAccessibleWidget>, public ShownText {
  public:
    InstrumentAccessible(QWidget* screen, QLabel* label, QString name,
                         QString (*reading)(const TForm1&, bool drawnOn))
        : PanelPart(screen, QAccessible::Graphic),
          Label(label),
          Name(std::move(name)),
          Reading(reading) {}

    // The screen shows the generator on (a trace, bars), or is empty.
    bool DrawnOn = false;
    QString Told;

    QString reading() const {
        const auto* form = dynamic_cast<const TForm1*>(widget()->window());
        return form != nullptr ? Reading(*form, DrawnOn) : QString();
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return Name;
            case QAccessible::Description:
            case QAccessible::Value:
                return reading();
            default:
                return QAccessibleWidget::text(t);
        }
    }
    using ShownText::text;
    QString shownText() const override { return NameAndShown(Name, reading()); }
    QRect shownRect() const override { return rect(); }
    QRect rect() const override {
        return QAccessibleWidget::rect().united(
            QRect(Label->mapToGlobal(QPoint(0, 0)), Label->size()));
    }

  private:
    QLabel* Label;
    QString Name;
    QString (*Reading)(const TForm1&, bool drawnOn);
};

QString OscilloscopeShows(const TForm1& form, bool drawnOn) {
    return TForm1::tr("частота %1").arg(form.Lbl_ton->text()) + QStringLiteral(", ") +
           (drawnOn ? TForm1::tr("синусоида высотой в полэкрана") : TForm1::tr("пусто"));
}

QString LevelMeterShows(const TForm1& form, bool drawnOn) {
    QString shows = TForm1::tr("уровень %1").arg(form.Lbl_lev->text());
    if (!drawnOn)
        shows += QStringLiteral(", ") + TForm1::tr("пусто");
    return shows;
}

InstrumentAccessible* Instrument(QWidget* screen) {
    return dynamic_cast<InstrumentAccessible*>(QAccessible::queryAccessibleInterface(screen));
}

// Tells a listening reader that an instrument shows something new, once for each change.
void TellInstrument(QWidget* screen) {
    InstrumentAccessible* instrument = Instrument(screen);
    if (instrument == nullptr)
        return;
    const QString shows = instrument->reading();
    if (shows == instrument->Told)
        return;
    instrument->Told = shows;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(screen, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// The parts of the generator's front panel in reading order: the two screens, then the row of
// buttons below them from left to right. None while the window is being taken down.
std::vector<QWidget*> GeneratorParts(const QWidget* inWindow) {
    const auto* form = dynamic_cast<const TForm1*>(inWindow->window());
    if (form == nullptr)
        return {};
    return {form->Img_graf, form->Img_ur,   form->Label3,   form->Button12,
            form->Button11, form->Button13, form->Button14, form->Button8,
            form->Button9,  form->Button10, form->Button15, form->Button16};
}

// The child at index of a list, or null.
QAccessibleInterface* ChildOf(const std::vector<QWidget*>& children, int index) {
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<size_t>(index)]);
}

// The place of child in a list, or -1.
int IndexIn(const std::vector<QWidget*>& children, const QAccessibleInterface* child) {
    const auto found =
        std::find(children.begin(), children.end(), child != nullptr ? child->object() : nullptr);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

// The generator's front panel: the picture with its heading, which holds the screens and the
// buttons drawn on it.
class GeneratorPanelAccessible : public QAccessibleWidget {
  public:
    explicit GeneratorPanelAccessible(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return TForm1::tr("Генератор звуковой");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(GeneratorParts(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        return ChildOf(GeneratorParts(widget()), index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexIn(GeneratorParts(widget()), child);
    }
};

// The bench: its widgets as they are, but for the generator's parts, which are the panel's
// children, and the two labels on the screens, which their instruments tell.
class BenchAccessible : public QAccessibleWidget {
  public:
    explicit BenchAccessible(QWidget* bench) : QAccessibleWidget(bench, QAccessible::Grouping) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override { return ChildOf(children(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexIn(children(), child);
    }

  private:
    std::vector<QWidget*> children() const {
        std::vector<QWidget*> others = GeneratorParts(widget());
        if (const auto* form = dynamic_cast<const TForm1*>(widget()->window())) {
            others.push_back(form->Lbl_ton);
            others.push_back(form->Lbl_lev);
        }
        std::vector<QWidget*> all;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() &&
                std::find(others.begin(), others.end(), child) == others.end())
                all.push_back(child);
        }
        return all;
    }
};

// The window: a frame with its title, which a screen reader says and can say again.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// The microphone: a slider along the track, described by what it reads where it stands, which is
// also its value's text. It has no number of its own: its place in pixels means nothing to the
// student.
class MicrophoneAccessible : public QAccessibleWidget, public ShownText {
  public:
    MicrophoneAccessible(QWidget* mic, const TForm1* form)
        : QAccessibleWidget(mic, QAccessible::Slider), Form(form) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description || t == QAccessible::Value)
            return MicrophoneReading(*Form);
        return QAccessibleWidget::text(t);
    }
    using ShownText::text;
    QString shownText() const override {
        return NameAndShown(text(QAccessible::Name), MicrophoneReading(*Form));
    }
    QRect shownRect() const override { return rect(); }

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
    if (widget == form)
        return className == QLatin1String("TForm1") ? new WindowAccessible(widget) : nullptr;
    if (className == QLatin1String("QFrame") &&
        (widget == form->P1 || widget == form->P2 || widget == form->P3))
        return new ScreenAccessible(widget);
    if (className == QLatin1String("QGroupBox") && widget == form->GroupBox1) {
        if (ProcedureReading* reading = ProcedureReading::of(widget))
            return new ReadingAccessible(widget, reading);
        return nullptr;
    }
    if (className == QLatin1String("QGroupBox") && widget == form->GroupBox3)
        return new BenchAccessible(widget);
    if (className == QLatin1String("QLabel") && widget == form->Label3)
        return new PanelCaptionAccessible(widget);
    if (className == QLatin1String("TImage")) {
        if (widget == form->Img_polz)
            return new MicrophoneAccessible(widget, form);
        if (widget == form->Img_gen)
            return new GeneratorPanelAccessible(widget);
        if (widget == form->Img_graf)
            return new InstrumentAccessible(widget, form->Lbl_ton, TForm1::tr("Осциллограф"),
                                            OscilloscopeShows);
        if (widget == form->Img_ur)
            return new InstrumentAccessible(widget, form->Lbl_lev, TForm1::tr("Индикатор уровня"),
                                            LevelMeterShows);
        return nullptr;
    }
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

// What the level meter shows now, where it shows the generator on: ", уровень 3000".
QString LevelShownAfter(const TForm1& form) {
    InstrumentAccessible* meter = Instrument(form.Img_ur);
    if (meter == nullptr || !meter->DrawnOn)
        return QString();
    return QStringLiteral(", ") + meter->reading();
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

QString OscilloscopeReading(const TForm1& form) {
    const InstrumentAccessible* scope = Instrument(form.Img_graf);
    return scope != nullptr ? scope->reading() : QString();
}

QString LevelMeterReading(const TForm1& form) {
    const InstrumentAccessible* meter = Instrument(form.Img_ur);
    return meter != nullptr ? meter->reading() : QString();
}

void SetSwitchCaption(TForm1& form, const QString& caption) {
    SwitchAccessible::CaptionChanging = true;
    form.Button8->setText(caption);
    SwitchAccessible::CaptionChanging = false;
}

void TellOscilloscopeDrawn(TForm1& form) {
    if (InstrumentAccessible* scope = Instrument(form.Img_graf))
        scope->DrawnOn = ExperimentState.GeneratorOn == 1;
    TellInstrument(form.Img_graf);
}

void TellLevelMeterDrawn(TForm1& form) {
    if (InstrumentAccessible* meter = Instrument(form.Img_ur))
        meter->DrawnOn = ExperimentState.GeneratorOn == 1;
    TellInstrument(form.Img_ur);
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

void AnnounceSwitch(const TForm1& form) {
    // Switched on, the level meter shows its reading, which is said with the state.
    QString said = SwitchState();
    if (ExperimentState.GeneratorOn == 1)
        said += LevelShownAfter(form);
    Announce(Announced::Switch, said);
}

void AnnounceFrequency(const TForm1& form) {
    TellChoices(FrequencyButtons(form));
    TellInstrument(form.Img_graf);
    Announce(Announced::Frequency, TForm1::tr("частота %1").arg(form.Lbl_ton->text()));
}

void AnnounceLevel(const TForm1& form) {
    TellChoices(LevelButtons(form));
    Announce(Announced::Level, TForm1::tr("уровень %1").arg(form.Lbl_lev->text()));
}

void AnnounceCheck(const TForm1& form) {
    const QString result = form.Lbl_prov->text();
    Announce(Announced::Check, result.isEmpty() ? TForm1::tr("пусто") : result);
}

void AnnounceReset(const TForm1& /*form*/) {
    Announce(Announced::Reset, TForm1::tr("Бланк очищен"));
}

void AnnounceComma(const TForm1& /*form*/) {
    Announce(Announced::Typed, TForm1::tr("запятая"));
}

void AnnounceMicrophoneStep(const TForm1& form, const QString& levelBefore) {
    QString said = MicrophoneReading(form);
    if (form.Lbl_lev->text() != levelBefore)
        said += TForm1::tr(", уровень %1").arg(form.Lbl_lev->text());
    Announce(Announced::Microphone, said);
}
