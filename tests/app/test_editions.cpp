// The program in the user's UI language: each translation under its own UI language, and
// today's Russian program, to the character, under every other; Qt's own texts in the same
// language; every text in its place. ctest runs this under several locales (edition_tests.cmake);
// the layout tests run in the same runs, so the Russian layout is checked with the translators in
// place. With SI_TEST_TRANSLATION naming a .qm file, that translation is installed instead (the
// pseudo-language of the tests).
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
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "form_fixture.h"
#include "model/experiment.h"
#include "qt_test_main.h"
#include "texts_out_of_place.h"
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

// One finding a line, readable in any language.
std::string Listed(const std::vector<std::string>& found) {
    std::string list;
    for (const std::string& f : found)
        list += "\n  " + f;
    return list;
}

void ExpectNothingCutOrCovered(TForm1& form) {
    const std::vector<std::string> found = test_support::TextsOutOfPlace(form);
    EXPECT_TRUE(found.empty()) << "out of place:" << Listed(found);
}

// Every text in its place in each state the window shows it in: the captions that the program
// writes as it runs at their longest, the answer sheet filled in.
std::vector<std::string> TextsOutOfPlaceInEveryState(TForm1& form) {
    std::vector<std::string> out;
    auto measure = [&] {
        for (std::string& found : test_support::TextsOutOfPlace(form)) {
            if (std::find(out.begin(), out.end(), found) == out.end())
                out.push_back(std::move(found));
        }
    };
    measure();
    form.Button14->click();  // 1000 Hz
    form.Button8->setText(TForm1::tr("выкл"));
    form.Lbl_lev->setText(QStringLiteral("8000"));
    form.Ed_o->setText(QStringLiteral("41,25"));
    form.Button6->click();
    measure();
    form.Button8->setText(TForm1::tr("вкл"));
    measure();
    form.Button7->click();
    form.Button12->click();
    return out;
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

// What each translation must show: a few texts, by widget, and Qt's own texts (a field's context
// menu, a message box's Cancel). Kazakh has no Qt texts of its own: they come in Russian.
struct EditionTexts {
    const char* Language;
    std::map<std::string, std::string> Some;
    const char* TitleStarts;
    std::vector<const char*> Menu;
    const char* Cancel;
};

const EditionTexts Editions[] = {
    {"en",
     {{"Button1", "Procedure"}, {"Button8", "on"}, {"Label3", "FREQ."}, {"Lbl_ton", "400 Hz"}},
     "Interference of sound waves",
     {"&Undo", "&Paste", "Select All"},
     "Cancel"},
    {"uk",
     {{"Button1", "Хід роботи"}, {"Button8", "увімк"}, {"Label3", "ЧАСТОТА"},
      {"Lbl_ton", "400 Гц"}, {"Label13", "Довжина ходу лівої хвилі:"}},
     "Інтерференція звукових хвиль",
     {"&Повернути", "&Вставити", "Виділити все"},
     "Скасувати"},
    {"kk",
     {{"Button1", "Жұмыс реті"}, {"Button8", "қосу"}, {"Label3", "ЖИІЛІК"},
      {"Lbl_ton", "400 Гц"}, {"Label14", "Толқын ұзындығы:"}},
     "Дыбыс толқындарының интерференциясы",
     {"&Отменить действие", "В&ставить", "Выделить всё"},
     "Отмена"},
    {"de",
     {{"Button1", "Durchführung"}, {"Button8", "ein"}, {"Label3", "FREQ."}, {"Lbl_ton", "400 Hz"},
      {"Label14", "Wellenlänge:"}},
     "Interferenz von Schallwellen",
     {"&Rückgängig", "Einf&ügen", "Alles auswählen"},
     "Abbrechen"},
    {"es",
     {{"Button1", "Procedimiento"}, {"Button8", "enc."}, {"Label3", "FREC."},
      {"Lbl_ton", "400 Hz"}, {"Label14", "Longitud de onda:"}},
     "Interferencia de ondas sonoras",
     {"&Deshacer", "&Pegar", "Seleccionar todo"},
     "Cancelar"},
    {"fr",
     {{"Button1", "Protocole"}, {"Button8", "marche"}, {"Label3", "FRÉQ."}, {"Lbl_ton", "400 Hz"},
      {"Label14", "Longueur d\u2019onde\u00a0:"}},
     "Interférence des ondes sonores",
     {"&Annuler", "Co&ller", "Tout sélectionner"},
     "Annuler"},
};

const EditionTexts& ThisEdition() {
    for (const EditionTexts& e : Editions) {
        if (InstalledLanguage() == QLatin1String(e.Language))
            return e;
    }
    ADD_FAILURE() << "no table for " << InstalledLanguage().toStdString();
    return Editions[0];
}

// Any translation, in the run of its own UI language.
using Translated = FormTest;

TEST_F(Translated, ItsOwnTextsAndQtsInItsLanguage) {
    const EditionTexts& edition = ThisEdition();
    const auto texts = TextsOf(*Form);
    for (const auto& [name, text] : edition.Some)
        EXPECT_EQ(texts.at(name), text) << name;
    EXPECT_TRUE(texts.at("Form1.title").starts_with(edition.TitleStarts)) << texts.at("Form1.title");
    EXPECT_EQ(Form->Label9->text().count(QLatin1Char('\n')), 5) << "six paragraphs";
    EXPECT_EQ(Form->Label10->text().count(QLatin1Char('\n')), 8) << "nine lines";
    if (edition.Language != std::string("uk") && edition.Language != std::string("kk")) {
        for (const auto& [name, text] : texts)
            EXPECT_FALSE(Cyrillic(QString::fromStdString(text))) << name << ": " << text;
    }
    const QStringList menu = ContextMenu(Form->Ed_a);
    for (const char* item : edition.Menu)
        EXPECT_TRUE(menu.contains(QString::fromUtf8(item)))
            << item << " not in: " << menu.join(", ").toStdString();
    EXPECT_EQ(CancelButtonText(), QString::fromUtf8(edition.Cancel));
}

TEST_F(Translated, EveryTextFitsItsPlace) {
    std::unique_ptr<TForm1> russian = Untranslated([] { return std::make_unique<TForm1>(); });
    for (QWidget* w : Form->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        QWidget* r = russian->findChild<QWidget*>(w->objectName());
        ASSERT_NE(r, nullptr);
        // The layout keeps its places; labels that size themselves to their text may grow.
        EXPECT_EQ(w->pos(), r->pos());
        if (qobject_cast<QLabel*>(w))
            EXPECT_EQ(w->height(), r->height());
        else
            EXPECT_EQ(w->size(), r->size());
    }
    const std::vector<std::string> found = TextsOutOfPlaceInEveryState(*Form);
    EXPECT_TRUE(found.empty()) << "out of place:" << Listed(found);
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    Form->Button2->click();
    ExpectNoTextAtAnEdge(*Form);
}

TEST_F(Translated, PicturesCarryItsLettering) {
    const QString language = InstalledLanguage();
    const QImage title(QStringLiteral(":/title_%1.png").arg(language));
    ASSERT_FALSE(title.isNull()) << "no title picture in " << language.toStdString();
    EXPECT_EQ(Form->Image1->picture().toImage(), QPixmap::fromImage(title).toImage());
    EXPECT_EQ(Form->Img_gen->picture().toImage(),
              QPixmap(QStringLiteral(":/generator_%1.jpg").arg(language)).toImage());
    EXPECT_NE(title, QImage(QStringLiteral(":/title.png")));
    // The lettering is whole: nothing drawn in the picture's outer columns.
    for (int x : {0, title.width() - 1}) {
        for (int y = 0; y < title.height(); ++y)
            ASSERT_EQ(qAlpha(title.pixel(x, y)), 0) << "ink at " << x << ", " << y;
    }
    EXPECT_EQ(Form->Img_polz->picture().toImage(), QPixmap(":/microphone.gif").toImage());
}

// Typed, a point is a comma as in every edition, and Check writes that comma too, whatever the
// locale's separator: the student meets one.
TEST_F(Translated, TypesACommaAndCheckShowsIt) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    Form->Button2->click();
    Form->Ed_o->setFocus();
    QTest::keyClicks(Form->Ed_o, QStringLiteral("41.2"));
    EXPECT_EQ(Form->Ed_o->text(), QString("41,2"));
    Form->Button6->click();
    EXPECT_EQ(Form->Lbl_prov->text(), QString("82,50"));
}

// The pseudo-language (SI_TEST_TRANSLATION, edition_tests.cmake): every text 40 % longer than
// the Russian. What it pushes out of its place would be cut in a translation as long; the list
// is the translators' warning, which ctest counts as a skip while it has any text at risk.
using Pseudo = FormTest;

TEST_F(Pseudo, NoTextAtRisk) {
    ASSERT_NE(Form->Button1->text(), QStringLiteral("Ход работы"))
        << "the pseudo-language is not installed";
    const std::vector<std::string> risky = TextsOutOfPlaceInEveryState(*Form);
    if (!risky.empty()) {
        ADD_FAILURE() << risky.size()
                      << " texts at risk: a translation 40 % longer than the Russian would not "
                         "fit there; shorten it or give it room:"
                      << Listed(risky);
    }
}

// The translation of the run's UI language, or the one that SI_TEST_TRANSLATION names.
void InstallEdition(QApplication& app) {
    const QString file = qEnvironmentVariable("SI_TEST_TRANSLATION");
    if (file.isEmpty()) {
        InstallTranslations(app);
        return;
    }
    auto* translator = new QTranslator(&app);
    if (!translator->load(file)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        std::exit(1);
    }
    QCoreApplication::installTranslator(translator);
}

}  // namespace

int main(int argc, char** argv) {
    return test_support::RunQtTests<QApplication>(argc, argv, InstallEdition);
}
