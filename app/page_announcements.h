// What the window announces, said as sentences in a web page's live region: a browser's screen
// reader reads them where the toolkit has no bridge to it. What one action announces is said
// together, once the window has rested for a moment, so a run of keys or a drag is heard where
// it ends.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "announcement.h"

class QEvent;
class TForm1;

class TPageAnnouncer : public QObject {
    Q_OBJECT

  public:
    // Says each sentence through say; hears the window's announcements until destroyed.
    TPageAnnouncer(TForm1& form, void (*say)(const QString& sentence));
    ~TPageAnnouncer() override;

    // How long the window must rest before what was announced is said.
    static constexpr int kRestMs = 300;

    // The sentence for an announcement: with no focused control to go by, it says what it is of.
    QString sentence(Announced about, const QString& text) const;

  protected:
    // A drag of the microphone by mouse or finger, which the desktop leaves to the eye, is told
    // where it ends.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static void Hear(Announced about, const QString& text);
    void note(Announced about, const QString& text);
    void flush();

    TForm1& Form;
    void (*Say)(const QString&);
    QTimer Rest;
    QString LevelAtPress;
    // One sentence per kind of announcement, in the order they first came.
    QList<Announced> Kinds;
    QStringList Sentences;
};
