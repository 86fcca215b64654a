#include "experiment_accessible.h"

#include <QAccessible>
#include <QAccessibleValueChangeEvent>
#include <QAccessibleWidget>
#include <QPushButton>

#include "mainUnit.h"
#include "model/experiment.h"

namespace {

// The microphone: a slider along the track, valued by where it stands.
class MicrophoneAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    MicrophoneAccessible(QWidget* mic, const TForm1* form)
        : QAccessibleWidget(mic, QAccessible::Slider), Form(form) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return MicrophoneValue(*Form);
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return widget()->x(); }
    // Moves go through the keys or the mouse, which run the experiment.
    void setCurrentValue(const QVariant& /*value*/) override {}
    QVariant maximumValue() const override { return MicLeftMax; }
    QVariant minimumValue() const override { return MicLeftMin; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    const TForm1* Form;
};

// The generator switch: a button that tells whether the generator is on, as a checkable one
// does, while it keeps the look of a plain button.
class SwitchAccessible : public QAccessibleWidget {
  public:
    explicit SwitchAccessible(QWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}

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

QAccessibleInterface* ExperimentInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const auto* form = dynamic_cast<const TForm1*>(widget->window());
    if (form == nullptr)
        return nullptr;
    if (className == QLatin1String("TImage") && widget == form->Img_polz)
        return new MicrophoneAccessible(widget, form);
    if (className == QLatin1String("QPushButton") && widget == form->Button8)
        return new SwitchAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallExperimentAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ExperimentInterface);
        return true;
    }();
    (void)installed;
}

QString MicrophoneValue(const TForm1& form) {
    const InterferenceReading r = EvaluateInterference(
        form.Img_polz->x(), ExperimentState.WaveLengthCm, ExperimentState.Level);
    return TForm1::tr("%1 см, %2 см").arg(r.LeftPathCm).arg(r.RightPathCm);
}

void (*AnnounceElsewhere)(QObject* control, const QString& value) = nullptr;

void AnnounceValue(QObject* control, const QString& value) {
    if (AnnounceElsewhere != nullptr)
        AnnounceElsewhere(control, value);
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

void AnnounceMicrophone(const TForm1& form) {
    if (QAccessible::isActive() || AnnounceElsewhere != nullptr)
        AnnounceValue(form.Img_polz, MicrophoneValue(form));
}

void AnnounceSwitch(QWidget* button) {
    if (AnnounceElsewhere != nullptr)
        AnnounceElsewhere(button, QString());
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}
