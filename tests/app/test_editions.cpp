// The program in the user's UI language: the English edition under an English UI language, and
// today's Russian program, to the character, under every other; Qt's own texts in the same
// language. ctest runs this under several locales (edition_tests.cmake); the layout tests run in
// the same runs, so the Russian layout is checked with the translators in place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "form_fixture.h"
#include "model/experiment.h"
#include "qt_test_main.h"
#include "translations.h"

namespace {

// Every text a student sees or hears of each widget, by widget name.
std::map<std::string, std::string> TextsOf(TForm1& form) {
    std::map<std::string, std::string> texts;
    texts["Form1.title"] = form.windowTitle().toStdString();
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        if (name.empty() || name.starts_with("qt_"))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts[name] = label->text().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts[name] = button->text().toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts[name] = edit->text().toStdString();
        if (!w->accessibleName().isEmpty())
            texts[name + ".name"] = w->accessibleName().toStdString();
        if (!w->accessibleDescription().isEmpty())
            texts[name + ".description"] = w->accessibleDescription().toStdString();
        if (!w->toolTip().isEmpty())
            texts[name + ".tooltip"] = w->toolTip().toStdString();
    }
    return texts;
}

// Runs make with the program's translators taken out, as if none were installed.
template <typename Make>
auto Untranslated(Make make) {
    const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
    for (QTranslator* t : translators)
        QCoreApplication::removeTranslator(t);
    auto made = make();
    for (QTranslator* t : translators)
        QCoreApplication::installTranslator(t);
    return made;
}

bool Cyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// The texts of a field's context menu, without the shortcut marks.
QStringList ContextMenu(QLineEdit* field) {
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

QString CancelButtonText() {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

using English = FormTest;
using Russian = FormTest;

// A label's text as drawn, from its left edge; a grown label may not run into a control.
QRect TextExtent(const QLabel* label) {
    const QRect text = label->fontMetrics().boundingRect(
        QRect(0, 0, 4096, 256), Qt::AlignLeft | Qt::TextSingleLine, label->text());
    return QRect(label->pos(), text.size());
}

void ExpectNothingCutOrCovered(TForm1& form) {
    for (QLabel* label : form.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        if (label->wordWrap() && label->height() > 100) {
            // The theory and the procedure: every line of the text inside the label.
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            continue;
        }
        const QRect text = TextExtent(label);
        EXPECT_LE(text.width(), label->width());
        EXPECT_LE(text.height(), label->height());
        if (label->alignment() & Qt::AlignHCenter)
            continue;
        for (QWidget* sibling :
             label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QPushButton*>(sibling) || qobject_cast<QLineEdit*>(sibling)) {
                EXPECT_FALSE(text.intersects(sibling->geometry()))
                    << "runs into " << sibling->objectName().toStdString();
            }
        }
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        // The caption inside the button's frame, a few pixels clear of it.
        const int caption = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(caption + 6, button->width()) << button->objectName().toStdString();
    }
}

// By screenshot: no text reaches the edge of its control, where it would be cut. The labels on
// white ground have no ink in their last column; the buttons none in the columns just inside
// their frame.
void ExpectNoTextAtAnEdge(TForm1& form) {
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto inkInColumn = [&](const QWidget* w, int x) {
        const QPoint origin = w->mapTo(&form, QPoint(0, 0));
        int ink = 0;
        for (int y = 2; y < w->height() - 2; ++y)
            ink += qGray(shot.pixel(origin + QPoint(x, y))) < 160;
        return ink;
    };
    for (QLabel* label : {form.Label7, form.Label8, form.Label13, form.Label4, form.Label12,
                          form.Label14, form.Label5, form.Label15}) {
        EXPECT_EQ(inkInColumn(label, label->width() - 1), 0) << label->objectName().toStdString();
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&form) || button->width() < 40)
            continue;
        for (int x : {3, button->width() - 4})
            EXPECT_EQ(inkInColumn(button, x), 0) << button->objectName().toStdString();
    }
}

TEST_F(English, EveryTextIsEnglish) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    const auto texts = TextsOf(*Form);
    for (const auto& [name, text] : texts)
        EXPECT_FALSE(Cyrillic(QString::fromStdString(text))) << name << ": " << text;
    const std::map<std::string, std::string> some = {
        {"Button1", "Procedure"},
        {"Button4", "Title page"},
        {"Lbl_ton", "400 Hz"},
        {"Button8", "on"},
        {"Label3", "FREQ."},
        {"Button6", "Check"},
        {"Label13", "Path of the left wave:"},
        {"Label5", "cm"},
        {"Button12.name", "Frequency 400 Hz"},
    };
    for (const auto& [name, text] : some)
        EXPECT_EQ(texts.at(name), text) << name;
    EXPECT_TRUE(texts.at("Form1.title").starts_with("Interference of sound waves"));
    EXPECT_EQ(Form->Label9->text().count(QLatin1Char('\n')), 5) << "six paragraphs";
    EXPECT_EQ(Form->Label10->text().count(QLatin1Char('\n')), 8) << "nine lines";

    // Texts the program writes as it runs.
    Form->Button2->click();
    ExpectNoTextAtAnEdge(*Form);
    Form->Button14->click();
    EXPECT_EQ(Form->Lbl_ton->text(), QString("1000 Hz"));
    ExperimentState.GeneratorOn = 1;
    Form->Button8->click();  // off: no device is asked
    EXPECT_EQ(Form->Button8->text(), QString("on"));
    EXPECT_EQ(TForm1::tr("выкл"), QString("off"));
    EXPECT_EQ(TForm1::tr("Ошибка аудиоустройства"), QString("Sound device error"));
    QAccessibleInterface* mic = QAccessible::queryAccessibleInterface(Form->Img_polz);
    EXPECT_EQ(mic->text(QAccessible::Description), QString("246 cm, 828 cm"));
    ExperimentState = ExperimentStateT{};
}

TEST_F(English, TheLayoutKeepsItsPlacesAndNothingIsCut) {
    std::unique_ptr<TForm1> russian = Untranslated([] { return std::make_unique<TForm1>(); });
    ASSERT_NE(TextsOf(*russian).at("Button1"), TextsOf(*Form).at("Button1"));
    for (QWidget* w : Form->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        QWidget* r = russian->findChild<QWidget*>(w->objectName());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(w->pos(), r->pos());
        if (qobject_cast<QLabel*>(w)) {
            // Labels keep the layout's size or grow to their text; a Russian one may have grown
            // a pixel or two for the substitute of Arial.
            EXPECT_GE(w->width(), r->width() - 2) << "labels only grow";
            EXPECT_EQ(w->height(), r->height());
        } else {
            EXPECT_EQ(w->size(), r->size());
        }
    }
    ExpectNothingCutOrCovered(*Form);
    // The pictures with lettering have English lettering; the others are the same.
    EXPECT_EQ(Form->Image1->picture().toImage(), QPixmap(":/title_en.png").toImage());
    EXPECT_EQ(Form->Img_gen->picture().toImage(), QPixmap(":/generator_en.jpg").toImage());
    EXPECT_NE(QPixmap(":/title_en.png").toImage(), QPixmap(":/title.png").toImage());
    EXPECT_EQ(Form->Img_polz->picture().toImage(), QPixmap(":/microphone.gif").toImage());
}

TEST_F(English, CheckWritesTheCommaOfTheFields) {
    Form->Ed_o->setText("82");
    Form->Button6->click();
    EXPECT_EQ(Form->Lbl_prov->text(), QString("82,50"));
}

TEST_F(English, QtsOwnTextsStayEnglish) {
    const QStringList menu = ContextMenu(Form->Ed_a);
    EXPECT_TRUE(menu.contains("&Undo")) << menu.join(", ").toStdString();
    EXPECT_TRUE(menu.contains("&Paste"));
    EXPECT_EQ(CancelButtonText(), QString("Cancel"));
}

TEST_F(Russian, EveryTextIsTodaysToTheCharacter) {
    std::unique_ptr<TForm1> untranslated = Untranslated([] { return std::make_unique<TForm1>(); });
    EXPECT_EQ(TextsOf(*Form), TextsOf(*untranslated));
    EXPECT_EQ(Form->Image1->picture().toImage(), QPixmap(":/title.png").toImage());
    EXPECT_EQ(Form->Img_gen->picture().toImage(), QPixmap(":/generator.jpg").toImage());
    EXPECT_EQ(TextsOf(*Form).at("Button1"), "Ход работы");
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    Form->Button2->click();
    ExpectNoTextAtAnEdge(*Form);
    EXPECT_EQ(TForm1::tr("%1 см, %2 см").arg(246).arg(828), QString("246 см, 828 см"));
    ExpectNothingCutOrCovered(*Form);
}

TEST_F(Russian, QtsOwnTextsAreRussian) {
    const QStringList menu = ContextMenu(Form->Ed_a);
    for (const char* item : {"&Отменить действие", "&Повторить действие", "&Вырезать",
                             "&Копировать", "В&ставить", "Удалить", "Выделить всё"})
        EXPECT_TRUE(menu.contains(QString::fromUtf8(item)))
            << item << " not in: " << menu.join(", ").toStdString();
    EXPECT_EQ(CancelButtonText(), QString("Отмена"));
}

}  // namespace

int main(int argc, char** argv) {
    return test_support::RunQtTests<QApplication>(argc, argv, InstallTranslations);
}
