#include "window_look.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QProxyStyle>
#include <QPushButton>
#include <QRectF>
#include <QStyleOptionComplex>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <initializer_list>

#include "ui_mainUnit.h"

namespace {

// A group box without a title drawn as a 1 px line of one colour with corners of radius 3 and
// nothing inside it, its children placed within the line. Everything else is the desktop style's.
class RoundedFrameStyle : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

constexpr int kFrameRadius = 3;
const QColor kFrameColour(208, 208, 191);

// One side of the frame: its straight part, then its halves of the two corners at its ends, as
// arcs of a square-capped 1 px pen in a box of twice the radius, smoothed.
void DrawSide(QPainter& painter, const QRectF& straight, const QRectF& arc1, int start1, int span1,
              const QRectF& arc2, int start2, int span2) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFrameColour);
    painter.drawRect(straight);
    painter.restore();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFrameColour, 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawArc(arc1, start1 * 16, span1 * 16);
    painter.drawArc(arc2, start2 * 16, span2 * 16);
    painter.restore();
}

void RoundedFrameStyle::drawComplexControl(ComplexControl control,
                                           const QStyleOptionComplex* option, QPainter* painter,
                                           const QWidget* widget) const {
    if (control != CC_GroupBox) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal x = option->rect.x();
    const qreal y = option->rect.y();
    const qreal w = option->rect.width();
    const qreal h = option->rect.height();
    const qreal r = kFrameRadius;
    // The corners' arc boxes, along the pen's middle.
    const qreal d = 2 * r - 1;
    const QRectF topLeft(x + 0.5, y + 0.5, d, d);
    const QRectF topRight(x + w - 2 * r + 0.5, y + 0.5, d, d);
    const QRectF bottomLeft(x + 0.5, y + h - 2 * r + 0.5, d, d);
    const QRectF bottomRight(x + w - 2 * r + 0.5, y + h - 2 * r + 0.5, d, d);
    const bool smooth = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing);
    DrawSide(*painter, QRectF(x + r, y + h - 1, w - 2 * r, 1), bottomLeft, -90, -45, bottomRight,
             -90, 45);
    DrawSide(*painter, QRectF(x + w - 1, y + r, 1, h - 2 * r), topRight, 45, -45, bottomRight, 315,
             45);
    DrawSide(*painter, QRectF(x, y + r, 1, h - 2 * r), topLeft, 135, 45, bottomLeft, 180, 45);
    DrawSide(*painter, QRectF(x + r, y, w - 2 * r, 1), topLeft, 135, -45, topRight, 45, 45);
    painter->setRenderHint(QPainter::Antialiasing, smooth);
}

QRect RoundedFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl part, const QWidget* widget) const {
    if (control == CC_GroupBox && part == SC_GroupBoxFrame) {
        return option->rect;
    }
    if (control == CC_GroupBox && part == SC_GroupBoxContents) {
        return option->rect.adjusted(1, 1, -1, -1);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

// Wrapped text whose lines stand kTextLinePixels apart. The text a label draws is laid out with
// the leading its font reports, which differs between Qt versions for the same face (Qt 6.8 reports
// none for Liberation Sans Bold 16 px, 6.4 one pixel); the layout wants the same lines on every
// one.
class FixedLineStyle : public QProxyStyle {
  public:
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole) const override;
};

void FixedLineStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                  const QPalette& palette, bool enabled, const QString& text,
                                  QPalette::ColorRole textRole) const {
    // Only the enabled, top-left wrapped text of the theory labels is laid out here.
    if (!enabled || !(flags & Qt::TextWordWrap) || !(flags & Qt::AlignTop) ||
        (flags & Qt::AlignRight) || (flags & Qt::AlignHCenter)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator),
                       painter->font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    LayOutTextLines(layout, rect.width());
    painter->save();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
    layout.draw(painter, rect.topLeft());
    painter->restore();
}

enum Typeface { Regular, Bold, BoldItalic };

void Letter(QWidget* widget, int pixels, Typeface face, const QColor& colour) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(face != Regular);
    font.setItalic(face == BoldItalic);
#ifdef Q_OS_WIN
    // The face's own widths, as on Linux: Qt's default engine on Windows, GDI, puts every glyph
    // on a whole pixel, which runs lines of bold text longer. A font that wants vertical hinting
    // only is drawn with DirectWrite.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    widget->setFont(font);
    // Only the window itself is white: its buttons and fields keep the desktop's window colour,
    // from which the style draws their outlines.
    QPalette palette = widget->palette();
    const QPalette desktop = QApplication::palette(widget);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, desktop.color(group, QPalette::Window));
        if (colour.isValid()) {
            // Text in every state, in whichever role the widget writes with.
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText,
                                                   QPalette::Text, widget->foregroundRole()}) {
                palette.setColor(group, role, colour);
            }
        }
    }
    widget->setPalette(palette);
}

}  // namespace

void LayOutTextLines(QTextLayout& layout, int width) {
    layout.beginLayout();
    int y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += kTextLinePixels;
    }
    layout.endLayout();
}

void ApplyWindowLook(Ui::TForm1Layout& ui, QWidget& owner) {
    const QColor black;  // the palette's own
    const QColor white(255, 255, 255);
    const QColor green(0, 128, 0);
    const struct {
        int Pixels;
        Typeface Face;
        QColor Colour;
        std::initializer_list<QWidget*> Widgets;
    } lettering[] = {
        {16,
         Regular,
         black,
         {ui.Button1, ui.Button2, ui.Button3, ui.Button4, ui.Button5, ui.Button8}},
        {21, Regular, black, {ui.Label1}},
        {16,
         Bold,
         black,
         {ui.Label9, ui.Label10, ui.Button9, ui.Button10, ui.Button11, ui.Button12, ui.Button13,
          ui.Button14, ui.Button15, ui.Button16}},
        {15, Bold, white, {ui.Label3}},
        {16,
         BoldItalic,
         black,
         {ui.Lbl_otv, ui.Label7, ui.Label13, ui.Label5, ui.Label6, ui.Label12, ui.Label14,
          ui.Label2, ui.Label15, ui.Label4, ui.Button6, ui.Button7, ui.Ed_a, ui.Ed_b, ui.Ed_v}},
        {16, BoldItalic, white, {ui.Lbl_ton, ui.Lbl_lev}},
        {16, BoldItalic, green, {ui.Label8, ui.Lbl_prov, ui.Ed_o}},
    };
    for (const auto& group : lettering) {
        for (QWidget* widget : group.Widgets) {
            Letter(widget, group.Pixels, group.Face, group.Colour);
        }
    }
    auto* lines = new FixedLineStyle;
    lines->setParent(&owner);
    for (QWidget* label : {ui.Label9, ui.Label10}) {
        label->setStyle(lines);
    }
    auto* frames = new RoundedFrameStyle;
    frames->setParent(&owner);
    for (QWidget* box : {ui.GroupBox1, ui.GroupBox2, ui.GroupBox3, ui.GroupBox4}) {
        box->setStyle(frames);
    }
}

void FitCaptions(QPushButton& button, std::initializer_list<QString> captions) {
    // As much room as a caption may take: a few pixels clear of the frame on either side.
    const int room = button.width() - 6;
    QFont font = button.font();
    auto widest = [&] {
        const QFontMetrics metrics(font);
        int wide = 0;
        for (const QString& caption : captions)
            wide = std::max(wide, metrics.horizontalAdvance(caption));
        return wide;
    };
    while (widest() > room && font.pixelSize() > 10)
        font.setPixelSize(font.pixelSize() - 1);
    if (font != button.font())
        button.setFont(font);
}
