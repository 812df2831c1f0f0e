// The texts "Ihre Chakren" prints: the band a value falls in, reading
// data/Deutung.txt as a practice may write it by hand, and writing it back.
#include "base/data_root.h"
#include "base/error.h"
#include "files/text_file.h"
#include "handout/chakra_meanings.h"

#include <QTest>

using namespace velisto;

// Checks the chakra texts in three steps: the band chosen for a percentage, the parsing of raw
// lines, and a save and read in a temporary root. The band and parsing cases are rows of a _data
// function that runs before the test of the same name, and this declaration lets ValueBand travel
// in those rows. Texts are compared as bytes, with umlauts as single Latin-1 bytes, so a change of
// encoding on the way shows up.
Q_DECLARE_METATYPE(ValueBand)

class TestChakraMeanings : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of each limit: 33 is still Low and 34 already Middle, 66 still
    // Middle and 67 already High.
    void bands_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<ValueBand>("band");
        QTest::newRow("0") << 0 << ValueBand::Low;
        QTest::newRow("33") << 33 << ValueBand::Low;
        QTest::newRow("34") << 34 << ValueBand::Middle;
        QTest::newRow("66") << 66 << ValueBand::Middle;
        QTest::newRow("67") << 67 << ValueBand::High;
        QTest::newRow("100") << 100 << ValueBand::High;
    }
    void bands()
    {
        QFETCH(int, percent);
        QFETCH(ValueBand, band);
        QCOMPARE(valueBand(percent), band);
    }

    void handWrittenLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<int>("subject");
        QTest::addColumn<ValueBand>("band");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("two lines, blank end dropped")
            << QList<QByteArray>{"[1 niedrig]", "Erste Zeile", "zweite Zeile", "", "[1 mittel]", "x"} << 1
            << ValueBand::Low << QByteArray("Erste Zeile\nzweite Zeile");
        // The literal is split after \xe4 because the f of "ftig" is a hex digit and would be read
        // as part of the escape.
        QTest::newRow("overall, blanks in the heading") << QList<QByteArray>{"  [ Gesamt   hoch ] ", "Kr\xe4"
                                                                                                     "ftig"}
                                                        << kOverallMeaning << ValueBand::High
                                                        << QByteArray("Kr\xe4"
                                                                      "ftig");
        // The overall value's subject is 8, yet "[8 hoch]" is no heading: that subject is reached
        // by the word Gesamt.
        QTest::newRow("unknown heading belongs to the text before")
            << QList<QByteArray>{"[7 hoch]", "Weit", "[8 hoch]", "[7 sehr hoch]"} << 7 << ValueBand::High
            << QByteArray("Weit\n[8 hoch]\n[7 sehr hoch]");
        QTest::newRow("lines before the first heading passed over")
            << QList<QByteArray>{"Vorwort", "[2 mittel]", "Mitte"} << 2 << ValueBand::Middle << QByteArray("Mitte");
        QTest::newRow("given twice: the last")
            << QList<QByteArray>{"[3 hoch]", "alt", "[3 hoch]", "neu"} << 3 << ValueBand::High << QByteArray("neu");
        QTest::newRow("missing: empty") << QList<QByteArray>{"[3 hoch]", "neu"} << 4 << ValueBand::Low << QByteArray();
    }
    void handWrittenLines()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(int, subject);
        QFETCH(ValueBand, band);
        QFETCH(QByteArray, text);
        QCOMPARE(parseChakraMeanings(lines).text(subject, band), text);
    }

    void savedTextsReadBack()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        ChakraMeanings meanings;
        for (int subject = 1; subject <= kOverallMeaning; ++subject) {
            for (int band = 0; band < kBandCount; ++band)
                meanings.texts[subject][band] = QByteArray::number(subject * 10 + band) + "\n\xe4 zweite Zeile";
        }
        // One text is left empty to show that a gap survives the save and does not shift its
        // neighbours.
        meanings.texts[5][1].clear();
        saveChakraMeanings(root.path(), meanings);
        QCOMPARE(readChakraMeanings(root.path()), meanings);
        const QList<QByteArray> lines = readTextLines(chakraMeaningsPath(root.path()));
        QCOMPARE(lines.first(), QByteArray("[1 niedrig]"));
        QVERIFY(lines.contains("[Gesamt hoch]"));
        // 8 subjects with 3 bands give 24 headings, written even for the empty text; the other 23
        // texts have two lines each, so 24 + 46 = 70 lines.
        QCOMPARE(lines.size(), 24 + 23 * 2);
    }

    void aLineLikeAHeadingIsRefused()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        ChakraMeanings meanings;
        // Read back, this second line would start the text of subject 4, blanks around it or not,
        // so the save must throw and leave no file behind.
        meanings.texts[2][0] = "Erste Zeile\n [4 hoch] ";
        QVERIFY_THROWS_EXCEPTION(Error, saveChakraMeanings(root.path(), meanings));
        QVERIFY(!QFileInfo::exists(chakraMeaningsPath(root.path())));
        // "sehr hoch" names no band, so the line stays ordinary text and may be saved.
        meanings.texts[2][0] = "Erste Zeile\n[4 sehr hoch]";
        saveChakraMeanings(root.path(), meanings);
        QCOMPARE(readChakraMeanings(root.path()), meanings);
    }

    void noFileNoTexts()
    {
        QTemporaryDir root;
        QCOMPARE(readChakraMeanings(root.path()), ChakraMeanings());
    }
};

QTEST_GUILESS_MAIN(TestChakraMeanings)
#include "tst_chakra_meanings.moc"
