// Small widgets the layout needs where Qt has no ready equivalent: a picture that is also a
// drawing surface, a framed rectangle, a sunken bevel and the bench's XOR line canvas.
#pragma once

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

// The picture in a file, in the format its name ends with; pictures read before are shared. Left
// to find the format itself, Qt would load every image plugin to ask each, for PNG too.
QPixmap ReadPicture(const QString& file);

// Shows a picture, or a retained bitmap of its own size once someone draws on it. Until then it
// paints nothing, so whatever lies below shows through. Reports the mouse in its own coordinates,
// moves without a pressed button included.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

  public:
    explicit TImage(QWidget* parent = nullptr);

    // Reads the picture file first if it is not read yet.
    QPixmap picture() const;
    // With autoSize on, the widget takes the picture's size (in device-independent pixels: a
    // picture of twice the size with device pixel ratio 2 keeps the widget's size).
    void setPicture(const QPixmap& pixmap);
    // The picture from a file made for this device pixel ratio, read only when first drawn or
    // asked for: a screen not shown yet costs no decoded pictures. With autoSize on, the widget
    // takes the size that the file's header gives.
    QString pictureFile() const { return PictureFile; }
    void setPictureFile(const QString& file, qreal ratio = 1.0);
    bool pictureRead() const { return !Picture.isNull(); }
    bool autoSize() const { return AutoSize; }
    void setAutoSize(bool on);

    // The drawing surface: created white at the widget's size on first use, kept afterwards.
    // Schedules a repaint, so draw right after taking it.
    QImage& bitmap();
    bool hasBitmap() const { return !Bitmap.isNull(); }

  signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The size the picture has or will have, in device-independent pixels.
    QSize pictureSize() const;

    mutable QPixmap Picture;
    QString PictureFile;
    qreal PictureRatio = 1.0;
    QImage Bitmap;
    bool AutoSize = false;
};

// A rectangle with a pen drawn inside its bounds and a brush filling the rest.
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

  public:
    explicit TShape(QWidget* parent = nullptr);

    QColor penColor() const { return PenColor; }
    void setPenColor(const QColor& color);
    int penWidth() const { return PenWidth; }
    void setPenWidth(int width);
    QColor brushColor() const { return BrushColor; }
    void setBrushColor(const QColor& color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor PenColor = Qt::black;
    int PenWidth = 1;
    QColor BrushColor = Qt::white;
};

// A sunken box: shadow on the top and left, light on the bottom and right.
class TBevel : public QWidget {
    Q_OBJECT

  public:
    explicit TBevel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A transparent canvas over the bench. In copy mode lines stay as drawn; in not-XOR mode drawing
// a line that is shown takes it away again, otherwise adds it. It keeps what it shows, so a
// repaint neither loses nor leaves a line. Mouse events pass through it.
class TXorCanvas : public QWidget {
    Q_OBJECT

  public:
    enum PenMode { pmCopy, pmNotXor };

    struct Line {
        QPoint From;
        QPoint To;
        QColor Color;
        int Width;
        PenMode Mode;
        friend bool operator==(const Line&, const Line&) = default;
    };

    explicit TXorCanvas(QWidget* parent = nullptr);

    QColor penColor() const { return PenColor; }
    void setPenColor(const QColor& color) { PenColor = color; }
    int penWidth() const { return PenWidth; }
    void setPenWidth(int width) { PenWidth = width; }
    PenMode penMode() const { return Mode; }
    void setPenMode(PenMode mode) { Mode = mode; }

    void moveTo(int x, int y);
    // Draws from the pen position to (x, y) and moves the pen there.
    void lineTo(int x, int y);
    QPoint penPos() const { return PenPos; }

    // What the canvas shows now, oldest first.
    const std::vector<Line>& lines() const { return Lines; }
    void clear();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor PenColor = Qt::black;
    int PenWidth = 1;
    PenMode Mode = pmCopy;
    QPoint PenPos;
    std::vector<Line> Lines;
};
