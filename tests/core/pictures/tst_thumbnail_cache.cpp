// Thumbnails in the desktop's shared cache: names, sizes, the stored keys,
// reuse while the picture is unchanged, stored thumbnails checked before
// they are decoded, pictures read reduced for them, and the loader's worker
// threads.
#include "base/error.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/reduced_picture.h"
#include "pictures/thumbnail_cache.h"
#include "pictures/thumbnail_loader.h"
#include "support/bmp_header.h"
#include "support/data_set_files.h"
#include "support/error_of.h"
#include "support/png_header.h"
#include "support/test_data.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velisto;

namespace {

// Red in the top third, green in the middle, blue in the bottom third: shows
// whether a picture came out upright.
QImage threeBands(QSize size)
{
    // Rows are painted from both ends towards the middle, so red and blue bands get the same
    // height, and any rows left over by the division by 3 stay green. For 1800 rows each band is
    // 600 high.
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(Qt::green);
    const int third = size.height() / 3;
    for (int y = 0; y < third; ++y) {
        // The row still holds green from the fill, so its pixel bytes go to 0 before the red byte
        // of each pixel is set. Width times 3 covers the pixels only, not the padding a QImage
        // scan line may end with.
        std::fill_n(reinterpret_cast<uchar *>(picture.scanLine(y)), size.width() * 3, uchar(0));
        for (int x = 0; x < size.width(); ++x)
            picture.scanLine(y)[3 * x] = 255;
        for (int x = 0; x < size.width(); ++x) {
            // Counts rows from the last one upwards: y = 0 paints the bottom row, which makes blue
            // the mirror image of red. A picture read upside down therefore shows blue on top.
            uchar *bottom = picture.scanLine(size.height() - 1 - y) + 3 * x;
            bottom[0] = bottom[1] = 0;
            bottom[2] = 255;
        }
    }
    return picture;
}

// An uncompressed BMP of 24 or 32 bits a pixel, its rows bottom up or (with
// a negative height) top down.
QByteArray bmpFile(const QImage &picture, int bitsPerPixel, bool topDown)
{
    const int width = picture.width();
    const int height = picture.height();
    const int bytesPerPixel = bitsPerPixel / 8;
    // BMP rows are padded to a multiple of four bytes. A 24-bit row of 5 pixels has 15 bytes and
    // takes (15 + 3) / 4 * 4 = 16.
    const int rowBytes = (width * bytesPerPixel + 3) / 4 * 4;
    // The cast keeps the two's complement bits of the negative height, which is how a BMP header
    // says that its first row is the top one.
    QByteArray file = bmpHeaderOnly(quint32(width), topDown ? quint32(-height) : quint32(height));
    // Byte 28 is the low byte of the bits per pixel field. It has to agree with the row length
    // worked out above, or a reader would step through the rows at the wrong stride.
    file[28] = char(bitsPerPixel);
    for (int i = 0; i < height; ++i) {
        // Rows go out in file order: top down starts with source row 0, bottom up with row height
        // - 1.
        const uchar *rgb = picture.constScanLine(topDown ? i : height - 1 - i);
        // Starting from zeros leaves the padding at the row's end at 0, and at 32 bits also the
        // fourth byte of each pixel, which the loop below does not write.
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            // BMP stores blue, green, red, while RGB888 holds red, green, blue, so bytes 0 and 2
            // change places.
            row[x * bytesPerPixel] = char(rgb[3 * x + 2]);
            row[x * bytesPerPixel + 1] = char(rgb[3 * x + 1]);
            row[x * bytesPerPixel + 2] = char(rgb[3 * x]);
        }
        file += row;
    }
    return file;
}

QByteArray encoded(const QImage &picture, const char *format, bool progressive = false)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // High JPEG quality keeps flat colours close to the original, which the narrow colour
    // tolerance in pictureIsReadReducedAndUpright depends on.
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return data;
}

// The largest difference of a colour channel between two pictures of one size, and the mean one.
QPair<int, double> differences(const QImage &a, const QImage &b)
{
    // Both pictures are read at the coordinates of a, so callers compare the sizes first.
    int worst = 0;
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int difference :
                 {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) {
                worst = std::max(worst, difference);
                total += difference;
            }
        }
    // The mean is taken over all channels of all pixels. For a 2 x 1 picture with a single channel
    // off by 12 the result is worst 12 and mean 12 / 6 = 2.0.
    return {worst, double(total) / (3.0 * a.width() * a.height())};
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows that its namesake
// fetches with QFETCH. Tests that store thumbnails pass a cache folder inside their own
// QTemporaryDir, so they share no stored thumbnails with each other or with the desktop.
class TestThumbnailCache : public QObject {
    Q_OBJECT
private slots:
    void nameIsTheMd5OfTheUri_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QByteArray>("uri");
        QTest::addColumn<QString>("thumbnail");
        // The worked example of the freedesktop thumbnail standard.
        QTest::newRow("standard's example")
            << "/home/jens/photos/me.png" << QByteArray("file:///home/jens/photos/me.png")
            << "/c/normal/c6ee772d9e49320e97ec29a7eb5b1697.png";
        // The expected name is hashed here from the escaped URI, since the hash depends on the
        // exact spelling: the blank becomes %20 and the umlaut its two UTF-8 bytes %C3%BC, while
        // slashes stay as they are.
        QTest::newRow("blank and umlaut are escaped")
            << "/a/Anna Müller.bmp" << QByteArray("file:///a/Anna%20M%C3%BCller.bmp")
            << "/c/normal/"
                   + QString::fromLatin1(
                       QCryptographicHash::hash("file:///a/Anna%20M%C3%BCller.bmp", QCryptographicHash::Md5).toHex())
                   + ".png";
    }
    void nameIsTheMd5OfTheUri()
    {
        QFETCH(QString, picture);
        QFETCH(QByteArray, uri);
        QFETCH(QString, thumbnail);
        // The URI is compared before the path, so a failure tells wrong escaping apart from a
        // wrong hash or folder.
        QCOMPARE(thumbnailUri(picture), uri);
        QCOMPARE(normalThumbnailPath(QStringLiteral("/c"), picture), thumbnail);
    }

    void cacheFolderFollowsXdgCacheHome()
    {
        const QByteArray previous = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", "/somewhere/cache");
        QCOMPARE(desktopThumbnailFolder(), QStringLiteral("/somewhere/cache/thumbnails"));
        qputenv("XDG_CACHE_HOME", previous);
    }

    void scaledInProportion_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        // The longer side becomes 128 and the other follows: 480 * 128 / 640 = 96.
        QTest::newRow("landscape") << QSize(640, 480) << QSize(128, 96);
        QTest::newRow("portrait") << QSize(480, 640) << QSize(96, 128);
        QTest::newRow("square") << QSize(1000, 1000) << QSize(128, 128);
        QTest::newRow("exactly 128") << QSize(128, 20) << QSize(128, 20);
        QTest::newRow("small stays small") << QSize(40, 30) << QSize(40, 30);
        // In proportion the height would be 5 * 128 / 2000 = 0.32, which rounds to 0 and would
        // leave an empty picture; one row is the least.
        QTest::newRow("thin strip keeps a row") << QSize(2000, 5) << QSize(128, 1);
    }
    void scaledInProportion()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        QImage image(picture, QImage::Format_RGB888);
        image.fill(Qt::green);
        QCOMPARE(scaledThumbnail(image).size(), thumbnail);
    }

    void storedWithUriAndTimePrivately()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        const QString picture = writePicture(dir.filePath(QStringLiteral("Anna Müller.bmp")), QSize(640, 480));
        // A fixed modification time lets the Thumb::MTime text be compared with a literal below.
        setModified(picture, QDateTime::fromSecsSinceEpoch(1765800000));

        // Neither the cache folder nor a thumbnail exists yet, so this call has to make the
        // picture's thumbnail and create the folders as well.
        const QImage thumbnail = cachedThumbnail(cache, picture);
        QCOMPARE(thumbnail.size(), QSize(128, 96));
        QCOMPARE(thumbnail.pixelColor(64, 48), QColor(Qt::blue));

        const QString stored = normalThumbnailPath(cache, picture);
        QCOMPARE(QImageReader(stored).format(), QByteArray("png"));
        const QImage read(stored);
        QCOMPARE(read.text(QStringLiteral("Thumb::URI")).toUtf8(), thumbnailUri(picture));
        QCOMPARE(read.text(QStringLiteral("Thumb::MTime")), QStringLiteral("1765800000"));
        QCOMPARE(read.size(), QSize(128, 96));
        // The mask picks out the bits that must be clear, and an empty permission set means none
        // of them is set. The owner's bits are left out of the comparison.
        QCOMPARE(QFile::permissions(stored) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup),
                 QFile::Permissions());
        QCOMPARE(QFile::permissions(cache + QStringLiteral("/normal")) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
    }

    void unchangedPictureUsesTheStoredThumbnail()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        const QString picture = writePicture(dir.filePath(QStringLiteral("a.bmp")), QSize(300, 300));
        // The first call puts a thumbnail in place, which the test then overwrites under the same
        // name.
        cachedThumbnail(cache, picture);
        // Another program made this one (same keys, other pixels): it is used.
        const QString stored = normalThumbnailPath(cache, picture);
        QImage other = QImageReader(stored).read();
        other.fill(Qt::yellow);
        // Both keys must match the picture for the stored file to count as current: its URI, and
        // its modification time in whole seconds. Yellow occurs nowhere in the picture, so it
        // proves that the stored pixels were used.
        other.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(thumbnailUri(picture)));
        other.setText(QStringLiteral("Thumb::MTime"),
                      QString::number(QFileInfo(picture).lastModified().toSecsSinceEpoch()));
        QVERIFY(other.save(stored, "PNG"));
        QCOMPARE(cachedThumbnail(cache, picture).pixelColor(5, 5), QColor(Qt::yellow));

        // The picture changed since: made again from the picture.
        writePicture(picture, QSize(300, 300), Qt::red);
        // Thumb::MTime counts whole seconds, and the rewritten picture may fall into the same
        // second as the first one. Moving the time on by 60 seconds makes the change certain to
        // show.
        setModified(picture, QFileInfo(picture).lastModified().addSecs(60));
        QCOMPARE(cachedThumbnail(cache, picture).pixelColor(5, 5), QColor(Qt::red));
        // The new thumbnail must also replace the yellow one on disk, not just be returned.
        QCOMPARE(QImageReader(stored).read().pixelColor(5, 5), QColor(Qt::red));
    }

    // Anyone may write into the cache: what is no thumbnail (more than 256
    // pixels a side, or a file of more than 1 MB) is made again, and is
    // recognised before it is decoded.
    void storedThumbnailIsCheckedBeforeItIsDecoded_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("padding"); // bytes after the PNG's end
        QTest::addColumn<bool>("taken");
        // 256 is the last side length accepted; the next row goes one pixel beyond it on one side
        // only.
        QTest::newRow("256 x 256 from another program") << QSize(256, 256) << 0 << true;
        QTest::newRow("257 x 100") << QSize(257, 100) << 0 << false;
        QTest::newRow("20000 x 20000 claimed in a small file") << QSize(20000, 20000) << 0 << false;
        // 2 << 20 is 2097152 bytes of padding. At 64 x 64 the dimensions are fine, so the file
        // size alone can cause the refusal.
        QTest::newRow("file of 2 MB") << QSize(64, 64) << (2 << 20) << false;
    }
    void storedThumbnailIsCheckedBeforeItIsDecoded()
    {
        QFETCH(QSize, stored);
        QFETCH(int, padding);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        const QString picture = writePicture(dir.filePath(QStringLiteral("a.bmp")), QSize(300, 200), Qt::red);
        const QByteArray uri = thumbnailUri(picture);
        // The planted file carries the right URI and time in every row, so a refusal can come only
        // from its dimensions or its file size.
        const QByteArray modified = QByteArray::number(QFileInfo(picture).lastModified().toSecsSinceEpoch());
        const QString path = normalThumbnailPath(cache, picture);
        // The thumbnail is planted before cachedThumbnail has run, so the folder has to be made
        // here.
        QDir().mkpath(QFileInfo(path).path());
        QByteArray planted;
        // 20000 x 20000 is 400000000 pixels, 1.6 GB as RGB32, so that row gets a PNG header with
        // the claimed size instead of a real picture. 256 x 256 is 65536 pixels and is really
        // encoded.
        if (qint64(stored.width()) * stored.height() > 1000000) {
            planted = pngHeaderOnly(stored, {{"Thumb::URI", uri}, {"Thumb::MTime", modified}});
        } else {
            QImage other(stored, QImage::Format_RGB32);
            other.fill(Qt::yellow);
            other.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(uri));
            other.setText(QStringLiteral("Thumb::MTime"), QString::fromLatin1(modified));
            planted = encoded(other, "png");
        }
        // The zeros follow the PNG's end, so they enlarge the file without changing the picture in
        // it.
        writeFile(path, planted + QByteArray(padding, '\0'));

        const QImage thumbnail = cachedThumbnail(cache, picture);
        QCOMPARE(thumbnail.pixelColor(5, 5), taken ? QColor(Qt::yellow) : QColor(Qt::red));
        // A refused thumbnail is made from the 300 x 200 picture: 200 * 128 / 300 = 85.3, so 85
        // rows. An accepted one keeps its own size, even above 128.
        QCOMPARE(thumbnail.size(), taken ? stored : QSize(128, 85));
        // Made again: stored in its place.
        QCOMPARE(QImageReader(path).size(), taken ? stored : QSize(128, 85));
    }

    // A thumbnail looks as it did when it was scaled from the whole decoded
    // picture, however the picture is read now.
    void thumbnailLooksAsIfScaledFromTheWholePicture_data()
    {
        QTest::addColumn<QString>("photograph");
        QTest::addColumn<QString>("format"); // as what it is stored for the test
        QTest::newRow("camera JPEG") << "photos/Portrait_1.jpg"
                                     << "jpg";
        QTest::newRow("JPEG with EXIF orientation 6") << "photos/Portrait_6.jpg"
                                                      << "jpg";
        QTest::newRow("JPEG from elsewhere") << "photos/chelsea.jpg"
                                             << "jpg";
        QTest::newRow("24-bit BMP") << "photos/coffee.jpg"
                                    << "bmp";
        QTest::newRow("PNG") << "photos/astronaut.jpg"
                             << "png";
        QTest::newRow("small: taken as it is") << "jpeg/testorig.jpg"
                                               << "bmp";
    }
    void thumbnailLooksAsIfScaledFromTheWholePicture()
    {
        QFETCH(QString, photograph);
        QFETCH(QString, format);
        const QString source = testData(photograph.toLatin1().constData());
        REQUIRE_TEST_DATA(source);
        QTemporaryDir dir;
        QString path = source;
        if (format == QLatin1String("bmp"))
            path = writePicture(dir.filePath(QStringLiteral("p.bmp")), QSize(1, 1));
        // JPEG photographs are read where they lie, which keeps their EXIF orientation and coding.
        // For the other formats the decoded picture is saved anew, so that the reader of that
        // format is the one tested.
        if (format != QLatin1String("jpg")) {
            path = dir.filePath(QStringLiteral("p.") + format);
            if (format == QLatin1String("bmp"))
                savePictureBmp(loadPicture(source), path);
            else
                QVERIFY(loadPicture(source).save(path, "png"));
        }
        // Loaded from the path the thumbnail is made from, not from the source photograph, so both
        // sides of the comparison start from the same file.
        const QImage whole = loadPicture(path);
        const QImage before = whole.scaled(kNormalThumbnailSide, kNormalThumbnailSide, Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
        const QImage thumbnail = cachedThumbnail(dir.filePath(QStringLiteral("thumbnails")), path);
        // Must come before differences, which reads both pictures at the same coordinates.
        QCOMPARE(thumbnail.size(), before.size());
        const auto [worst, mean] = differences(thumbnail, before);
        // The two limits catch different faults: a few badly wrong pixels exceed 32 while hardly
        // moving the mean, and a shift of the whole picture by 2 stays far below 32 but breaks the
        // mean of 1.0.
        QVERIFY2(worst <= 32 && mean <= 1.0, qPrintable(QStringLiteral("%1 %2").arg(worst).arg(mean)));
    }

    // Read for a thumbnail, a picture is reduced while it is read: BMP rows
    // as they come, JPEG through libjpeg's reduced decoding.
    void pictureIsReadReducedAndUpright_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("reduced");
        const QImage bands = threeBands(QSize(2400, 1800));
        // 267 x 200 is the picture at one ninth: 2400 / 9 = 266.7 and 1800 / 9 = 200. One tenth
        // would be 240 wide, less than the 256 asked for.
        QTest::newRow("24-bit BMP, bottom up") << bmpFile(bands, 24, false) << QSize(267, 200);
        QTest::newRow("24-bit BMP, top down") << bmpFile(bands, 24, true) << QSize(267, 200);
        QTest::newRow("32-bit BMP") << bmpFile(bands, 32, false) << QSize(267, 200);
        // libjpeg's smallest scale is one eighth, so JPEG comes out larger than the other formats:
        // 2400 / 8 = 300 and 1800 / 8 = 225.
        QTest::newRow("JPEG") << encoded(bands, "jpeg") << QSize(300, 225);
        QTest::newRow("progressive JPEG") << encoded(bands, "jpeg", true) << QSize(300, 225);
        QTest::newRow("PNG") << encoded(bands, "png") << QSize(267, 200);
        QTest::newRow("8-bit palette BMP through Qt")
            << encoded(bands.convertToFormat(QImage::Format_Indexed8), "bmp") << QSize(267, 200);
    }
    void pictureIsReadReducedAndUpright()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, reduced);
        QTemporaryDir dir;
        // The name has no extension, so the format has to be recognised from the content.
        const QString path = dir.filePath(QStringLiteral("gross"));
        writeFile(path, file);
        const ReducedPicture read = readReducedPicture(path, QSize(256, 256));
        // The size reported is that of the picture in the file, although only the reduced copy is
        // returned.
        QCOMPARE(read.fullSize, QSize(2400, 1800));
        QCOMPARE(read.picture.size(), reduced);
        QCOMPARE(read.picture.format(), QImage::Format_RGB888);
        // Exact equality would fail for JPEG, whose colours shift slightly in coding; each channel
        // may differ by up to 7.
        const auto near = [](QColor colour, QColor expected) {
            return std::abs(colour.red() - expected.red()) < 8 && std::abs(colour.green() - expected.green()) < 8
                   && std::abs(colour.blue() - expected.blue()) < 8;
        };
        const int x = reduced.width() / 2;
        // The rows tested lie just inside the top and bottom edges and in the middle. At 200 rows
        // these are 2, 100 and 197, well away from the band borders near 67 and 133, where
        // reduction may mix colours.
        QVERIFY(near(read.picture.pixelColor(x, 2), Qt::red));
        QVERIFY(near(read.picture.pixelColor(x, reduced.height() / 2), Qt::green));
        QVERIFY(near(read.picture.pixelColor(x, reduced.height() - 3), Qt::blue));
    }

    void pictureTooLargeForAThumbnailIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message"); // %1: the path
        // The data is a header without pixels, so this message can come only from the size the
        // header claims. At four bytes a pixel the picture would take 1024000000 bytes.
        QTest::newRow("PNG of 16000 x 16000 (1 GB decoded)")
            << pngHeaderOnly(QSize(16000, 16000))
            << "Das Bild %1 ist mit 16000 x 16000 Pixeln zu groß, um daraus eine Vorschau zu machen.";
        QTest::newRow("BMP header claiming 70000 x 10")
            << bmpHeaderOnly(70000, 10)
            << "Das Bild %1 ist mit 70000 x 10 Pixeln zu groß; jede Seite darf höchstens 65535 Pixel haben.";
        // Both sides are within the limit of 65535, so the message about the side length does not
        // apply. The rows would need 60000 * 60000 * 3 bytes, 10.8 GB, of which the file has none.
        QTest::newRow("BMP header claiming 60000 x 60000")
            << bmpHeaderOnly(60000, 60000) << "Datei %1 kann nicht geöffnet werden";
        QTest::newRow("not a picture") << QByteArray("BM kaputt") << "Datei %1 kann nicht geöffnet werden";
    }
    void pictureTooLargeForAThumbnailIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The PNG row is stored under this .bmp name too, and its expected message gives its true
        // dimensions: content counts, not the extension.
        const QString path = dir.filePath(QStringLiteral("bild.bmp"));
        writeFile(path, file);
        QCOMPARE(errorOf([&] { readReducedPicture(path, QSize(256, 256)); }), message.arg(path));
        // cachedThumbnail reports the same failure as a null image where readReducedPicture
        // throws.
        QVERIFY(cachedThumbnail(dir.filePath(QStringLiteral("thumbnails")), path).isNull());
    }

    // A progressive JPEG keeps all its coefficients while it is decoded,
    // whatever its reduction: beyond the limit it is refused, not decoded.
    void progressiveJpegBeyondTheMemoryLimitIsRefused()
    {
        const QImage bands = threeBands(QSize(1200, 900));
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("p.jpg")), encoded(bands, "jpeg", true));
        writeFile(dir.filePath(QStringLiteral("b.jpg")), encoded(bands, "jpeg"));
        QFile progressiveFile(dir.filePath(QStringLiteral("p.jpg")));
        QFile baselineFile(dir.filePath(QStringLiteral("b.jpg")));
        // decodeJpegReduced takes files that are already open; the name passed beside them is what
        // appears in the error message, here without the folder.
        QVERIFY(progressiveFile.open(QIODevice::ReadOnly) && baselineFile.open(QIODevice::ReadOnly));
        constexpr qint64 kLimit = 1 << 20; // a third of its coefficients
        // The brightness coefficients alone, two bytes each, take 1200 * 900 * 2 = 2160000 bytes,
        // more than the limit of 1048576. Running out of memory is reported with the general
        // message for damaged or unsupported files.
        QCOMPARE(errorOf([&] { decodeJpegReduced(progressiveFile, QStringLiteral("p.jpg"), QSize(256, 256), kLimit); }),
                 QStringLiteral("Das JPEG-Bild p.jpg ist beschädigt oder hat ein nicht unterstütztes Format."));
        // The same picture passes under the same limit when it is baseline, because libjpeg then
        // decodes it a few rows at a time and need not hold all coefficients.
        QCOMPARE(decodeJpegReduced(baselineFile, QStringLiteral("b.jpg"), QSize(256, 256), kLimit).fullSize,
                 QSize(1200, 900));
    }

    void thumbnailOfAnotherUriIsNotTaken()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        const QString picture = writePicture(dir.filePath(QStringLiteral("a.bmp")), QSize(50, 50), Qt::red);
        QDir().mkpath(cache + QStringLiteral("/normal"));
        QImage foreign(50, 50, QImage::Format_RGB32);
        foreign.fill(Qt::yellow);
        // Only the URI is wrong: the time matches and 50 x 50 is an acceptable size, so the
        // refusal must come from comparing the URI.
        foreign.setText(QStringLiteral("Thumb::URI"), QStringLiteral("file:///elsewhere/a.bmp"));
        foreign.setText(QStringLiteral("Thumb::MTime"),
                        QString::number(QFileInfo(picture).lastModified().toSecsSinceEpoch()));
        QVERIFY(foreign.save(normalThumbnailPath(cache, picture), "PNG"));
        QCOMPARE(cachedThumbnail(cache, picture).pixelColor(5, 5), QColor(Qt::red));
    }

    void unreadablePictureGivesNoThumbnail()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        const QString picture = dir.filePath(QStringLiteral("broken.bmp"));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content starts with the BMP signature, so it gets past a check of the first two
        // bytes and fails only when the header is read.
        file.write("BM not a picture");
        file.close();
        QVERIFY(cachedThumbnail(cache, picture).isNull());
        // A failed picture must leave nothing at its thumbnail path, where a later call would look
        // for a stored thumbnail.
        QVERIFY(!QFile::exists(normalThumbnailPath(cache, picture)));
    }

    void cacheThatCannotBeWrittenStillGivesTheThumbnail()
    {
        QTemporaryDir dir;
        // A file where the cache folder should be.
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        // With a plain file of this name no folder can be created there, so storing fails for any
        // user, even one whom permissions would not stop.
        QFile blocker(cache);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString picture = writePicture(dir.filePath(QStringLiteral("a.bmp")), QSize(256, 128));
        QCOMPARE(cachedThumbnail(cache, picture).size(), QSize(128, 64));
    }

    void loaderDeliversAndKeepsInMemory()
    {
        QTemporaryDir dir;
        const QString picture = writePicture(dir.filePath(QStringLiteral("a.bmp")), QSize(200, 100));
        const QDateTime modified = QFileInfo(picture).lastModified();
        ThumbnailLoader loader(dir.filePath(QStringLiteral("thumbnails")));
        // The spy is connected before the first request, so no delivery can be missed.
        QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);

        // The first request returns at once with known false and leaves the work to the loader's
        // threads; the signal tells when asking again is worthwhile.
        QVERIFY(!loader.thumbnail(picture, modified, ThumbnailLoader::Urgency::Now).known);
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toString(), picture);
        // The modification time is handed in by the caller and has to equal that of the first
        // request for the kept thumbnail to be given.
        const ThumbnailLoader::Thumbnail made = loader.thumbnail(picture, modified, ThumbnailLoader::Urgency::Now);
        QVERIFY(made.known);
        QCOMPARE(made.picture.size(), QSize(128, 64));

        // Asked again while it waits or is made: delivered once.
        const QString second = writePicture(dir.filePath(QStringLiteral("b.bmp")), QSize(20, 20));
        // The event loop does not run between these five calls, so no delivery can arrive in
        // between; the repeats have to be merged by the loader itself.
        for (int i = 0; i < 5; ++i)
            loader.thumbnail(second, QFileInfo(second).lastModified(), ThumbnailLoader::Urgency::Now);
        // The order matters: first the workers finish, then processEvents delivers the signals
        // they left for this thread. Without the second step the count could still be 1.
        loader.waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 2);

        // A picture changed since it was made is asked for again.
        QVERIFY(!loader.thumbnail(picture, modified.addSecs(1), ThumbnailLoader::Urgency::Now).known);
        // One second of difference is enough for a third delivery, which shows that the thumbnail
        // kept in memory no longer counted.
        QTRY_COMPARE(ready.count(), 3);
    }

    void onScreenComesBeforeWaitingOnes()
    {
        QTemporaryDir dir;
        ThumbnailLoader loader(dir.filePath(QStringLiteral("thumbnails")));
        QStringList order;
        // With this as the context object the lambda runs in the test's own thread, so order needs
        // no lock, and it fills only while the event loop runs.
        connect(&loader, &ThumbnailLoader::thumbnailReady, this, [&](const QString &path) { order << path; });
        QStringList pictures;
        // All pictures are written before the first request, so that queueing takes little time
        // compared with making the thumbnails and most requests are still waiting when the last
        // one is asked for again.
        for (int i = 0; i < 40; ++i)
            pictures << writePicture(dir.filePath(QStringLiteral("p%1.bmp").arg(i)), QSize(640, 480));
        for (const QString &picture : pictures)
            loader.thumbnail(picture, QFileInfo(picture).lastModified(), ThumbnailLoader::Urgency::Later);
        // The last picture is at the end of the queue from the loop above. Asking with
        // Urgency::Now has to move that waiting request forward, not add a second one.
        loader.thumbnail(pictures.last(), QFileInfo(pictures.last()).lastModified(), ThumbnailLoader::Urgency::Now);
        QTRY_COMPARE(order.size(), 40);
        // The workers had at most the first few taken when it moved to the front.
        QVERIFY2(order.indexOf(pictures.last()) < 8, qPrintable(order.join(QLatin1Char(' '))));
        // Had the request been queued twice, the picture would appear twice among the deliveries.
        QCOMPARE(order.count(pictures.last()), 1);
    }

    void cancelledRequestsAreNotMade()
    {
        QTemporaryDir dir;
        ThumbnailLoader loader(dir.filePath(QStringLiteral("thumbnails")));
        QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);
        QStringList pictures;
        for (int i = 0; i < 40; ++i)
            pictures << writePicture(dir.filePath(QStringLiteral("p%1.bmp").arg(i)), QSize(640, 480));
        for (const QString &picture : pictures)
            loader.thumbnail(picture, QFileInfo(picture).lastModified(), ThumbnailLoader::Urgency::Later);
        // Cancelling drops the requests still waiting; those a worker has already taken may
        // finish. The test therefore asks for fewer than 40 deliveries and not for none.
        loader.cancelWaiting();
        loader.waitForDone();
        // Delivers what the finished workers have sent, so that the count below is final.
        QCoreApplication::processEvents();
        QVERIFY2(ready.count() < 40, qPrintable(QString::number(ready.count())));
    }
};

// Runs with a QCoreApplication, without a display: QImage needs no window system, and the loader
// tests need just the event loop for their signals.
QTEST_GUILESS_MAIN(TestThumbnailCache)
#include "tst_thumbnail_cache.moc"
