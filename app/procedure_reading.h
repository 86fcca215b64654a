// The theory and procedure screen as one text to read: the two texts that its frame shows, with
// a reading position that the arrow keys move, for a screen reader's say-all and line reading.
// Nothing of it is drawn, so the screen looks as before.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

class ProcedureReading : public QObject {
    Q_OBJECT

  public:
    // Reads the labels shown inside frame, which takes the focus for them.
    ProcedureReading(QWidget* frame, QLabel* theory, QLabel* procedure);

    // Both texts, the theory first, a line break between them.
    QString text() const;
    int position() const { return Position; }
    // Puts the reading position at offset (kept within the text) and tells a screen reader.
    void setPosition(int offset);

    // Where a character is on the screen, and the character at a point of the screen; -1 for
    // none.
    QRect characterRect(int offset) const;
    int offsetAt(QPoint global) const;

    // The reading of the frame, or null where it has none.
    static ProcedureReading* of(QObject* frame);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The label that shows offset, and the offset within it.
    QLabel* labelAt(int offset, int* within) const;

    QWidget* Frame;
    QLabel* Theory;
    QLabel* Procedure;
    int Position = 0;
};
