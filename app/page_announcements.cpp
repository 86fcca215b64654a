#include "page_announcements.h"

#include <iterator>

#include "experiment_accessible.h"
#include "mainUnit.h"
#include "model/experiment.h"

namespace {

TPageAnnouncer* Current = nullptr;

}  // namespace

TPageAnnouncer::TPageAnnouncer(TForm1& form, void (*say)(const QString& sentence))
    : QObject(&form), Form(form), Say(say) {
    Rest.setSingleShot(true);
    Rest.setInterval(kRestMs);
    connect(&Rest, &QTimer::timeout, this, &TPageAnnouncer::flush);
    Current = this;
    AnnounceElsewhere = &Note;
}

TPageAnnouncer::~TPageAnnouncer() {
    if (Current == this) {
        Current = nullptr;
        AnnounceElsewhere = nullptr;
    }
}

QString TPageAnnouncer::sentence(QObject* control, const QString& value) const {
    if (control == Form.Button8)
        return ExperimentState.GeneratorOn == 1 ? tr("Генератор включён")
                                                : tr("Генератор выключен");
    if (control == Form.Img_polz)
        return tr("Микрофон: %1").arg(value);
    // Both path lengths are in the microphone's sentence.
    if (control == Form.Ed_a || control == Form.Ed_b)
        return QString();
    if (control == Form.Ed_v)
        return value.isEmpty() ? tr("Не максимум") : tr("Максимум номер %1").arg(value);
    if (control == Form.Lbl_lev)
        return tr("Уровень %1").arg(value);
    if (control == Form.Lbl_prov)
        return tr("Длина волны по расчёту: %1 см").arg(value);
    return value;
}

// The microphone first, then what its place gives: the maximum, the level.
int TPageAnnouncer::rank(QObject* control) const {
    const QObject* const order[] = {Form.Button8, Form.Img_polz, Form.Ed_v, Form.Lbl_lev,
                                    Form.Lbl_prov};
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i) {
        if (order[i] == control)
            return i;
    }
    return static_cast<int>(std::size(order));
}

void TPageAnnouncer::Note(QObject* control, const QString& value) {
    if (Current == nullptr)
        return;
    Current->note(control, value);
}

void TPageAnnouncer::note(QObject* control, const QString& value) {
    const QString said = sentence(control, value);
    if (said.isEmpty())
        return;
    const qsizetype at = Controls.indexOf(control);
    if (at >= 0) {
        Sentences[at] = said;
    } else {
        qsizetype place = 0;
        while (place < Controls.size() && rank(Controls[place]) <= rank(control))
            ++place;
        Controls.insert(place, control);
        Sentences.insert(place, said);
    }
    Rest.start();
}

void TPageAnnouncer::flush() {
    const QString all = Sentences.join(QStringLiteral(". "));
    Controls.clear();
    Sentences.clear();
    if (!all.isEmpty())
        Say(all);
}
