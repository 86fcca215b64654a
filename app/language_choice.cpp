#include "language_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "mainUnit.h"

namespace {

// Right of "Лабораторная работа", flush with the frame of the title's pictures (x 985).
constexpr int kRight = 985;
constexpr int kTop = 14;
constexpr int kWidth = 140;
constexpr int kHeight = 26;
constexpr int kGap = 6;

}  // namespace

const std::vector<LabLanguage>& LabLanguages() {
    // Written at build time from each translation's own name for its language (a text of its
    // .ts), in the order of translations/languages.txt: the web edition holds only one
    // language's translation at a time, and the menu names them all.
    static const std::vector<LabLanguage> languages{
#include "language_names.inc"
    };
    return languages;
}

LanguageChoice::LanguageChoice(TForm1& form, const QString& current,
                               std::function<void(const QString&)> chosen)
    : QPushButton(form.P1),
      Caption(new QLabel(tr("Язык:"), form.P1)),
      Languages(new QMenu(this)) {
    setObjectName(QStringLiteral("LanguageChoice"));
    Caption->setObjectName(QStringLiteral("LanguageCaption"));
    Languages->setObjectName(QStringLiteral("LanguageMenu"));
    // Lettered as the bottom buttons.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(Caption),
                            static_cast<QWidget*>(Languages)}) {
        widget->setFont(form.Button1->font());
        widget->setPalette(form.Button1->palette());
    }
    auto* group = new QActionGroup(this);
    QAction* shown = nullptr;
    for (const LabLanguage& language : LabLanguages()) {
        const QString code = QString::fromLatin1(language.Code);
        QAction* action = Languages->addAction(QString::fromUtf8(language.Name));
        action->setObjectName(code);
        action->setCheckable(true);
        action->setActionGroup(group);
        if (code == current)
            shown = action;
        // The language shown, taken again, changes nothing.
        connect(action, &QAction::triggered, this, [code, current, chosen] {
            if (code != current)
                chosen(code);
        });
    }
    if (shown == nullptr)
        shown = Languages->actions().constFirst();
    shown->setChecked(true);
    setText(shown->text());
    // Opened below the button, at the language shown, from which the arrows go on.
    connect(this, &QPushButton::clicked, this, [this, shown] {
        Languages->popup(mapToGlobal(QPoint(0, height())));
        Languages->setActiveAction(shown);
    });
    // Read as the caption with the language shown ("Язык: Русский").
    setAccessibleName(Caption->text() + QLatin1Char(' ') + shown->text());
    setAccessibleDescription(tr("Страница откроется заново на выбранном языке"));
    Caption->setBuddy(this);
    setGeometry(kRight - kWidth, kTop, kWidth, kHeight);
    Caption->adjustSize();
    Caption->move(x() - kGap - Caption->width(), kTop + (kHeight - Caption->height()) / 2);
    // The title screen's only control: after the bottom buttons, as every screen's controls are.
    setTabOrder(form.Button5, this);
}

void LanguageChoice::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.features |= QStyleOptionButton::HasMenu;
    painter.drawControl(QStyle::CE_PushButton, option);
}
