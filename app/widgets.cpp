/*
 * The widgets paint from state they keep: setters store it and ask for a repaint, and paintEvent
 * later draws from it alone. TImage puts off decoding a file until picture() is called, usually by
 * its first paint, and ReadPicture shares decoded files through Qt's pixmap cache. Once bitmap()
 * has made a drawing surface, that surface is painted in place of the picture. TXorCanvas keeps a
 * list of lines instead of pixels, so removing one is a search in the list followed by a full
 * repaint.
 */
#include "widgets.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmapCache>
#include <algorithm>
#include <utility>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

QPixmap ReadPicture(const QString& file) {
    QPixmap picture;
    if (QPixmapCache::find(file, &picture)) {
        return picture;
    }
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(file, picture);
    return picture;
}

QPixmap TImage::picture() const {
    // A file that cannot be read leaves Picture null, so the next call tries again.
    if (Picture.isNull() && !PictureFile.isEmpty()) {
        Picture = ReadPicture(PictureFile);
        // Setting the ratio detaches this copy if it differs, so the pixmap in the cache keeps its
        // own ratio for other users.
        Picture.setDevicePixelRatio(PictureRatio);
    }
    return Picture;
}

void TImage::setPicture(const QPixmap& pixmap) {
    Picture = pixmap;
    // Otherwise a null pixmap set here would make picture() load the former file again.
    PictureFile.clear();
    if (AutoSize && !Picture.isNull()) {
        resize(pictureSize());
    }
    update();
}

void TImage::setPictureFile(const QString& file, qreal ratio) {
    // The old picture must go first, or picture() would go on returning it and pictureSize() would
    // measure it.
    Picture = QPixmap();
    PictureFile = file;
    PictureRatio = ratio;
    if (AutoSize) {
        resize(pictureSize());
    }
    update();
}

// With no picture, or a file whose size cannot be read, this gives the widget's present size, so
// the resize in the callers changes nothing.
QSize TImage::pictureSize() const {
    if (!Picture.isNull()) {
        return Picture.deviceIndependentSize().toSize();
    }
    if (PictureFile.isEmpty()) {
        return size();
    }
    const QSize pixels = QImageReader(PictureFile).size();
    if (!pixels.isValid()) {
        return size();
    }
    // A file of 200 x 100 pixels made for ratio 2 gives 100 x 50.
    return (QSizeF(pixels) / PictureRatio).toSize();
}

void TImage::setAutoSize(bool on) {
    AutoSize = on;
    if (AutoSize && (!Picture.isNull() || !PictureFile.isEmpty())) {
        resize(pictureSize());
    }
}

QImage& TImage::bitmap() {
    if (Bitmap.isNull()) {
        // The size is fixed here: a later resize of the widget neither stretches nor enlarges the
        // surface.
        Bitmap = QImage(size(), QImage::Format_RGB32);
        Bitmap.fill(Qt::white);
    }
    update();
    return Bitmap;
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!Bitmap.isNull()) {
        // On a screen of device pixel ratio 2 a drawing surface keeps its pixel look: each
        // pixel becomes a square of four, not a blur.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(0, 0, Bitmap);
    } else if (const QPixmap shown = picture(); !shown.isNull()) {
        // A picture made for the screen's ratio is drawn 1:1; on any other ratio (1.5, or a
        // window moved to another screen) it is scaled smoothly rather than by dropping pixels.
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              !qFuzzyCompare(devicePixelRatioF(), shown.devicePixelRatio()));
        painter.drawPixmap(0, 0, shown);
    }
    if (hasFocus()) {
        // Round the part the parent shows, so that no side of the frame hides under its edge.
        QRect shown = rect();
        if (parentWidget() != nullptr) {
            // The parent's rectangle is moved into this widget's coordinates: for a widget at x =
            // -5 the visible part starts at x = 5.
            shown &= parentWidget()->contentsRect().translated(-pos());
        }
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        painter.setPen(pen);
        // The pen is 2 wide and centred on the outline, so one pixel inwards keeps all of it
        // visible.
        painter.drawRect(shown.adjusted(1, 1, -1, -1));
    }
}

void TImage::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseMove(event->modifiers(), p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::setPenColor(const QColor& color) {
    PenColor = color;
    update();
}

void TShape::setPenWidth(int width) {
    PenWidth = width;
    update();
}

void TShape::setBrushColor(const QColor& color) {
    BrushColor = color;
    update();
}

void TShape::paintEvent(QPaintEvent* /*event*/) {
    // The pen lies inside the bounds, as many pixels thick as it is wide; a shape thinner than
    // twice the pen is all pen.
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, BrushColor);
    const int pen = std::max(PenWidth, 0);
    if (pen == 0) {
        return;
    }
    // With height 3 and pen 2 the top band covers rows 0 and 1 and the bottom band rows 1 and 2,
    // leaving no brush.
    painter.fillRect(QRect(0, 0, all.width(), std::min(pen, all.height())), PenColor);
    painter.fillRect(QRect(0, std::max(all.height() - pen, 0), all.width(), pen), PenColor);
    painter.fillRect(QRect(0, 0, std::min(pen, all.width()), all.height()), PenColor);
    painter.fillRect(QRect(std::max(all.width() - pen, 0), 0, pen, all.height()), PenColor);
}

TBevel::TBevel(QWidget* parent) : QWidget(parent) {}

void TBevel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const QColor shadow(128, 128, 128);
    const QColor light(255, 255, 255);
    painter.fillRect(0, 0, w, 1, shadow);
    painter.fillRect(0, 0, 1, h, shadow);
    // Drawn after the shadow, the light sides take the two corners they share with it.
    painter.fillRect(0, h - 1, w, 1, light);
    painter.fillRect(w - 1, 0, 1, h, light);
}

TXorCanvas::TXorCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TXorCanvas::moveTo(int x, int y) {
    PenPos = QPoint(x, y);
}

void TXorCanvas::lineTo(int x, int y) {
    Line line{PenPos, QPoint(x, y), PenColor, PenWidth, Mode};
    // The pen moves before the search, so it ends at the new point even when the line is taken
    // away.
    PenPos = QPoint(x, y);
    if (Mode == pmNotXor) {
        // A shown line drawn again in either direction cancels out, as on a real XOR canvas.
        Line reversed = line;
        std::swap(reversed.From, reversed.To);
        for (auto it = Lines.begin(); it != Lines.end(); ++it) {
            // Colour, width and mode must match too: a copy-mode line, or one drawn in another
            // colour, is not cancelled.
            if (*it == line || *it == reversed) {
                Lines.erase(it);
                update();
                return;
            }
        }
    }
    Lines.push_back(line);
    update();
}

void TXorCanvas::clear() {
    if (!Lines.empty()) {
        Lines.clear();
        update();
    }
}

void TXorCanvas::paintEvent(QPaintEvent* /*event*/) {
    if (Lines.empty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Line& line : Lines) {
        // Not-XOR with black inverts what lies below, white becoming black, while white leaves it
        // as it is; list order therefore matters where lines cross.
        painter.setCompositionMode(line.Mode == pmNotXor
                                       ? QPainter::RasterOp_NotSourceXorDestination
                                       : QPainter::CompositionMode_SourceOver);
        QPen pen(line.Color, line.Width);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(line.From, line.To);
    }
}
