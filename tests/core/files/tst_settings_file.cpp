// The settings file data/bild8.bmp, to the byte.
#include "base/error.h"
#include "files/file_errors.h"
#include "files/settings_file.h"
#include "support/read_only_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace velisto;

namespace {

// A data root with a settings file made of the given lines (CR LF each).
struct Root {
    QTemporaryDir dir;
    SharedState state;
    // Laden and Speichern are given only the state, so AppDir must hold the same folder that
    // path() builds on. The data folder has to exist before the first write(), since QFile creates
    // files but no folders.
    Root()
    {
        QDir(dir.path()).mkdir(QStringLiteral("data"));
        state.AppDir = dir.path();
    }
    QString path() const { return settingsFilePath(dir.path()); }
    // Opening with WriteOnly empties an existing file, so a second write() replaces the content.
    // The file is closed when the method returns, before a test loads it. A failing QVERIFY leaves
    // only this helper: the failure is recorded, but the calling test runs on.
    void write(const QByteArray &content)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A file that cannot be opened gives the same empty array as an empty file, so compare the
    // result with content that is not empty.
    QByteArray read() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A complete file: line n (1-based) holds "L<n>" where a text belongs.
QByteArray completeFile(const QByteArray &line9, const QByteArray &setNumber)
{
    QByteArray content = "C:\\Fotos\\anna.jpg\r\n";
    for (int k = 1; k <= 7; ++k)
        content += QByteArray::number(k == 7 ? 16711680 : k * 1000) + "\r\n";
    content += line9 + "\r\n" + setNumber + "\r\n";
    for (int line = 11; line <= 66; ++line)
        content += "L" + QByteArray::number(line) + "\r\n";
    return content;
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void loadsEveryLineAndWritesItBackByteForByte()
    {
        Root root;
        // The spaces at both ends and the bytes 0x81 and 0xFF, which are not valid UTF-8, show up
        // any trimming or text conversion on the way through the state. The space after \xFF also
        // ends the hex escape.
        const QByteArray original = completeFile(" Zeile \x81\xFF neun ", "7");
        root.write(original);
        QVERIFY(Laden(root.state));
        QCOMPARE(root.state.PhotoFileName, QByteArray("C:\\Fotos\\anna.jpg"));
        QCOMPARE(root.state.ChakraColor[1], 1000);
        QCOMPARE(root.state.ChakraColor[7], 0x00FF0000);
        QCOMPARE(root.state.QuestionSetNo, 7);
        QCOMPARE(root.state.QuestionSets[1].Questions[1], QByteArray("L11"));
        QCOMPARE(root.state.QuestionSets[1].Title, QByteArray("L18"));
        QCOMPARE(root.state.QuestionSets[2].Questions[1], QByteArray("L19"));
        QCOMPARE(root.state.QuestionSets[7].Questions[7], QByteArray("L65"));
        QCOMPARE(root.state.QuestionSets[7].Title, QByteArray("L66"));

        // Line 1 is the photo dialog's name: written as it was read here.
        root.state.PhotoDialogFileName = root.state.PhotoFileName;
        Speichern(root.state);
        QCOMPARE(root.read(), original);
    }

    void setNumberLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("setNumber");
        QTest::newRow("7") << QByteArray("7") << 7;
        // 263 is 256 + 7, so the low byte is 7, a valid set.
        QTest::newRow("263 keeps its lowest 8 bits") << QByteArray("263") << 7;
        QTest::newRow("0 becomes 1") << QByteArray("0") << 1;
        QTest::newRow("300 is 44, outside, becomes 1") << QByteArray("300") << 1;
        // The low byte of -1 is 255, which is outside 1 to 7 as well.
        QTest::newRow("negative") << QByteArray("-1") << 1;
    }
    void setNumberLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, setNumber);
        Root root;
        root.write(completeFile("", line));
        QVERIFY(Laden(root.state));
        QCOMPARE(int(root.state.QuestionSetNo), setNumber);
    }

    // A file that ends before its last line was cut short: the load stops
    // there like at a bad number, keeping the values after it as they were
    // instead of taking the missing lines for empty texts.
    void shortFileStopsTheLoadKeepingLaterValues()
    {
        Root root;
        root.state.QuestionSets[3].Title = "alt";
        root.write("\r\n255\r\n2\r\n3\r\n4\r\n5\r\n6\r\n16711680\r\nneun\r\n2\r\n");
        try {
            // When Laden does not throw, QFAIL ends the test; otherwise the checks after the catch
            // would run on a load that went through.
            Laden(root.state);
            QFAIL("no error");
        } catch (const Error &error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("Die Einstellungsdatei %1 ist in Zeile 11 beschädigt: "
                                                               "die Datei endet vor dieser Zeile; eine vollständige "
                                                               "Einstellungsdatei hat 66 Zeilen.")
                                                    .arg(root.path())),
                     qPrintable(error.message()));
        }
        QVERIFY(root.state.SettingsFile.loadFailed);
        QCOMPARE(root.state.ChakraColor[1], 255);
        QCOMPARE(root.state.ChakraColor[7], 16711680);
        QCOMPARE(root.state.QuestionSetNo, 2);
        QCOMPARE(root.state.QuestionSets[3].Title, QByteArray("alt"));
    }

    void badNumberStopsTheLoadKeepingEarlierValues()
    {
        Root root;
        root.state.ChakraColor[3] = 42;
        root.state.SettingsFile.line9 = "vorher";
        root.write("foto\r\n11\r\n22\r\nblau\r\n44\r\n");
        try {
            Laden(root.state);
            QFAIL("no error");
        } catch (const Error &error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("Die Einstellungsdatei %1 ist in Zeile 4 beschädigt: "
                                                               "'blau' ist kein gültiger Integerwert.")
                                                    .arg(root.path())),
                     qPrintable(error.message()));
        }
        QCOMPARE(root.state.PhotoFileName, QByteArray("foto"));
        QCOMPARE(root.state.ChakraColor[2], 22);
        QCOMPARE(root.state.ChakraColor[3], 42);
        QCOMPARE(root.state.SettingsFile.line9, QByteArray("vorher"));
        QCOMPARE(root.state.QuestionSetNo, 1);
    }

    // Loading again restores every value from the file, also when the lines
    // are taken over from the last load because the file still holds them;
    // a file changed since, even to the same size, is read anew.
    void loadingAgainRestoresTheFileAsItIsNow()
    {
        Root root;
        const QByteArray original = completeFile("neun", "2");
        root.write(original);
        QVERIFY(Laden(root.state));
        // These three changes are made in memory only. The file is untouched, so the second load
        // must undo them even if it does not parse the lines again.
        root.state.QuestionSets[1].Title = "im Speicher geändert";
        root.state.ChakraColor[1] = 7;
        root.state.QuestionSetNo = 5;
        QVERIFY(Laden(root.state));
        QCOMPARE(root.state.QuestionSets[1].Title, QByteArray("L18"));
        QCOMPARE(root.state.ChakraColor[1], 1000);
        QCOMPARE(root.state.QuestionSetNo, 2);

        // "X18" is as long as "L18", so the file size alone cannot reveal the change. The copy is
        // needed because replace() changes the array it is called on.
        root.write(QByteArray(original).replace("L18", "X18"));
        QVERIFY(Laden(root.state));
        QCOMPARE(root.state.QuestionSets[1].Title, QByteArray("X18"));
        root.state.QuestionSets[1].Title = "gespeichert";
        Speichern(root.state);
        // The save changed the file after the last load. Loading must now give the saved title,
        // neither this one nor the "X18" read before.
        root.state.QuestionSets[1].Title = "nicht gespeichert";
        QVERIFY(Laden(root.state));
        QCOMPARE(root.state.QuestionSets[1].Title, QByteArray("gespeichert"));
    }

    // A message about the settings file names it once: not again before a
    // cause that names it already.
    void namedUnlessInCause_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("named");
        QTest::newRow("cause names the file")
            << QStringLiteral("Dateizugriff verweigert: /d/data/bild8.bmp") << QString();
        QTest::newRow("folder message names it")
            << QStringLiteral("Der Ordner /d/data für /d/data/bild8.bmp existiert nicht.") << QString();
        QTest::newRow("cause without the file")
            << QStringLiteral("Der Datenträger ist voll.") << QStringLiteral(" in /d/data/bild8.bmp");
        // The longer path contains the settings path as its beginning, and that already counts as
        // naming it.
        QTest::newRow("another file") << QStringLiteral("Dateizugriff verweigert: /d/data/bild8.bmp.beschaedigt-1")
                                      << QString();
    }
    void namedUnlessInCause()
    {
        QFETCH(QString, cause);
        QFETCH(QString, named);
        // The qualification is needed: inside the class the plain name finds this slot, which
        // takes no arguments.
        QCOMPARE(velisto::namedUnlessInCause(QStringLiteral(" in "), QStringLiteral("/d/data/bild8.bmp"), cause),
                 named);
    }

    void unreadableFileIsNamedOnce()
    {
        if (::geteuid() == 0)
            QSKIP("root reads any file");
        Root root;
        root.write(completeFile("neun", "2"));
        QVERIFY(QFile::setPermissions(root.path(), QFileDevice::WriteOwner));
        try {
            Laden(root.state);
            QFAIL("no error");
        } catch (const Error &error) {
            QVERIFY2(
                error.message().startsWith(
                    QStringLiteral("Die Einstellungsdatei kann nicht gelesen werden. Dateizugriff verweigert: %1.\n")
                        .arg(root.path())),
                qPrintable(error.message()));
            // The startsWith check above would miss a second mention later in the message.
            QCOMPARE(error.message().count(root.path()), 1);
        }
    }

    void missingFileChangesNothingButTheSetNumber()
    {
        Root root;
        root.state.ChakraColor[1] = 99;
        // A missing file is reported by the return value false, not by an Error.
        QVERIFY(!Laden(root.state));
        QCOMPARE(root.state.ChakraColor[1], 99);
        QCOMPARE(root.state.QuestionSetNo, 1);
    }

    void savesSixtySixLinesFromTheState()
    {
        Root root;
        root.state.ChakraColor[1] = 255;
        root.state.ChakraColor[7] = -1;
        root.state.QuestionSetNo = 3;
        root.state.QuestionSets[1].Questions[1] = "Wie geht es Ihnen?";
        // The line break must become a single space. Written as it is, it would split the title
        // and give the file a 67th line.
        root.state.QuestionSets[7].Title = "Eigene\r\nFragen";
        Speichern(root.state);
        // Splitting at LF leaves the CR on each piece, so the comparisons below check the line
        // ends too.
        const QList<QByteArray> lines = root.read().split('\n');
        QCOMPARE(lines.size(), 67); // 66 lines, each ended by CR LF
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(lines[0], QByteArray("\r")); // photo dialog never opened
        QCOMPARE(lines[1], QByteArray("255\r"));
        QCOMPARE(lines[7], QByteArray("-1\r"));
        QCOMPARE(lines[9], QByteArray("3\r"));
        QCOMPARE(lines[10], QByteArray("Wie geht es Ihnen?\r"));
        QCOMPARE(lines[65], QByteArray("Eigene Fragen\r"));

        SharedState reread;
        reread.AppDir = root.dir.path();
        QVERIFY(Laden(reread));
        // Comparing all the colours also covers the -1, which must come back with its sign.
        QCOMPARE(reread.ChakraColor, root.state.ChakraColor);
    }

    void failedSaveLeavesOldFileWhole()
    {
        Root root;
        const QByteArray original = completeFile("neun", "2");
        root.write(original);
        // The old file has to be in place before the folder is locked. Being declared after root,
        // this guard is destroyed first, before the temporary directory is removed.
        ReadOnlyFolder readOnly(root.dir.filePath(QStringLiteral("data")));
        if (!readOnly.active())
            QSKIP("cannot make a folder read-only here");
        QVERIFY_THROWS_EXCEPTION(Error, Speichern(root.state));
        QCOMPARE(root.read(), original);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
