// The web edition's choice of language, on the title screen: a button that shows the language
// of the lab and opens a menu of every language it comes in, each by its own name. Taking
// another hands its code on (the page opens again in it). By keyboard: Tab to it, Space or Enter
// opens the menu, the arrows go through it, Enter takes one and Escape takes none.
#pragma once

#include <QPushButton>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QPaintEvent;
class TForm1;

struct LabLanguage {
    const char* Code;
    // As its own speakers write it: the same in every edition.
    const char* Name;
};

// Russian first, then each translation of translations/languages.txt.
const std::vector<LabLanguage>& LabLanguages();

class LanguageChoice : public QPushButton {
    Q_OBJECT

  public:
    // Puts the choice and its caption at the top right of form's title screen, showing current
    // (a code of LabLanguages()); chosen gets the code of another language the student takes.
    LanguageChoice(TForm1& form, const QString& current,
                   std::function<void(const QString&)> chosen);

    QLabel* caption() const { return Caption; }
    QMenu* languages() const { return Languages; }

  protected:
    // Drawn as a button with a menu, whose menu it opens without waiting for it: a menu that
    // waits (a button's own) would stop a browser's page.
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* Caption;
    QMenu* Languages;
};
