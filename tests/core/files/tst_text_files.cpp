// Text-file basics: the Windows-1252 codec, line splitting, integer lines and
// the write that never destroys the old file.
#include "base/error.h"
#include "base/windows1252.h"
#include "files/text_file.h"
#include "support/read_only_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velisto;

// The tests call the free functions of velisto directly and check files through raw bytes, so that
// reading and writing are not only tested against each other. Three test slots bear the name of
// the function they test and hide it inside the class, which is why those calls are written with
// velisto:: in front.
class TestTextFiles : public QObject {
    Q_OBJECT
private slots:
    void codecKeepsEveryByte()
    {
        // All 256 values, including those to which Windows-1252 assigns no character. Each must
        // become exactly one character and come back as the same byte, or loading and saving a
        // file would change it.
        QByteArray all;
        for (int byte = 0; byte < 256; ++byte)
            all.append(static_cast<char>(byte));
        const QString text = fromWindows1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(toWindows1252(text), all);
        QCOMPARE(fromWindows1252("\x80\xE4\x9F"), QStringLiteral("€äŸ"));
        // The literal is split because a hex escape takes in every hex digit that follows: the e
        // after \xDF would otherwise be read as part of the number.
        QCOMPARE(toWindows1252(QStringLiteral("Größe €")), QByteArray("Gr\xF6\xDF"
                                                                      "e \x80"));
        QVERIFY(fitsWindows1252(QStringLiteral("Größe €")));
        QVERIFY(!fitsWindows1252(QStringLiteral("Ж")));
    }

    // What is typed or pasted into a box of several lines loses exactly the
    // characters Windows-1252 cannot hold; its line breaks stay.
    void dropNonWindows1252_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("all fit") << QStringLiteral("Größe € „Ÿ“\t") << QStringLiteral("Größe € „Ÿ“\t");
        // Ł, ź and ł have no place in Windows-1252 and go, while ó stays; nothing is put in place
        // of a dropped letter, so Łódź becomes ód.
        QTest::newRow("l with stroke") << QStringLiteral("Kraków, Łódź, ł") << QStringLiteral("Kraków, ód, ");
        QTest::newRow("Cyrillic only") << QStringLiteral("Жизнь") << QString();
        // The emoji takes two QChars, and both halves must go, since a single half left behind
        // would be no valid text.
        QTest::newRow("emoji, a surrogate pair") << QStringLiteral("a😀b") << QStringLiteral("ab");
        QTest::newRow("line breaks stay")
            << QStringLiteral("eins\u2028zwei\u2029drei\nvier\r") << QStringLiteral("eins\u2028zwei\u2029drei\nvier\r");
        // The bytes 0x81 and 0x9D have no assigned character; the codec gives them the control
        // characters of the same number, which therefore fit.
        QTest::newRow("unassigned bytes' characters stay")
            << QStringLiteral("\u0081\u009D") << QStringLiteral("\u0081\u009D");
    }
    void dropNonWindows1252()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(velisto::dropNonWindows1252(typed), kept);
        // U+2028 and U+2029 are kept as line breaks although the code page lacks them, so they are
        // taken out before the rest is checked. The copy is needed because remove() changes the
        // string in place.
        QVERIFY(fitsWindows1252(QString(kept).remove(QChar::LineSeparator).remove(QChar::ParagraphSeparator)));
    }

    void parseInteger_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("zero") << QByteArray("0") << 0 << true;
        QTest::newRow("blue") << QByteArray("16711680") << 16711680 << true;
        QTest::newRow("negative") << QByteArray("-5") << -5 << true;
        QTest::newRow("plus") << QByteArray("+7") << 7 << true;
        QTest::newRow("int max") << QByteArray("2147483647") << 2147483647 << true;
        // 2147483648 without its sign is too large for an int, so the number is written as long
        // long and then converted to the int the column expects.
        QTest::newRow("int min") << QByteArray("-2147483648") << int(-2147483648LL) << true;
        // One more than the largest int: an error, not a wrapped or clipped value.
        QTest::newRow("overflow") << QByteArray("2147483648") << 0 << false;
        QTest::newRow("empty") << QByteArray() << 0 << false;
        QTest::newRow("sign only") << QByteArray("-") << 0 << false;
        QTest::newRow("letters") << QByteArray("rot") << 0 << false;
        QTest::newRow("trailing blank") << QByteArray("12 ") << 0 << false;
    }
    void parseInteger()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, value);
        QFETCH(bool, valid);
        try {
            // For an invalid line the call throws before any comparison, so the 0 in those rows is
            // never looked at. A line accepted by mistake fails here or at the check of valid
            // below.
            QCOMPARE(velisto::parseInteger(line), value);
            QVERIFY(valid);
        } catch (const Error &error) {
            QVERIFY(!valid);
            QCOMPARE(error.message(),
                     QStringLiteral("'%1' ist kein gültiger Integerwert").arg(QString::fromLatin1(line)));
        }
    }

    void readsLinesWithAnyLineEnd()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Mixes the line ends on purpose: CR LF, an empty line, a lone LF, a lone CR and a last
        // line without an end. CR LF must count as one end, or more empty lines would appear.
        file.write("eins\r\n\r\nzwei\ndrei\rvier");
        file.close();
        bool lastLineEnded = true;
        // The parentheses keep the commas of the list from being taken as separators of macro
        // arguments.
        QCOMPARE(readTextLines(path, &lastLineEnded), (QList<QByteArray>{"eins", "", "zwei", "drei", "vier"}));
        QVERIFY(!lastLineEnded);
    }

    // Whether the file's last line has its line end: a file cut inside a line has not.
    void tellsWhetherTheLastLineEnded_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("ended");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << 2 << true;
        QTest::newRow("cut inside the last line") << QByteArray("a\r\nb") << 2 << false;
        // A lone CR is a line end in itself, so this cut cannot be told from a finished line.
        QTest::newRow("cut between CR and LF") << QByteArray("a\r\nb\r") << 2 << true;
        QTest::newRow("LF") << QByteArray("a\n") << 1 << true;
        // No line is left unfinished, so an empty file counts as ended even though it has no
        // lines.
        QTest::newRow("empty file") << QByteArray() << 0 << true;
        QTest::newRow("one empty line") << QByteArray("\r\n") << 1 << true;
    }
    void tellsWhetherTheLastLineEnded()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, lineCount);
        QFETCH(bool, ended);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Starts as the opposite of the expected value, so a call that never sets it fails.
        bool lastLineEnded = !ended;
        QCOMPARE(readTextLines(path, &lastLineEnded).size(), lineCount);
        QCOMPARE(lastLineEnded, ended);
    }

    void writesCrLfAndKeepsOneValuePerLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        // The CR LF and the LF inside the third value each become one blank, so three values stay
        // three lines.
        writeTextLines(path, {"a", "", "zwei\r\nZeilen\nhier"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("a\r\n\r\nzwei Zeilen hier\r\n"));
    }

    // Only the exact bytes writeTextLines writes count as holding the lines.
    void fileHoldsTextLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<bool>("holds");
        // 3 << 20 is 3145728 bytes, a line long enough to carry the comparison far past the start
        // of the file.
        const QByteArray longLine(3 << 20, 'z');
        QTest::newRow("same") << QByteArray("a\r\n\r\nzwei\r\n") << QList<QByteArray>{"a", "", "zwei"} << true;
        QTest::newRow("megabyte line") << longLine + "\r\nb\r\n" << QList<QByteArray>{longLine, "b"} << true;
        // Replaces the byte at offset 2 << 20 = 2097152 by another one. The length stays the same,
        // so only comparing the content can find it.
        QTest::newRow("one byte differs deep inside") << QByteArray(longLine).replace(2 << 20, 1, "y") + "\r\nb\r\n"
                                                      << QList<QByteArray>{longLine, "b"} << false;
        QTest::newRow("LF line ends") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"} << false;
        QTest::newRow("last line end missing") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"} << false;
        QTest::newRow("one line more") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a"} << false;
        // writeTextLines would write this value as "a b", just what the file contains, yet the
        // answer is false: the value itself, with its line break, is not in the file.
        QTest::newRow("line break inside a value") << QByteArray("a b\r\n") << QList<QByteArray>{"a\nb"} << false;
        QTest::newRow("empty file, no lines") << QByteArray() << QList<QByteArray>{} << true;
    }
    void fileHoldsTextLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(bool, holds);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(velisto::fileHoldsTextLines(path, lines), holds);
        // A missing file holds no lines, not even an empty list, unlike the empty file in the last
        // row. Neither this nor the folder below may throw.
        QVERIFY(!velisto::fileHoldsTextLines(dir.filePath(QStringLiteral("fehlt.txt")), lines));
        QVERIFY(!velisto::fileHoldsTextLines(dir.path(), lines));
    }

    void failedWriteLeavesOldFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        writeTextLines(path, {"alt"});
        // Locked only after the old content is written; from here on no file can be created or
        // replaced in the folder.
        ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.active())
            QSKIP("cannot make a folder read-only here");
        QVERIFY_THROWS_EXCEPTION(Error, writeTextLines(path, {"neu"}));
        QCOMPARE(readTextLines(path), QList<QByteArray>{"alt"});
    }

    void missingFileGivesGermanError()
    {
        try {
            // The folder is missing too, so the message has to name the folder and not just the
            // file.
            readTextLines(QStringLiteral("/nonexistent/folder/x.txt"));
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Der Ordner /nonexistent/folder für /nonexistent/folder/x.txt existiert nicht."));
        }
    }
};

QTEST_GUILESS_MAIN(TestTextFiles)
#include "tst_text_files.moc"
