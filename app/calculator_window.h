// The program's own calculator, for where it cannot start the system's (a browser): a small
// window over the laboratory window with the pocket calculator's keys, worked by mouse, finger
// or keyboard.
#pragma once

#include <QWidget>
#include <functional>

#include "model/calculator.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;

class TCalculatorWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TCalculatorWindow(QWidget* owner);

    // What the display shows now.
    QString displayText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* addKey(const QString& caption, const QString& name, int row, int column,
                        std::function<void(Calculator&)> press, int columns = 1);
    void press(const std::function<void(Calculator&)>& key);

    Calculator Model;
    QLineEdit* Display;
};

// Opens the calculator over the owner, or brings the one already open to the front.
void OpenCalculatorWindow(QWidget* owner);
