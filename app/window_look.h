// The window's lettering and frames: fonts in pixels, text colours and the thin rounded frames of
// the group boxes. Set directly rather than by style sheets, whose machinery, once one widget has
// a sheet, costs the whole window memory and start-up time.
#pragma once

namespace Ui {
class TForm1Layout;
}
class QWidget;

// Call once, right after setupUi; owner keeps the frames' style.
void ApplyWindowLook(Ui::TForm1Layout& layout, QWidget& owner);
