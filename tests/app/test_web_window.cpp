// The web edition's own parts of the window, on the offscreen platform: the calculator window,
// and the sentences a page's live region gets from what the window announces.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include "calculator_window.h"
#include "experiment_accessible.h"
#include "form_fixture.h"
#include "language_choice.h"
#include "translations.h"
#include "model/experiment.h"
#include "page_announcements.h"

namespace {

// Checks the sentences that TPageAnnouncer hands to a callback, and the calculator window opened
// over the form. Say() collects sentences in this list, and SaidAfterRest() waits out the rest
// period, returns what was collected and empties the list. The list is shared between tests, so
// they clear it before creating an announcer. The calculator tests work by button clicks and by
// key events, and read the result from displayText().
QStringList Said;
void Say(const QString& sentence) {
    Said << sentence;
}

// What the live region gets once the window has rested.
QStringList SaidAfterRest() {
    // qWait() keeps the event loop running, so timers can fire meanwhile; the extra 100 ms is a
    // margin over the rest time.
    QTest::qWait(TPageAnnouncer::kRestMs + 100);
    QStringList all = Said;
    Said.clear();
    return all;
}

using PageAnnouncements = FormTest;

TEST_F(PageAnnouncements, OneSentencePerActionOnceTheWindowRests) {
    Said.clear();
    new TPageAnnouncer(*Form, &Say);
    Form->Button2->click();
    Form->Button8->click();  // on
    EXPECT_EQ(SaidAfterRest(), QStringList{"Генератор включён"});

    // A drag to the middle maximum in steps, by the mouse: said once, where it ends.
    QWidget* mic = Form->Img_polz;
    QTest::mousePress(mic, Qt::LeftButton, Qt::NoModifier, QPoint(33, 60));
    for (int x = 33; x <= 33 + 387; x += 43)
        QTest::mouseMove(mic, QPoint(x, 60));
    QTest::mouseMove(mic, QPoint(33 + 387 - mic->x() + 100, 60));
    QTest::mouseRelease(mic, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    ASSERT_EQ(Form->Img_polz->x(), 487);
    EXPECT_EQ(SaidAfterRest(), QStringList{"Микрофон: 472 см, 472 см, максимум 0, уровень 2000"});

    // A typed point that the field takes as a comma is said, unless a step follows at once.
    Form->Ed_o->setFocus();
    QTest::keyClick(Form->Ed_o, Qt::Key_8);
    QTest::keyClick(Form->Ed_o, Qt::Key_Period);
    EXPECT_EQ(SaidAfterRest(), QStringList{"Запятая"});
    QTest::keyClick(Form->Ed_o, Qt::Key_Backspace);
    QTest::keyClick(Form->Ed_o, Qt::Key_Period);
    Form->Button6->click();
    Form->Button6->click();  // said again, though the same
    EXPECT_EQ(SaidAfterRest(), QStringList{"Длина волны по расчёту: 82,50 см"});

    Form->Button7->click();
    EXPECT_EQ(SaidAfterRest(), QStringList{"Бланк очищен"});

    Form->Button8->click();  // off
    EXPECT_EQ(SaidAfterRest(), QStringList{"Генератор выключен"});
}

TEST_F(PageAnnouncements, NothingAfterTheAnnouncerHasGone) {
    Said.clear();
    auto* announcer = new TPageAnnouncer(*Form, &Say);
    // Deleted before the first click, so neither the screen change nor the switch may reach Say().
    delete announcer;
    Form->Button2->click();
    Form->Button8->click();
    EXPECT_TRUE(SaidAfterRest().isEmpty());
    // Switches the generator off again before the test ends.
    Form->Button8->click();
}

class CalculatorWindow : public FormTest {
  protected:
    // A missing window is reported without stopping, so the result can be null. Finding it among
    // the form's children also shows that the form owns it.
    TCalculatorWindow* Open() {
        OpenCalculatorWindow(Form.get());
        auto* window = Form->findChild<TCalculatorWindow*>();
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Finds a key by its object name. The assertion leaves just this helper, so the calling test
    // goes on after a missing key.
    void Press(TCalculatorWindow* window, const char* key) {
        auto* button = window->findChild<QPushButton*>(QLatin1String(key));
        ASSERT_NE(button, nullptr) << key;
        button->click();
    }
};

TEST_F(CalculatorWindow, ItsKeysAndTheKeyboardCompute) {
    TCalculatorWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Калькулятор"));
    EXPECT_EQ(window->displayText(), QStringLiteral("0"));
    // 555 - 472 = 83. The division that follows starts from this shown result: 83 / 2 = 41,5,
    // written with a comma.
    for (const char* key :
         {"Digit5", "Digit5", "Digit5", "Subtract", "Digit4", "Digit7", "Digit2", "Equals"})
        Press(window, key);
    EXPECT_EQ(window->displayText(), QStringLiteral("83"));
    Press(window, "Divide");
    Press(window, "Digit2");
    Press(window, "Equals");
    EXPECT_EQ(window->displayText(), QStringLiteral("41,5"));
    Press(window, "Clear");
    EXPECT_EQ(window->displayText(), QStringLiteral("0"));

    // A typed point is accepted as the decimal sign too, and 1.5 * 4 shows as 6 without a
    // fraction.
    QTest::keyClicks(window, QStringLiteral("1.5*4"));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(window->displayText(), QStringLiteral("6"));
    QTest::keyClicks(window, QStringLiteral("9/0="));
    EXPECT_EQ(window->displayText(), QStringLiteral("Ошибка"));
    // Escape must clear the error word as well, so that the digits typed next start a new number.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(window->displayText(), QStringLiteral("0"));
    QTest::keyClicks(window, QStringLiteral("123"));
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_EQ(window->displayText(), QStringLiteral("12"));
}

TEST_F(CalculatorWindow, OpensOnceOverTheWindowAndComesToTheFront) {
    TCalculatorWindow* first = Open();
    TCalculatorWindow* second = Open();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->parentWidget(), Form.get());
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::Dialog))
        << "a dialog: a browser's canvas shows it over the window, not in its place";
    // Counts the children as well, since a second window could exist even if the same one was
    // found twice.
    EXPECT_EQ(Form->findChildren<TCalculatorWindow*>().size(), 1);
}

// The title screen's choice of language: every language the lab comes in, at the top right,
// after the bottom buttons by Tab, named for a screen reader, and taking only another language.
using LanguageChoiceTest = FormTest;

TEST_F(LanguageChoiceTest, EveryLanguageAtTheTopRightByKeyboardAndNamed) {
    QStringList chosen;
    auto* choice = new LanguageChoice(*Form, QStringLiteral("ru"),
                                      [&](const QString& code) { chosen << code; });
    QStringList codes;
    for (const LabLanguage& language : LabLanguages())
        codes << QString::fromLatin1(language.Code);
    QStringList compiled = ProgramLanguages();
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()),
              QSet<QString>(compiled.begin(), compiled.end()));
    EXPECT_EQ(codes.constFirst(), QStringLiteral("ru"));

    // Clear of the title and of the pictures' frame, flush with its right edge.
    EXPECT_EQ(choice->parentWidget(), Form->P1);
    EXPECT_EQ(choice->geometry().right(), 984);
    EXPECT_LT(choice->geometry().bottom(), Form->GroupBox2->y());
    const QRect caption = choice->caption()->geometry();
    EXPECT_LT(caption.right(), choice->x());
    EXPECT_GT(caption.left(), Form->Label1->geometry().right());
    EXPECT_EQ(choice->text(), QStringLiteral("Русский"));

    ASSERT_NO_FATAL_FAILURE(ShowActive());
    Form->Button5->setFocus();
    QTest::keyClick(Form->Button5, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), choice);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(choice);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Button);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Язык: Русский"));
    EXPECT_EQ(read->text(QAccessible::Description),
              QStringLiteral("Страница откроется заново на выбранном языке"));

    // Space opens the menu at the language shown; only another language is handed on.
    QTest::keyClick(choice, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return choice->languages()->isVisible(); }, 2000));
    EXPECT_EQ(choice->languages()->activeAction()->objectName(), QStringLiteral("ru"));
    QStringList names;
    for (QAction* action : choice->languages()->actions())
        names << action->text();
    EXPECT_EQ(names, (QStringList{"Русский", "Українська", "Қазақша", "English", "Deutsch",
                                  "Español", "Français"}));
    choice->languages()->findChild<QAction*>(QStringLiteral("ru"))->trigger();
    choice->languages()->findChild<QAction*>(QStringLiteral("kk"))->trigger();
    EXPECT_EQ(chosen, QStringList{"kk"});
}

}  // namespace
