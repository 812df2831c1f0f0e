// The tests' picture comparison: equal pictures pass, and a difference names
// the first differing pixel with both colours (or the sizes, or the formats)
// and leaves both pictures as PNG files in the working folder.
#include "support/picture_compare.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Every pixel a colour of its own.
QImage gradient(int width, int height, QImage::Format format = QImage::Format_RGB888)
{
    QImage picture(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 8, 100 + x + y));
    return picture;
}

QImage withPixel(QImage picture, int x, int y, QRgb colour)
{
    picture.setPixel(x, y, colour);
    return picture;
}

// An RGB32 picture whose unused alpha bytes are 0 instead of 0xFF.
QImage withoutAlphaBytes(const QImage &picture)
{
    QImage copy = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < copy.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x)
            row[x] &= 0x00FFFFFFu;
    }
    return copy;
}

} // namespace

class TestPictureCompare : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previousFolder;

    QStringList savedFiles() const { return QDir(m_folder->path()).entryList(QDir::Files, QDir::Name); }

private slots:
    // Each test runs in a folder of its own, where the comparison saves.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder->path()));
    }
    void cleanup()
    {
        QDir::setCurrent(m_previousFolder);
        m_folder.reset();
    }

    void equalPicturesPass_data()
    {
        QTest::addColumn<QImage>("actual");
        QTest::addColumn<QImage>("expected");
        QTest::newRow("a copy") << gradient(9, 7) << gradient(9, 7).copy();
        QTest::newRow("RGB32 whatever its alpha bytes")
            << withoutAlphaBytes(gradient(9, 7)) << gradient(9, 7, QImage::Format_RGB32);
        QTest::newRow("two null pictures") << QImage() << QImage();
    }
    void equalPicturesPass()
    {
        QFETCH(QImage, actual);
        QFETCH(QImage, expected);
        QCOMPARE(pictureDifference(actual, expected), QString());
        COMPARE_PICTURES(actual, expected);
        QCOMPARE(savedFiles(), QStringList());
    }

    // The message of each kind of difference, by the lines it must hold.
    void differenceIsNamed_data()
    {
        QTest::addColumn<QImage>("actual");
        QTest::addColumn<QImage>("expected");
        QTest::addColumn<QStringList>("lines");
        const QImage picture = gradient(9, 7);
        QTest::newRow("one pixel")
            << withPixel(picture, 5, 3, qRgb(1, 2, 3)) << picture
            << QStringList{"Compared pictures differ at pixel (5, 3), the first of 1 of 63 pixels.",
                           "   Actual   (fast): #FF010203", "   Expected (reference): #FF1E186C"};
        QTest::newRow("the first of two in reading order")
            << withPixel(withPixel(picture, 2, 4, qRgb(1, 2, 3)), 7, 1, qRgb(255, 255, 255)) << picture
            << QStringList{"Compared pictures differ at pixel (7, 1), the first of 2 of 63 pixels.",
                           "   Actual   (fast): #FFFFFFFF", "   Expected (reference): #FF2A086C"};
        QTest::newRow("size") << gradient(9, 7) << gradient(9, 8)
                              << QStringList{"Compared pictures differ in size.", "   Actual   (fast): 9x7",
                                             "   Expected (reference): 9x8"};
        QTest::newRow("a null picture") << QImage() << picture
                                        << QStringList{"Compared pictures differ in size.",
                                                       "   Actual   (fast): null picture",
                                                       "   Expected (reference): 9x7"};
        QTest::newRow("format alone") << picture.convertToFormat(QImage::Format_RGB32) << picture
                                      << QStringList{"Compared pictures differ in format; their pixels are the same.",
                                                     "   Actual   (fast): Format_RGB32",
                                                     "   Expected (reference): Format_RGB888"};
        QTest::newRow("format and a pixel")
            << withPixel(picture.convertToFormat(QImage::Format_RGB32), 0, 6, qRgb(1, 2, 3)) << picture
            << QStringList{"Compared pictures differ at pixel (0, 6), the first of 1 of 63 pixels, and in format.",
                           "   Actual   (fast): #FF010203, Format_RGB32",
                           "   Expected (reference): #FF00306A, Format_RGB888"};
    }
    void differenceIsNamed()
    {
        QFETCH(QImage, actual);
        QFETCH(QImage, expected);
        QFETCH(QStringList, lines);
        QCOMPARE(pictureDifference(actual, expected, QStringLiteral("fast"), QStringLiteral("reference")),
                 lines.join(QLatin1Char('\n')));
    }

    // Both pictures are saved as PNG under the program's, the function's and
    // the row's names (and the case's, when one is given), and the message
    // says where.
    void differenceSavesBothPictures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("stem");
        QTest::newRow("plain") << QString() << "tst_picture_compare_differenceSavesBothPictures_plain";
        QTest::newRow("with a case") << "chakra 3: Ärger"
                                     << "tst_picture_compare_differenceSavesBothPictures_with_a_case_chakra_3___rger";
    }
    void differenceSavesBothPictures()
    {
        QFETCH(QString, what);
        QFETCH(QString, stem);
        const QImage expected = gradient(9, 7);
        const QImage actual = withPixel(expected, 5, 3, qRgb(1, 2, 3));
        const QString failure = comparePictures(actual, expected, QStringLiteral("fast"), QStringLiteral("reference"),
                                                what);

        QCOMPARE(savedFiles(), (QStringList{stem + "_actual.png", stem + "_expected.png"}));
        const QString actualPath = QDir::current().absoluteFilePath(stem + "_actual.png");
        const QString expectedPath = QDir::current().absoluteFilePath(stem + "_expected.png");
        QString message = pictureDifference(actual, expected, QStringLiteral("fast"), QStringLiteral("reference"))
                          + "\n   Actual saved as " + actualPath + "\n   Expected saved as " + expectedPath;
        if (!what.isEmpty())
            message.prepend(what + ": ");
        QCOMPARE(failure, message);
        COMPARE_PICTURES(QImage(actualPath).convertToFormat(QImage::Format_RGB888), actual);
        COMPARE_PICTURES(QImage(expectedPath).convertToFormat(QImage::Format_RGB888), expected);
    }

    // A null picture has nothing to save; the other one is saved.
    void nullPictureIsNotSaved()
    {
        const QString failure = comparePictures(QImage(), gradient(9, 7), QStringLiteral("a"), QStringLiteral("b"));
        const QString stem = QStringLiteral("tst_picture_compare_nullPictureIsNotSaved");
        QCOMPARE(savedFiles(), QStringList{stem + "_expected.png"});
        QVERIFY2(failure.endsWith("\n   Actual null, not saved\n   Expected saved as "
                                  + QDir::current().absoluteFilePath(stem + "_expected.png")),
                 qPrintable(failure));
    }

    // The check fails the test through Qt Test, so a failure expected here
    // passes, and a check that did not fail would be reported as one.
    void differenceFailsTheTest()
    {
        const QImage expected = gradient(9, 7);
        QEXPECT_FAIL("", "the pictures differ in one pixel", Abort);
        COMPARE_PICTURES(withPixel(expected, 5, 3, qRgb(1, 2, 3)), expected);
    }
};

QTEST_GUILESS_MAIN(TestPictureCompare)
#include "tst_picture_compare.moc"
