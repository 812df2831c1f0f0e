// The companion file of a saved aura picture: its name and its 62 lines;
// the name the save dialog offers.
#include "base/error.h"
#include "data_sets/data_set_file.h"
#include "support/file_tree.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velisto;

namespace {

// A state whose fields differ enough to expose swapped lines. The blanks around the name and the
// Windows-1252 byte for ü show whether saving trims or converts text.
SharedState filledState()
{
    SharedState state;
    state.PersonName = " Anna M\xFC"
                       "ller ";
    state.RecordDate = "15.12.2026";
    state.RecordTime = "14:05 Uhr";
    for (int p = 0; p < kAuraPointCount; ++p) {
        state.AuraColor[p] = Rgb{std::uint8_t(p * 20), std::uint8_t(255 - p), std::uint8_t(p)};
        // The Y values run from 65535 down to 64735, above the signed 16-bit range, so they come
        // back right only if read as unsigned.
        state.AuraPoint[p] = AuraPointXY{std::uint16_t(300 + p), std::uint16_t(65535 - p * 100)};
    }
    for (int k = 1; k <= kChakraCount; ++k) {
        state.ChakraIntensity[k] = std::uint8_t(k * 14);
        // Chakra 3 has no text, to test that an empty entry still takes up a line.
        state.ChakraText[k] = k == 3 ? QByteArray() : "Frage " + QByteArray::number(k) + " \xE4";
    }
    return state;
}

} // namespace

class TestDataSetFile : public QObject {
    Q_OBJECT
private slots:
    // The rule the rows fix: the last three characters give way to "dat", whatever they are.
    // Nothing looks for a dot, so Anna.jpeg loses "peg" and becomes Anna.jdat.
    void companionName_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("companion");
        QTest::newRow("bmp") << "/a/AuraEval/Anna.bmp"
                             << "/a/AuraEval/Anna.dat";
        QTest::newRow("upper case") << "/a/Anna.BMP"
                                    << "/a/Anna.dat";
        QTest::newRow("jpeg") << "/a/Anna.jpeg"
                              << "/a/Anna.jdat";
        // The name is shorter than three characters. Cutting three from the path would eat the
        // slash and move the companion to another folder, so "dat" is just appended.
        QTest::newRow("short name stays in its folder") << "/a/b/x"
                                                        << "/a/b/xdat";
        // The limit case: all three characters go and the name is "dat" alone.
        QTest::newRow("three characters") << "/a/b/xyz"
                                          << "/a/b/dat";
    }
    void companionName()
    {
        QFETCH(QString, image);
        QFETCH(QString, companion);
        // The namespace has to be written out, because inside the class the slot of the same name
        // hides the function.
        QCOMPARE(velisto::companionName(image), companion);
    }

    // An ending counts as an extension, and stays, when exactly three characters without a blank
    // follow the last dot of the file name. Otherwise ".bmp" is appended, which gives
    // companionName three characters to replace.
    void dataSetPictureName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("a title with a dot") << "/a/Dr. Test151220261257"
                                            << "/a/Dr. Test151220261257.bmp";
        // Nothing follows the dot, so it is kept as part of the name and ".bmp" brings its own.
        QTest::newRow("ending in a dot") << "/a/Anna."
                                         << "/a/Anna..bmp";
        QTest::newRow("no extension") << "/a/Anna"
                                      << "/a/Anna.bmp";
        QTest::newRow("bmp in capitals") << "/a/Anna.BMP"
                                         << "/a/Anna.BMP";
        QTest::newRow("another extension stays") << "/a/x.png"
                                                 << "/a/x.png";
        QTest::newRow("digits") << "/a/Anna.001"
                                << "/a/Anna.001";
        // Four characters are no extension here. With ".bmp" added the companion becomes
        // Anna.jpeg.dat instead of Anna.jdat.
        QTest::newRow("four characters") << "/a/Anna.jpeg"
                                         << "/a/Anna.jpeg.bmp";
        QTest::newRow("a dot in the folder only") << "/a.b/Anna"
                                                  << "/a.b/Anna.bmp";
        // Three characters do follow the dot, but the first is a blank: this is a title and a
        // name, not an extension.
        QTest::newRow("a blank in the extension") << "/a/Dr. Te"
                                                  << "/a/Dr. Te.bmp";
    }
    void dataSetPictureName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(velisto::dataSetPictureName(chosen), saved);
        // Picture and companion must never share a name, or saving one would overwrite the other.
        QVERIFY(velisto::companionName(saved) != saved);
    }

    // The offered name is the person's name, the first ten characters of the date without dots and
    // the first five of the time without the colon. Slashes and backslashes become hyphens, since
    // they would split the name into folders.
    void defaultDataSetName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("offered");
        QTest::newRow("no name: the twelve digits")
            << QByteArray() << QByteArray("15.12.2026") << QByteArray("14:05 Uhr") << QByteArray("151220261405");
        QTest::newRow("name first") << QByteArray("Anna") << QByteArray("15.12.2026") << QByteArray("14:05 Uhr")
                                    << QByteArray("Anna151220261405");
        QTest::newRow("blanks and umlauts stay")
            << QByteArray(" Anna M\xFCller ") << QByteArray("01.02.2026") << QByteArray("09:30 Uhr")
            << QByteArray(" Anna M\xFCller 010220260930");
        // Shows that cutting comes before the dots are removed: "15.12.202612" is cut to
        // "15.12.2026" and gives 15122026. The other way round, all ten digits would stay.
        QTest::newRow("date beyond 10 characters dropped") << QByteArray("Anna") << QByteArray("15.12.202612")
                                                           << QByteArray("14:05 Uhr") << QByteArray("Anna151220261405");
        // The same order for the time: "14:05:59" is cut to "14:05" and gives 1405, whereas
        // removing the colons first would leave 14055.
        QTest::newRow("time beyond 5 characters dropped") << QByteArray("Anna") << QByteArray("15.12.2026")
                                                          << QByteArray("14:05:59") << QByteArray("Anna151220261405");
        // Short values are taken as they are, without padding: "1.2." gives 12 and "9:" gives 9.
        QTest::newRow("short date and time")
            << QByteArray("Anna") << QByteArray("1.2.") << QByteArray("9:") << QByteArray("Anna129");
        QTest::newRow("slashes in the date") << QByteArray("Anna") << QByteArray("12/15/2026")
                                             << QByteArray("14:05 Uhr") << QByteArray("Anna12-15-20261405");
        QTest::newRow("slash and backslash in the name")
            << QByteArray("../Anna\\Berta") << QByteArray("15.12.2026") << QByteArray("14:05 Uhr")
            << QByteArray("..-Anna-Berta151220261405");
        // Dots are dropped from the date alone and colons from the time alone. The name keeps
        // both, and the time keeps its dot.
        QTest::newRow("other characters stay") << QByteArray("A:n.n-a") << QByteArray("15-12-2026")
                                               << QByteArray("14.05") << QByteArray("A:n.n-a15-12-202614.05");
        // Nothing stands in for missing values; the offered name is then empty.
        QTest::newRow("all empty") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    }
    void defaultDataSetName()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, offered);
        SharedState state;
        state.PersonName = name;
        state.RecordDate = date;
        state.RecordTime = time;
        QCOMPARE(velisto::defaultDataSetName(state), offered);
    }

    void saveAndLoadGiveBackEveryValue()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("Anna.bmp"));
        const SharedState saved = filledState();
        // No picture is written at this path. Saving and loading the values need it just to find
        // the companion.
        EvalSpeichern(image, saved);

        const QByteArray content = fileBytes(dir.filePath(QStringLiteral("Anna.dat")));
        const QList<QByteArray> lines = content.split('\n');
        // 62 lines: 3 for name, date and time, 27 for colours, 7 intensities, 18 coordinates and 7
        // texts. The last one ends in a line break too, so splitting leaves an empty 63rd piece.
        QCOMPARE(lines.size(), 63);
        QVERIFY(content.endsWith("\r\n"));
        // Splitting at the line feed leaves the carriage return on each piece, hence the \r in the
        // expected values.
        QCOMPARE(lines[0], QByteArray(" Anna M\xFCller \r"));
        QCOMPARE(lines[3], QByteArray("0\r"));      // red of the bottom edge
        QCOMPARE(lines[29], QByteArray("8\r"));     // blue of the top edge
        QCOMPARE(lines[30], QByteArray("14\r"));    // chakra 1
        QCOMPARE(lines[37], QByteArray("300\r"));   // X of point 0
        // Coordinates alternate X and Y from index 37, so Y of point 8 is at 37 + 2 * 8 + 1 = 54,
        // with the value 65535 - 800.
        QCOMPARE(lines[54], QByteArray("64735\r")); // Y of point 8
        // The line is there although the text is empty; without it the texts of chakras 4 to 7
        // would move up by one.
        QCOMPARE(lines[57], QByteArray("\r"));      // empty text of chakra 3

        // Starts from defaults, so the values compared below can only have come from the file.
        SharedState loaded;
        QVERIFY(EvalLaden(image, loaded));
        QCOMPARE(loaded.PersonName, saved.PersonName);
        QCOMPARE(loaded.RecordDate, saved.RecordDate);
        QCOMPARE(loaded.RecordTime, saved.RecordTime);
        QCOMPARE(loaded.AuraColor, saved.AuraColor);
        QCOMPARE(loaded.AuraPoint, saved.AuraPoint);
        QCOMPARE(loaded.ChakraIntensity, saved.ChakraIntensity);
        QCOMPARE(loaded.ChakraText, saved.ChakraText);
    }

    // Numbers too large for their field are no error when loading; the upper bits are dropped.
    // Colours and intensities keep 8 bits, coordinates 16.
    void numbersKeepTheirLowestBits()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("x.bmp"));
        SharedState state = filledState();
        EvalSpeichern(image, state);
        QList<QByteArray> lines = fileBytes(dir.filePath(QStringLiteral("x.dat"))).split('\n');
        // The replacements keep their \r, so joining with line feeds restores the file's layout
        // exactly.
        lines[3] = "256\r";    // red of point 0
        lines[30] = "300\r";   // intensity of chakra 1
        lines[37] = "70000\r"; // X of point 0
        QFile file(dir.filePath(QStringLiteral("x.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n'));
        // Closing writes out the buffered bytes; loading before that could find an incomplete
        // file.
        file.close();
        QVERIFY(EvalLaden(image, state));
        QCOMPARE(state.AuraColor[0].red, 0);
        // 300 - 256 = 44, and for the coordinate below 70000 - 65536 = 4464.
        QCOMPARE(state.ChakraIntensity[1], 44);
        QCOMPARE(state.AuraPoint[0].X, 4464);
    }

    // A missing companion is reported by returning false, not by an Error, and the state passed in
    // keeps its values.
    void missingCompanionChangesNothing()
    {
        QTemporaryDir dir;
        SharedState state = filledState();
        QVERIFY(!EvalLaden(dir.filePath(QStringLiteral("fehlt.bmp")), state));
        QCOMPARE(state.PersonName, filledState().PersonName);
    }

    void shortFileStopsAtTheFirstMissingNumber()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("k.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three text lines and one number. The fifth line, green of point 0, is missing and reads
        // as empty text, which is the '' in the message.
        file.write("Neu\r\n1.1.2027\r\n10:00 Uhr\r\n7\r\n");
        file.close();
        SharedState state = filledState();
        try {
            EvalLaden(dir.filePath(QStringLiteral("k.bmp")), state);
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.message(), QStringLiteral("'' ist kein gültiger Integerwert"));
        }
        // Loading writes straight into the state and does not roll back. After an Error the values
        // before the bad line are new, here the name and red, while green still has its old 255. A
        // caller that needs the old state must load into a separate one.
        QCOMPARE(state.PersonName, QByteArray("Neu"));
        QCOMPARE(state.AuraColor[0].red, 7);
        QCOMPARE(state.AuraColor[0].green, filledState().AuraColor[0].green);
    }
};

// These tests handle text and bytes but no images, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestDataSetFile)
#include "tst_data_set_file.moc"
