// Every letter of every language in the face the window writes with: "Arial" is Liberation Sans
// on Linux, and each of its styles that the layout uses has a glyph for each letter of each
// translation and of each language's alphabet (alphabets.txt), Kazakh's ә ғ қ ң ө ұ ү һ і among
// them. A letter without one would be drawn from another face, with other widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <string>


namespace {

// Each language's letters, by its code: its translation's texts and its alphabet.
std::map<QString, QSet<char32_t>> Letters() {
    std::map<QString, QSet<char32_t>> letters;
    QFile alphabets(QStringLiteral(SOUND_INTERFERENCE_ALPHABETS));
    EXPECT_TRUE(alphabets.open(QIODevice::ReadOnly)) << SOUND_INTERFERENCE_ALPHABETS;
    for (const QString& line : QString::fromUtf8(alphabets.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        for (char32_t c : line.section(QLatin1Char(' '), 1).toUcs4())
            letters[line.section(QLatin1Char(' '), 0, 0)].insert(c);
    }
    const QDir folder(QStringLiteral(SOUND_INTERFERENCE_TRANSLATIONS));
    for (const QString& name : folder.entryList({QStringLiteral("sound-interference_*.ts")})) {
        const QString code = name.section(QLatin1Char('_'), 1).chopped(3);
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader ts(&file);
        while (!ts.atEnd()) {
            if (ts.readNext() != QXmlStreamReader::StartElement)
                continue;
            const bool source = ts.name() == QLatin1String("source");
            if (!source && ts.name() != QLatin1String("translation"))
                continue;
            // The source texts are Russian.
            for (char32_t c : ts.readElementText().toUcs4())
                letters[source ? QStringLiteral("ru") : code].insert(c);
        }
        EXPECT_FALSE(ts.hasError()) << name.toStdString();
    }
    return letters;
}

TEST(Letters, EveryLanguageIsInLiberationSansInEachStyle) {
    const auto letters = Letters();
    EXPECT_GE(letters.size(), 7u) << "Russian, English and five more";
    const struct {
        const char* Style;
        bool Bold;
        bool Italic;
    } styles[] = {{"regular", false, false}, {"bold", true, false}, {"bold italic", true, true}};
    for (const auto& style : styles) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(16);
        font.setBold(style.Bold);
        font.setItalic(style.Italic);
        SCOPED_TRACE(style.Style);
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        const QRawFont face = QRawFont::fromFont(font);
        ASSERT_TRUE(face.isValid());
        EXPECT_EQ(face.familyName(), QStringLiteral("Liberation Sans"));
        for (const auto& [language, set] : letters) {
            QString missing;
            for (char32_t c : set) {
                if (c > U' ' && !face.supportsCharacter(c))
                    missing += QString::fromUcs4(&c, 1);
            }
            EXPECT_TRUE(missing.isEmpty())
                << language.toStdString() << ": no glyph for " << missing.toStdString();
        }
    }
}

}  // namespace
