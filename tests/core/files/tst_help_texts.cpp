// Help and explanation texts of the data folder.
#include "files/explanation_texts.h"
#include "files/help_texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velisto;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHelpTexts : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_root;
    QString dataFile(const QString &name) const { return m_root.path() + QStringLiteral("/data/") + name; }

private slots:
    void init()
    {
        QVERIFY(m_root.isValid());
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
        QCOMPARE(helpTextLines(m_root.path(), number), QStringList{QStringLiteral(" ")});
    }

    void fileLinesFollowTheBlankLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("three lines") << QByteArray("Erste\r\nZweite\r\nDritte\r\n")
                                     << QStringList{" ", "Erste", "Zweite", "Dritte"};
        QTest::newRow("last line unended") << QByteArray("a\r\nb") << QStringList{" ", "a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{" ", ""};
        QTest::newRow("empty lines kept") << QByteArray("\r\nx\r\n\r\n") << QStringList{" ", "", "x", ""};
        QTest::newRow("Windows-1252") << QByteArray("Gr\xF6\xDF"
                                                    "e \x80\r\n")
                                      << QStringList{" ", "Größe €"};
    }
    void fileLinesFollowTheBlankLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        for (int n = 1; n <= kHelpTextCount; ++n) {
            writeBytes(dataFile(QStringLiteral("Hilfe%1.txt").arg(n)), content);
            QCOMPARE(helpTextLines(m_root.path(), n), lines);
        }
    }

    void missingExplanationIsNeitherReadNorCreated()
    {
        QVERIFY(!readExplanationText(m_root.path(), 2).has_value());
        QVERIFY(!writeExplanationText(m_root.path(), 2, {QStringLiteral("neu")}));
        QVERIFY(!QFile::exists(dataFile(QStringLiteral("Erlauter2.txt"))));
        writeBytes(dataFile(QStringLiteral("Erlauter0.txt")), "x\r\n");
        QVERIFY(!readExplanationText(m_root.path(), 0).has_value());
        QVERIFY(!writeExplanationText(m_root.path(), 0, {QStringLiteral("neu")}));
        QCOMPARE(readBytes(dataFile(QStringLiteral("Erlauter0.txt"))), QByteArray("x\r\n"));
    }

    void explanationIsReadAndReplaced()
    {
        const QString path = dataFile(QStringLiteral("Erlauter7.txt"));
        writeBytes(path, "alt\r\n\xE4lter\r\n");
        QCOMPARE(readExplanationText(m_root.path(), 7).value(), (QStringList{"alt", "älter"}));
        QVERIFY(
            writeExplanationText(m_root.path(), 7, {QStringLiteral("Neu für €"), QString(), QStringLiteral("Ende")}));
        QCOMPARE(readBytes(path), QByteArray("Neu f\xFCr \x80\r\n\r\nEnde\r\n"));
    }

    void helpPicturesAreBild12To22()
    {
        QCOMPARE(helpPicturePath(QStringLiteral("/r"), 0), QStringLiteral("/r/data/bild12.bmp"));
        QCOMPARE(helpPicturePath(QStringLiteral("/r"), kHelpPictureCount - 1), QStringLiteral("/r/data/bild22.bmp"));
    }
};

QTEST_GUILESS_MAIN(TestHelpTexts)
#include "tst_help_texts.moc"
