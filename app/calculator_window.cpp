/*
 * Builds the calculator's keypad and feeds both button clicks and typed keys into one Calculator
 * model. Each input becomes a small function that press runs on the model, after which the display
 * is rewritten from the model, so the window holds no arithmetic or number text of its own. The
 * opener keeps a single window and shows it again on later calls.
 */
#include "calculator_window.h"

#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int kKeyWidth = 52;
constexpr int kKeyHeight = 36;
constexpr int kSpacing = 6;

// Sized in pixels, not points, so that the lettering keeps its proportion to the fixed pixel size
// of the keys.
QFont Lettering(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

TCalculatorWindow::TCalculatorWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Calculator"));
    setWindowTitle(tr("Калькулятор"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(kSpacing);
    grid->setContentsMargins(10, 10, 10, 10);

    Display = new QLineEdit(this);
    Display->setObjectName(QStringLiteral("CalculatorDisplay"));
    Display->setReadOnly(true);
    Display->setFocusPolicy(Qt::NoFocus);
    Display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Display->setFont(Lettering(21));
    // As wide as four keys and the three gaps between them: 4 * 52 + 3 * 6 = 226 pixels.
    Display->setFixedSize(4 * kKeyWidth + 3 * kSpacing, kKeyHeight + 4);
    Display->setAccessibleName(tr("Результат"));
    grid->addWidget(Display, 0, 0, 1, 4);

    // Row and column of each digit, indexed by the digit itself: 7, 8 and 9 lie in row 1 under the
    // display, and 0 in row 4, column 1.
    const int digitPlaces[10][2] = {{4, 1}, {3, 0}, {3, 1}, {3, 2}, {2, 0},
                                    {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (int digit = 0; digit <= 9; ++digit) {
        addKey(QString::number(digit), QStringLiteral("Digit%1").arg(digit), digitPlaces[digit][0],
               digitPlaces[digit][1], [digit](Calculator& c) { c.Digit(digit); });
    }
    addKey(QStringLiteral(","), QStringLiteral("Comma"), 4, 2, [](Calculator& c) {
        c.Comma();
    })->setAccessibleName(tr("Запятая"));
    addKey(QStringLiteral("÷"), QStringLiteral("Divide"), 1, 3, [](Calculator& c) {
        c.Operate(Calculator::Divide);
    })->setAccessibleName(tr("Разделить"));
    addKey(QStringLiteral("×"), QStringLiteral("Multiply"), 2, 3, [](Calculator& c) {
        c.Operate(Calculator::Multiply);
    })->setAccessibleName(tr("Умножить"));
    addKey(QStringLiteral("−"), QStringLiteral("Subtract"), 3, 3, [](Calculator& c) {
        c.Operate(Calculator::Subtract);
    })->setAccessibleName(tr("Вычесть"));
    addKey(QStringLiteral("+"), QStringLiteral("Add"), 4, 3, [](Calculator& c) {
        c.Operate(Calculator::Add);
    })->setAccessibleName(tr("Прибавить"));
    addKey(QStringLiteral("C"), QStringLiteral("Clear"), 4, 0, [](Calculator& c) {
        c.Clear();
    })->setAccessibleName(tr("Сбросить"));
    addKey(
        QStringLiteral("="), QStringLiteral("Equals"), 5, 0, [](Calculator& c) { c.Equals(); }, 4)
        ->setAccessibleName(tr("Равно"));

    setFixedSize(sizeHint());
    // A key that does nothing: it only makes press write the model's initial value on the display.
    press([](Calculator&) {});
}

QString TCalculatorWindow::displayText() const {
    return Display->text();
}

QPushButton* TCalculatorWindow::addKey(const QString& caption, const QString& name, int row,
                                       int column, std::function<void(Calculator&)> key,
                                       int columns) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFont(Lettering(16));
    // Neither the keys nor the display take the focus, so typed characters reach the window's
    // keyPressEvent and a clicked key does not hold on to Enter or Space.
    button->setFocusPolicy(Qt::NoFocus);
    // A wide key also covers the gaps it spans: "=" over 4 columns is 52 * 4 + 6 * 3 = 226 pixels,
    // level with the display.
    button->setFixedSize(kKeyWidth * columns + kSpacing * (columns - 1), kKeyHeight);
    // The cast relies on the constructor having installed the grid before it adds the first key.
    static_cast<QGridLayout*>(layout())->addWidget(button, row, column, 1, columns);
    // The function is captured by value, because it must outlive this call for as long as the
    // button can be clicked.
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    return button;
}

void TCalculatorWindow::press(const std::function<void(Calculator&)>& key) {
    key(Model);
    Display->setText(Model.Failed() ? tr("Ошибка") : QString::fromStdString(Model.Display()));
}

void TCalculatorWindow::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const QChar c = text.isEmpty() ? QChar() : text.front();
    // isDigit also accepts the decimal digits of other scripts; the bound keeps to 0 to 9 of
    // ASCII.
    if (c.isDigit() && c.unicode() < 128) {
        const int digit = c.digitValue();
        press([digit](Calculator& m) { m.Digit(digit); });
    } else if (c == u',' || c == u'.') {
        press([](Calculator& m) { m.Comma(); });
    } else if (c == u'+') {
        press([](Calculator& m) { m.Operate(Calculator::Add); });
    } else if (c == u'-') {
        press([](Calculator& m) { m.Operate(Calculator::Subtract); });
    } else if (c == u'*') {
        press([](Calculator& m) { m.Operate(Calculator::Multiply); });
    } else if (c == u'/') {
        press([](Calculator& m) { m.Operate(Calculator::Divide); });
    } else if (c == u'=' || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        press([](Calculator& m) { m.Equals(); });
    } else if (c == u'c' || c == u'C' || event->key() == Qt::Key_Escape ||
               event->key() == Qt::Key_Delete) {
        press([](Calculator& m) { m.Clear(); });
    } else if (event->key() == Qt::Key_Backspace) {
        press([](Calculator& m) { m.Backspace(); });
    } else {
        // Keys the calculator has no use for go on to Qt's default handling.
        QWidget::keyPressEvent(event);
    }
}

void OpenCalculatorWindow(QWidget* owner) {
    // Closing only hides the window, so a sum in progress is still there on reopening. The pointer
    // turns null by itself when the owner's destruction takes the window along.
    static QPointer<TCalculatorWindow> open;
    // The place is set only on creation, so a window the user has moved stays where it was put.
    // The owner must not be null here: its width and position are read.
    if (open.isNull() || open->parentWidget() != owner) {
        open = new TCalculatorWindow(owner);
        // At the right of the bench, below the loudspeaker, clear of the generator and the
        // microphone's track.
        open->move(owner->mapToGlobal(QPoint(owner->width() - open->width() - 24, 180)));
    }
    open->show();
    open->raise();
    open->activateWindow();
}
