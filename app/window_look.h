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
class QTextLayout;
class QWidget;

// The lines of the theory and procedure texts stand this far apart: the cell of their 16 px face
// (15 above the baseline, 4 below), as the layout was drawn, whatever leading the font reports.
inline constexpr int kTextLinePixels = 19;

// Breaks a label's text into lines of width pixels, kTextLinePixels apart, as the theory labels
// draw it.
void LayOutTextLines(QTextLayout& layout, int width);

// Call once, right after setupUi; owner keeps the frames' style.
void ApplyWindowLook(Ui::TForm1Layout& layout, QWidget& owner);

// A button whose captions are too wide for it in a translation takes a smaller size of its font,
// the largest at which every caption fits. Used where no shorter word will do.
void FitCaptions(QPushButton& button, std::initializer_list<QString> captions);
