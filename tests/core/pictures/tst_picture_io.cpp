// Picture loading and saving: BMP through Qt, JPEG through libjpeg, always
// 24-bit RGB in memory, clear German errors for files that cannot be read.
#include "base/error.h"
#include "pictures/picture_io.h"
#include "pictures/picture_loading.h"
#include "support/bmp_header.h"
#include "support/picture_compare.h"
#include "support/test_data.h"
#include "test_paths.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

extern "C" {
#include <cstdio>
#include <jpeglib.h>
}

using namespace velisto;

namespace {

QImage gradient(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) % 256));
    return picture;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray encodeWithQt(const QImage &picture, bool progressive)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return data;
}

// A CMYK JPEG as Adobe software writes it (inverted values), with one colour.
QByteArray encodeCmyk(int width, int height, const std::array<JSAMPLE, 4> &inverted)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(width * 4);
    for (int x = 0; x < width; ++x)
        std::copy(inverted.begin(), inverted.end(), row.begin() + x * 4);
    while (info.next_scanline < info.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray data(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return data;
}

// The whole file decoded at once from memory by libjpeg, to RGB888 and
// without the EXIF orientation: the picture the decoder gave before it
// read files a slice at a time.
QImage decodedWhole(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    QImage picture(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

// The JPEG with an APP1 marker after its start that holds an EXIF
// directory with the orientation (big-endian TIFF, one entry).
QByteArray withExifOrientation(QByteArray jpeg, int orientation)
{
    QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0", 25);
    exif += char(orientation);
    exif += QByteArray(6, '\0'); // the value's padding and no next directory
    QByteArray marker("\xFF\xE1", 2);
    marker += char((exif.size() + 2) >> 8);
    marker += char((exif.size() + 2) & 0xFF);
    return jpeg.insert(2, marker + exif);
}

// The JPEG with two APP2 markers of 64 KB after its start, which libjpeg
// skips without reading: the skips reach past the slices it is fed. Their
// content is end markers, so a skip that lands wrong ends the picture.
QByteArray withLargeSkippedMarkers(QByteArray jpeg)
{
    QByteArray endMarkers;
    while (endMarkers.size() < 0xFFFF - 2)
        endMarkers += QByteArray("\xFF\xD9", 2);
    const QByteArray marker = QByteArray("\xFF\xE2\xFF\xFF", 4) + endMarkers.left(0xFFFF - 2);
    return jpeg.insert(2, marker + marker);
}

// A picture whose bytes all differ from their neighbours, so its JPEG is
// larger than one slice of the decoder.
QImage noisy(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    quint32 noise = 12345;
    for (int y = 0; y < height; ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < width * 3; ++x) {
            noise = noise * 1664525u + 1013904223u;
            row[x] = uchar(noise >> 24);
        }
    }
    return picture;
}

// A bottom-up BMP file as Qt writes it, turned into a top-down one: the
// height negative, the rows in the opposite order.
QByteArray topDownBmp(const QByteArray &bottomUp)
{
    const auto read32 = [&bottomUp](int at) {
        return qint32(quint32(uchar(bottomUp[at])) | quint32(uchar(bottomUp[at + 1])) << 8
                      | quint32(uchar(bottomUp[at + 2])) << 16 | quint32(uchar(bottomUp[at + 3])) << 24);
    };
    const int offset = read32(10);
    const int width = read32(18);
    const int height = read32(22);
    const int bitsPerPixel = uchar(bottomUp[28]);
    const int rowBytes = (width * bitsPerPixel / 8 + 3) / 4 * 4;
    QByteArray topDown = bottomUp.left(offset);
    for (int row = height - 1; row >= 0; --row)
        topDown += bottomUp.mid(offset + row * rowBytes, rowBytes);
    const quint32 negative = quint32(-height);
    for (int i = 0; i < 4; ++i)
        topDown[22 + i] = char(negative >> (8 * i));
    return topDown;
}

int maxDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// A file of the photographs and JPEG variants kept beside the checkout.
QString errorOf(const QString &path)
{
    try {
        loadPicture(path);
    } catch (const Error &error) {
        return error.message();
    }
    return QString();
}

} // namespace

class TestPictureIo : public QObject {
    Q_OBJECT
private slots:
    void bmpKinds_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("topDown");
        QTest::newRow("24 bit") << int(QImage::Format_RGB888) << false;
        QTest::newRow("32 bit") << int(QImage::Format_RGB32) << false;
        QTest::newRow("8 bit palette") << int(QImage::Format_Indexed8) << false;
        QTest::newRow("1 bit") << int(QImage::Format_Mono) << false;
        QTest::newRow("24 bit top down") << int(QImage::Format_RGB888) << true;
        QTest::newRow("32 bit top down") << int(QImage::Format_RGB32) << true;
        QTest::newRow("32 bit with alpha") << int(QImage::Format_ARGB32) << false;
    }
    void bmpKinds()
    {
        QFETCH(int, format);
        QFETCH(bool, topDown);
        QTemporaryDir dir;
        QImage original = gradient(37, 23).convertToFormat(QImage::Format(format));
        if (original.hasAlphaChannel())
            for (int y = 0; y < original.height(); ++y)
                for (int x = 0; x < original.width(); ++x)
                    original.setPixel(x, y, (original.pixel(x, y) & 0xFFFFFF) | uint((x * 7) % 256) << 24);
        const QString path = dir.filePath(QStringLiteral("p.bmp"));
        QVERIFY(original.save(path, "BMP"));
        if (topDown) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bottomUp = file.readAll();
            file.close();
            writeFile(path, topDownBmp(bottomUp));
        }
        const QImage loaded = loadPicture(path);
        QCOMPARE(loaded.format(), QImage::Format_RGB888);
        COMPARE_PICTURES(loaded, original.convertToFormat(QImage::Format_RGB888));
    }

    // Rows are turned to the file's byte order four pixels at a time, the
    // rest one by one: widths around multiples of four.
    void savesTwentyFourBitBmp_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("5 x 3") << QSize(5, 3);
        QTest::newRow("1 x 1") << QSize(1, 1);
        QTest::newRow("3 x 2") << QSize(3, 2);
        QTest::newRow("4 x 4") << QSize(4, 4);
        QTest::newRow("8 x 1") << QSize(8, 1);
        QTest::newRow("37 x 23") << QSize(37, 23);
    }
    void savesTwentyFourBitBmp()
    {
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aura.bmp"));
        const QImage picture = noisy(size.width(), size.height());
        savePictureBmp(picture, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(30);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(int(uchar(header[28])), 24); // bits per pixel
        COMPARE_PICTURES(loadPicture(path), picture);
        // Qt's own reader sees the same picture in the file.
        COMPARE_PICTURES(QImage(path).convertToFormat(QImage::Format_RGB888), picture);
    }

    void refusesBmpWiderThanAuraPointsReach()
    {
        // A 24-bit BMP claiming 70000 x 10 pixels, without pixel data.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("breit.bmp"));
        writeFile(path, bmpHeaderOnly(70000, 10));
        QVERIFY2(errorOf(path).contains(QStringLiteral("70000 x 10")), qPrintable(errorOf(path)));
    }

    // A file that gives no picture is refused with its cause: missing, no
    // picture at all whatever its name says, or a damaged BMP.
    void unreadableFilesGiveGermanErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // no file when null
        QTest::addColumn<QString>("message");    // %1: the path
        const QString notAPicture = QStringLiteral("Die Datei %1 ist kein BMP- oder JPEG-Bild.");
        QTest::newRow("missing") << "fehlt.bmp" << QByteArray()
                                 << QStringLiteral("Datei %1 kann nicht geöffnet werden");
        QTest::newRow("text named .bmp") << "x.bmp" << QByteArray("kein Bild\n") << notAPicture;
        QTest::newRow("text named .jpg") << "x.jpg" << QByteArray("Hallo Welt\r\n") << notAPicture;
        QTest::newRow("one byte") << "x.bmp" << QByteArray("B") << notAPicture;
        QTest::newRow("empty") << "x.jpeg" << QByteArray("") << notAPicture;
        QTest::newRow("BMP signature, no picture")
            << "kaputt.bmp" << QByteArray("BM kein Bild")
            << QStringLiteral("Die BMP-Datei %1 ist beschädigt oder hat ein nicht unterstütztes Format.");
    }
    void unreadableFilesGiveGermanErrors()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (!content.isNull())
            writeFile(path, content);
        QCOMPARE(errorOf(path), message.arg(path));
        // The preview path of the photo window reads the same way.
        QString previewError;
        try {
            PictureLoading loading(path, QSize(640, 480));
        } catch (const Error &error) {
            previewError = error.message();
        }
        QCOMPARE(previewError, message.arg(path));
    }

    void jpegBaselineProgressiveAndGrey_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<bool>("grey");
        QTest::newRow("baseline") << false << false;
        QTest::newRow("progressive") << true << false;
        QTest::newRow("grey") << false << true;
    }
    void jpegBaselineProgressiveAndGrey()
    {
        QFETCH(bool, progressive);
        QFETCH(bool, grey);
        QImage original(64, 48, QImage::Format_RGB888);
        original.fill(QColor(200, 40, 90));
        if (grey)
            original = original.convertToFormat(QImage::Format_Grayscale8);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.jpg"));
        writeFile(path, encodeWithQt(original, progressive));
        const QImage loaded = loadPicture(path);
        QCOMPARE(loaded.format(), QImage::Format_RGB888);
        QCOMPARE(loaded.size(), original.size());
        QVERIFY(maxDifference(loaded, original.convertToFormat(QImage::Format_RGB888)) <= 3);
    }

    void jpegCmykBecomesRgb()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cmyk.jpg"));
        // Inverted CMYK (Adobe): 255 means no ink. Pure cyan ink at full strength.
        writeFile(path, encodeCmyk(16, 16, {0, 255, 255, 255}));
        const QImage loaded = loadPicture(path);
        QCOMPARE(loaded.size(), QSize(16, 16));
        const QRgb pixel = loaded.pixel(8, 8);
        QVERIFY2(qRed(pixel) < 8 && qGreen(pixel) > 247 && qBlue(pixel) > 247, qPrintable(QColor(pixel).name()));
    }

    void jpegFilesFromElsewhere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("baseline") << "jpeg/testorig.jpg" << QSize(227, 149);
        QTest::newRow("restart markers") << "jpeg/testimgint.jpg" << QSize(227, 149);
        QTest::newRow("arithmetic") << "jpeg/testimgari.jpg" << QSize(227, 149);
        QTest::newRow("camera photograph") << "photos/Portrait_1.jpg" << QSize(1200, 1800);
        QTest::newRow("EXIF orientation 6") << "photos/Portrait_6.jpg" << QSize(1200, 1800);
    }
    void jpegFilesFromElsewhere()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QString path = testData(name.toLatin1().constData());
        REQUIRE_TEST_DATA(path);
        const QImage loaded = loadPicture(path);
        QCOMPARE(loaded.size(), size);
        QCOMPARE(loaded.format(), QImage::Format_RGB888);
    }

    // The decoder reads the file a slice at a time: it gives the picture
    // that libjpeg decodes from the whole file at once, also where the
    // coded data or the markers it skips reach over several slices.
    void jpegReadInSlicesAsWhole_data()
    {
        QTest::addColumn<QString>("name");      // in the test data, or "" for `made`
        QTest::addColumn<QByteArray>("made");   // a JPEG made here
        QTest::addColumn<bool>("largeMarkers"); // two skipped 64 KB markers put after its start
        QTest::newRow("baseline") << "jpeg/testorig.jpg" << QByteArray() << false;
        QTest::newRow("restart markers") << "jpeg/testimgint.jpg" << QByteArray() << false;
        QTest::newRow("arithmetic") << "jpeg/testimgari.jpg" << QByteArray() << false;
        QTest::newRow("camera photograph of several slices") << "photos/Portrait_1.jpg" << QByteArray() << false;
        QTest::newRow("baseline after large markers") << "jpeg/testorig.jpg" << QByteArray() << true;
        QTest::newRow("progressive of several slices") << "" << encodeWithQt(noisy(400, 300), true) << false;
        QTest::newRow("baseline of several slices") << "" << encodeWithQt(noisy(400, 300), false) << false;
        QTest::newRow("grey") << "" << encodeWithQt(gradient(64, 48).convertToFormat(QImage::Format_Grayscale8), false)
                              << false;
    }
    void jpegReadInSlicesAsWhole()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, made);
        QFETCH(bool, largeMarkers);
        QByteArray data = made;
        if (!name.isEmpty()) {
            REQUIRE_TEST_DATA(testData(name.toLatin1().constData()));
            QFile kept(testData(name.toLatin1().constData()));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            data = kept.readAll();
        }
        if (largeMarkers)
            data = withLargeSkippedMarkers(data);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.jpg"));
        writeFile(path, data);
        const QImage whole = decodedWhole(data);
        COMPARE_PICTURES(loadPicture(path), whole);
        PictureLoading loading(path, QSize(640, 480));
        COMPARE_PICTURES(loading.picture(), whole);
    }

    // Each EXIF orientation turns the picture as Qt's transformations did
    // before mirroring and half turns happened in place.
    void exifOrientations_data()
    {
        QTest::addColumn<int>("orientation");
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("orientation %d", orientation) << orientation;
    }
    void exifOrientations()
    {
        QFETCH(int, orientation);
        const QByteArray plain = encodeWithQt(noisy(37, 23), false);
        const QImage stored = decodedWhole(plain);
        QImage expected;
        switch (orientation) {
        case 1: expected = stored; break;
        case 2: expected = stored.mirrored(true, false); break;
        case 3: expected = stored.transformed(QTransform().rotate(180)); break;
        case 4: expected = stored.mirrored(false, true); break;
        case 5: expected = stored.transformed(QTransform().rotate(90)).mirrored(true, false); break;
        case 6: expected = stored.transformed(QTransform().rotate(90)); break;
        case 7: expected = stored.transformed(QTransform().rotate(270)).mirrored(true, false); break;
        case 8: expected = stored.transformed(QTransform().rotate(270)); break;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.jpg"));
        writeFile(path, withExifOrientation(plain, orientation));
        const QImage loaded = loadPicture(path);
        QCOMPARE(loaded.format(), QImage::Format_RGB888);
        COMPARE_PICTURES(loaded, expected);
    }

    void orientationTurnsThePortraitUpright()
    {
        REQUIRE_TEST_DATA(testData("photos/Portrait_1.jpg"));
        REQUIRE_TEST_DATA(testData("photos/Portrait_6.jpg"));
        const QImage upright = loadPicture(testData("photos/Portrait_1.jpg"));
        const QImage turned = loadPicture(testData("photos/Portrait_6.jpg"));
        // The two files hold the same photograph, encoded separately.
        long long difference = 0;
        for (int y = 0; y < upright.height(); y += 10)
            for (int x = 0; x < upright.width(); x += 10)
                difference += std::abs(qGray(upright.pixel(x, y)) - qGray(turned.pixel(x, y)));
        const double mean = double(difference) / ((upright.height() / 10) * (upright.width() / 10));
        QVERIFY2(mean < 8.0, qPrintable(QString::number(mean)));
    }

    // The photo window shows a reduced copy at once and decodes the full
    // picture meanwhile: the copy must be the upright photograph, at least
    // as large as it shows, and the full picture the one loadPicture gives.
    void loadingGivesAReducedCopyFirst_data()
    {
        QTest::addColumn<QString>("name"); // in the test data, or "" for a 1600 x 1200 JPEG made here
        QTest::addColumn<QSize>("shownIn");
        QTest::addColumn<QSize>("previewSize");
        QTest::addColumn<QSize>("size");
        QTest::newRow("4:3 JPEG halved") << "" << QSize(640, 480) << QSize(800, 600) << QSize(1600, 1200);
        QTest::newRow("4:3 JPEG in a small view") << "" << QSize(200, 150) << QSize(200, 150) << QSize(1600, 1200);
        QTest::newRow("no view: whole") << "" << QSize() << QSize(1600, 1200) << QSize(1600, 1200);
        QTest::newRow("portrait fits by height")
            << "photos/Portrait_1.jpg" << QSize(640, 480) << QSize(600, 900) << QSize(1200, 1800);
        QTest::newRow("EXIF orientation 6")
            << "photos/Portrait_6.jpg" << QSize(640, 480) << QSize(600, 900) << QSize(1200, 1800);
        QTest::newRow("small JPEG whole")
            << "jpeg/testorig.jpg" << QSize(640, 480) << QSize(227, 149) << QSize(227, 149);
    }
    void loadingGivesAReducedCopyFirst()
    {
        QFETCH(QString, name);
        QFETCH(QSize, shownIn);
        QFETCH(QSize, previewSize);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("p.jpg"));
        if (name.isEmpty())
            writeFile(path, encodeWithQt(gradient(1600, 1200), false));
        else
            path = testData(name.toLatin1().constData());
        REQUIRE_TEST_DATA(path);
        PictureLoading loading(path, shownIn);
        QCOMPARE(loading.size(), size);
        QCOMPARE(loading.preview().size(), previewSize);
        QCOMPARE(loading.preview().format(), QImage::Format_RGB888);
        const QImage full = loading.picture();
        COMPARE_PICTURES(full, loadPicture(path));
        // The copy shows the same photograph, the right way up.
        QVERIFY2(maxDifference(loading.preview(),
                               full.scaled(previewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                     <= 48,
                 qPrintable(name));
    }

    void loadingRefusesWhatLoadPictureRefuses()
    {
        QTemporaryDir dir;
        const QString jpeg = dir.filePath(QStringLiteral("halb.jpg"));
        const QByteArray whole = encodeWithQt(gradient(1600, 1200), false);
        writeFile(jpeg, whole.left(whole.size() / 2));
        const QString bmp = dir.filePath(QStringLiteral("leer.bmp"));
        writeFile(bmp, QByteArray());
        for (const QString &path : {jpeg, bmp}) {
            QString message;
            try {
                PictureLoading loading(path, QSize(640, 480));
            } catch (const Error &error) {
                message = error.message();
            }
            QCOMPARE(message, errorOf(path));
        }
    }

    // EXIF offsets come from the file; near 4 GB they once wrapped around
    // the bounds test and the reader ran far past the marker.
    void exifOffsetsNearFourGigabytesAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("offset");
        QTest::newRow("as kept") << QByteArray("\xFF\xFF\xFF\xFE", 4);
        QTest::newRow("largest") << QByteArray("\xFF\xFF\xFF\xFF", 4);
        QTest::newRow("first entry wraps") << QByteArray("\xFF\xFF\xFF\xF4", 4);
        QTest::newRow("past the marker") << QByteArray("\x00\x00\x01\x00", 4);
    }
    void exifOffsetsNearFourGigabytesAreIgnored()
    {
        QFETCH(QByteArray, offset);
        QFile kept(QStringLiteral(VELISTO_FIXTURE_DIR "/exif_ifd_offset_near_4gb.jpg"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QByteArray data = kept.readAll();
        // The big-endian TIFF header starts after FF D8, the APP1 header and "Exif\0\0".
        QCOMPARE(data.mid(12, 4), QByteArray("MM\x00\x2A", 4));
        data.replace(16, 4, offset);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("exif.jpg"));
        writeFile(path, data);
        const QImage loaded = loadPicture(path);
        QCOMPARE(loaded.size(), QSize(16, 8));
    }

    void badJpegsGiveClearMessages()
    {
        REQUIRE_TEST_DATA(testData("jpeg/testorig.jpg"));
        REQUIRE_TEST_DATA(testData("jpeg/monkey12.jpg"));
        QFile original(testData("jpeg/testorig.jpg"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray data = original.readAll();
        QTemporaryDir dir;
        const QString truncated = dir.filePath(QStringLiteral("halb.jpg"));
        writeFile(truncated, data.left(data.size() / 2));
        QCOMPARE(errorOf(truncated),
                 QStringLiteral("Das JPEG-Bild %1 ist unvollständig und kann nicht gelesen werden.").arg(truncated));

        const QString twelveBit = testData("jpeg/monkey12.jpg");
        QCOMPARE(errorOf(twelveBit),
                 QStringLiteral("Das JPEG-Bild %1 hat mehr als 8 Bit je Farbwert und kann nicht gelesen werden.")
                     .arg(twelveBit));

        const QString damaged = dir.filePath(QStringLiteral("kaputt.jpg"));
        QByteArray unsupported = data;
        unsupported.replace("\xFF\xC0", "\xFF\xCF"); // a lossless frame libjpeg does not decode
        writeFile(damaged, unsupported);
        QVERIFY2(errorOf(damaged).contains(QStringLiteral("beschädigt")), qPrintable(errorOf(damaged)));
    }
};

QTEST_MAIN(TestPictureIo)
#include "tst_picture_io.moc"
