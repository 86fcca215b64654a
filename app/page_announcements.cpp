/*
 * Announcements arrive through the static Hear, which passes them to the announcer held in
 * Current; note() words each one and queues it, and flush() joins the queue and hands it to Say
 * when the Rest timer runs out. Mouse drags on Img_polz join the same queue through the event
 * filter. A sentence is worded when it is queued, so it tells the window's state at that moment,
 * not at the flush.
 */
#include "page_announcements.h"

#include <QEvent>

#include "experiment_accessible.h"
#include "mainUnit.h"
#include "model/experiment.h"

namespace {

TPageAnnouncer* Current = nullptr;

QString Capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

TPageAnnouncer::TPageAnnouncer(TForm1& form, void (*say)(const QString& sentence))
    : QObject(&form), Form(form), Say(say) {
    Rest.setSingleShot(true);
    Rest.setInterval(kRestMs);
    connect(&Rest, &QTimer::timeout, this, &TPageAnnouncer::flush);
    form.Img_polz->installEventFilter(this);
    Current = this;
    SetAnnouncementListener(&Hear);
}

// Deleted as the form's child, this runs after TForm1's own part is gone, so it must not touch
// Form. If a newer announcer has taken over Current, its listener stays.
TPageAnnouncer::~TPageAnnouncer() {
    if (Current == this) {
        Current = nullptr;
        SetAnnouncementListener(nullptr);
    }
}

QString TPageAnnouncer::sentence(Announced about, const QString& text) const {
    switch (about) {
        case Announced::Switch:
            // With the level meter's reading, as the switch says it on the desktop.
            return ExperimentState.GeneratorOn == 1
                       ? tr("Генератор включён") + LevelWithSwitch(Form)
                       : tr("Генератор выключен");
        case Announced::Microphone:
            return tr("Микрофон: %1").arg(text);
        case Announced::Check:
            // With Lbl_prov empty, the announced text itself is said.
            if (!Form.Lbl_prov->text().isEmpty())
                return tr("Длина волны по расчёту: %1 см").arg(Form.Lbl_prov->text());
            break;
        case Announced::Frequency:
        case Announced::Level:
        case Announced::Screen:
        case Announced::Reset:
        case Announced::Typed:
        case Announced::Message:
            break;
    }
    return Capitalised(text);
}

bool TPageAnnouncer::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        LevelAtPress = Form.Lbl_lev->text();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // After the window's own handler, which ends the drag.
        QTimer::singleShot(0, this, [this] {
            QString said = MicrophoneReading(Form);
            if (Form.Lbl_lev->text() != LevelAtPress)
                said += TForm1::tr(", уровень %1").arg(Form.Lbl_lev->text());
            note(Announced::Microphone, said);
        });
    }
    return false;
}

void TPageAnnouncer::Hear(Announced about, const QString& text) {
    if (Current != nullptr)
        Current->note(about, text);
}

void TPageAnnouncer::note(Announced about, const QString& text) {
    // A typed character is news while the student types; the next step's news replaces it.
    if (about != Announced::Typed) {
        // Kinds and Sentences share their indexes, so each change is made to both.
        if (const qsizetype typed = Kinds.indexOf(Announced::Typed); typed >= 0) {
            Kinds.removeAt(typed);
            Sentences.removeAt(typed);
        }
    }
    const QString said = sentence(about, text);
    const qsizetype at = Kinds.indexOf(about);
    if (at >= 0) {
        // A repeat keeps its place with the newest wording: Level, Frequency, Level is said as
        // Level, Frequency.
        Sentences[at] = said;
    } else if (about == Announced::Message) {
        // A message box is what the student meets first.
        Kinds.prepend(about);
        Sentences.prepend(said);
    } else {
        Kinds.append(about);
        Sentences.append(said);
    }
    // Starting a running timer begins the wait again: news at 0 and 200 ms is said together at
    // about 500 ms.
    Rest.start();
}

void TPageAnnouncer::flush() {
    const QString all = Sentences.join(QStringLiteral(". "));
    // Emptied before Say, so news noted during that call would start a new batch and not be wiped.
    Kinds.clear();
    Sentences.clear();
    if (!all.isEmpty())
        Say(all);
}
