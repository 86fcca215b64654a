// The window's lettering and frames: fonts in pixels, text colours and the thin rounded frames of
// the group boxes. Set directly rather than by style sheets, whose machinery, once one widget has
// a sheet, costs the whole window memory and start-up time.
#pragma once

#include <QString>
#include <initializer_list>

namespace Ui {
class TForm1Layout;
}
class QPushButton;
class QWidget;

// Call once, right after setupUi; owner keeps the frames' style.
void ApplyWindowLook(Ui::TForm1Layout& layout, QWidget& owner);

// A button whose captions are too wide for it in a translation takes a smaller size of its font,
// the largest at which every caption fits. Used where no shorter word will do.
void FitCaptions(QPushButton& button, std::initializer_list<QString> captions);
