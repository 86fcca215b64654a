// What the window announces, said as sentences in a web page's live region: a browser's screen
// reader reads them where the toolkit has no bridge to it. What one action changes is said
// together, once the window has rested for a moment, so a drag is heard where it ends.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class TForm1;

class TPageAnnouncer : public QObject {
    Q_OBJECT

  public:
    // Says each sentence through say; becomes the window's AnnounceElsewhere until destroyed.
    TPageAnnouncer(TForm1& form, void (*say)(const QString& sentence));
    ~TPageAnnouncer() override;

    // How long the window must rest before what changed is said.
    static constexpr int kRestMs = 300;

    // The sentence for a change, or empty when another one says it already.
    QString sentence(QObject* control, const QString& value) const;

  private:
    static void Note(QObject* control, const QString& value);
    void note(QObject* control, const QString& value);
    int rank(QObject* control) const;
    void flush();

    TForm1& Form;
    void (*Say)(const QString&);
    QTimer Rest;
    // One sentence per control, in a fixed order of the controls.
    QList<QObject*> Controls;
    QStringList Sentences;
};
