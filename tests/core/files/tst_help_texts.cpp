// Help and explanation texts of the data folder.
#include "base/error.h"
#include "files/explanation_texts.h"
#include "files/help_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace velisto;

namespace {

// The file is opened without the Text flag, so the \r\n in the test data reaches the disk
// unchanged on every platform. WriteOnly also empties a file that is already there.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives a null array, which compares equal to an empty one. Where the
// difference matters, the caller must check separately that the file exists.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test calls each _data slot first to fill the rows, then runs the slot of the same name once
// per row, with init() before each run.
class TestHelpTexts : public QObject {
    Q_OBJECT
private:
    // Shared by all tests, so what one run writes would be seen by the next if init() did not
    // clear it.
    QTemporaryDir m_root;
    QString dataFile(const QString &name) const { return m_root.path() + QStringLiteral("/data/") + name; }

private slots:
    void init()
    {
        QVERIFY(m_root.isValid());
        // This deletes the root folder itself too, not just its content; mkpath then makes both
        // levels again.
        QDir(m_root.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_root.path() + QStringLiteral("/data")));
    }

    void numbersWithoutFileGiveOnlyTheBlankLine_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("8") << 8;
        QTest::newRow("missing 3") << 3;
    }
    void numbersWithoutFileGiveOnlyTheBlankLine()
    {
        QFETCH(int, number);
        // Files that a wrong number could be mistaken for.
        writeBytes(dataFile(QStringLiteral("Hilfe0.txt")), "zero\r\n");
        writeBytes(dataFile(QStringLiteral("Hilfe8.txt")), "eight\r\n");
        writeBytes(dataFile(QStringLiteral("Hilfe.txt")), "none\r\n");
        // No file gives one line holding a single blank, neither an empty list nor an empty
        // string.
        QCOMPARE(helpTextLines(m_root.path(), number), QStringList{QStringLiteral(" ")});
    }

    void fileLinesFollowTheBlankLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("three lines") << QByteArray("Erste\r\nZweite\r\nDritte\r\n")
                                     << QStringList{" ", "Erste", "Zweite", "Dritte"};
        QTest::newRow("last line unended") << QByteArray("a\r\nb") << QStringList{" ", "a", "b"};
        // An empty file differs from a missing one: an empty line follows the blank line.
        QTest::newRow("empty file") << QByteArray() << QStringList{" ", ""};
        // Three line ends give three lines: the last \r\n closes the third and starts no fourth.
        QTest::newRow("empty lines kept") << QByteArray("\r\nx\r\n\r\n") << QStringList{" ", "", "x", ""};
        // F6 is ö, DF is ß and 80 is €. The literal is split because the e would otherwise be read
        // as a further hex digit of \xDF.
        QTest::newRow("Windows-1252") << QByteArray("Gr\xF6\xDF"
                                                    "e \x80\r\n")
                                      << QStringList{" ", "Größe €"};
    }
    void fileLinesFollowTheBlankLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        for (int n = 1; n <= kHelpTextCount; ++n) {
            // At n = 1 no other help file exists yet, so reading under a shifted number would give
            // only the blank line.
            writeBytes(dataFile(QStringLiteral("Hilfe%1.txt").arg(n)), content);
            QCOMPARE(helpTextLines(m_root.path(), n), lines);
        }
    }

    void missingExplanationIsNotRead()
    {
        QVERIFY(!readExplanationText(m_root.path(), 2).has_value());
        // The file exists here, so the refusal must come from the number 0 and not from a missing
        // file.
        writeBytes(dataFile(QStringLiteral("Erlauter0.txt")), "x\r\n");
        QVERIFY(!readExplanationText(m_root.path(), 0).has_value());
        QVERIFY(!writeExplanationText(m_root.path(), 0, {QStringLiteral("neu")}));
        QCOMPARE(readBytes(dataFile(QStringLiteral("Erlauter0.txt"))), QByteArray("x\r\n"));
    }

    // An explanation is written into the file it is read from: made when
    // the set has none and the lines hold text, but never for a set without
    // a file whose box is empty, nor for a number that names no set.
    void explanationIsWrittenWhereItIsRead_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("existing"); // null: no file
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("content"); // null: no file afterwards
        QTest::newRow("replaced") << 7 << QByteArray("alt\r\n") << QStringList{"neu"} << true << QByteArray("neu\r\n");
        // An existing file is emptied but kept, and this counts as written. QByteArray("") is
        // empty but not null, so the file is still expected afterwards.
        QTest::newRow("emptied") << 7 << QByteArray("alt\r\n") << QStringList() << true << QByteArray("");
        QTest::newRow("made for a set without a file") << 2 << QByteArray() << QStringList{"Neu für €", "", "Ende"}
                                                       << true << QByteArray("Neu f\xFCr \x80\r\n\r\nEnde\r\n");
        QTest::newRow("made for set 1") << 1 << QByteArray() << QStringList{"x"} << true << QByteArray("x\r\n");
        QTest::newRow("empty box, no file") << 2 << QByteArray() << QStringList() << false << QByteArray();
        // Spaces and tabs do not count as text, so these three lines make no file either.
        QTest::newRow("only blanks and line breaks, no file")
            << 2 << QByteArray() << QStringList{"", " \t ", ""} << false << QByteArray();
        QTest::newRow("no set 0") << 0 << QByteArray() << QStringList{"neu"} << false << QByteArray();
        QTest::newRow("no set 8") << 8 << QByteArray() << QStringList{"neu"} << false << QByteArray();
    }
    void explanationIsWrittenWhereItIsRead()
    {
        QFETCH(int, number);
        QFETCH(QByteArray, existing);
        QFETCH(QStringList, lines);
        QFETCH(bool, written);
        QFETCH(QByteArray, content);
        const QString path = dataFile(QStringLiteral("Erlauter%1.txt").arg(number));
        if (!existing.isNull())
            writeBytes(path, existing);
        QCOMPARE(writeExplanationText(m_root.path(), number, lines), written);
        // The comparison of bytes below cannot tell a missing file from an empty one, so existence
        // is checked first.
        QCOMPARE(QFile::exists(path), !content.isNull());
        QCOMPARE(readBytes(path), content);
        // For the emptied file this expects an empty list, whereas an empty help file gives one
        // empty line.
        if (written)
            QCOMPARE(readExplanationText(m_root.path(), number).value(), lines);
        // Hidden files are listed too, so a temporary file left by the write would make this fail.
        QCOMPARE(QDir(m_root.path() + QStringLiteral("/data")).entryList(QDir::Files | QDir::Hidden),
                 content.isNull() ? QStringList() : QStringList{QFileInfo(path).fileName()});
    }

    // A new explanation that cannot be written throws the cause, naming the file.
    void explanationThatCannotBeMadeNamesTheCause()
    {
        // Undoes the folder made by init(), so the write has nowhere to put its file.
        QVERIFY(QDir(m_root.path() + QStringLiteral("/data")).removeRecursively());
        try {
            writeExplanationText(m_root.path(), 3, {QStringLiteral("neu")});
            QFAIL("no error");
        } catch (const Error &error) {
            // Both %1 marks are replaced by the one arg() call.
            QCOMPARE(
                error.message(),
                QStringLiteral("Der Ordner %1/data für %1/data/Erlauter3.txt existiert nicht.").arg(m_root.path()));
        }
    }

    void explanationIsReadAndReplaced()
    {
        const QString path = dataFile(QStringLiteral("Erlauter7.txt"));
        writeBytes(path, "alt\r\n\xE4lter\r\n");
        // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(readExplanationText(m_root.path(), 7).value(), (QStringList{"alt", "älter"}));
        // The null QString in the middle must come out as an empty line, seen below as two \r\n in
        // a row.
        QVERIFY(
            writeExplanationText(m_root.path(), 7, {QStringLiteral("Neu für €"), QString(), QStringLiteral("Ende")}));
        QCOMPARE(readBytes(path), QByteArray("Neu f\xFCr \x80\r\n\r\nEnde\r\n"));
    }

    void helpPicturesAreBild12To22()
    {
        QCOMPARE(helpPicturePath(QStringLiteral("/r"), 0), QStringLiteral("/r/data/bild12.bmp"));
        // Index 0 is picture 12, so ending at 22 also fixes kHelpPictureCount at 11 if the numbers
        // run on without gaps.
        QCOMPARE(helpPicturePath(QStringLiteral("/r"), kHelpPictureCount - 1), QStringLiteral("/r/data/bild22.bmp"));
    }
};

QTEST_GUILESS_MAIN(TestHelpTexts)
#include "tst_help_texts.moc"
