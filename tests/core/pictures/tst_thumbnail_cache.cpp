// Thumbnails in the desktop's shared cache: names, sizes, the stored keys,
// reuse while the picture is unchanged, stored thumbnails checked before
// they are decoded, pictures read reduced for them, any failure as no
// thumbnail and a warning, and the loader's workers: the order they take
// requests in, cancelling and dropping the loader.
#include "base/error.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_workers.h"
#include "pictures/reduced_picture.h"
#include "pictures/thumbnail_cache.h"
#include "pictures/thumbnail_loader.h"
#include "pictures/thumbnail_queue.h"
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
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace velisto;

namespace {

// Red in the top third, green in the middle, blue in the bottom third: shows
// whether a picture came out upright.
QImage threeBands(QSize size)
{
    // RGB888 stores three bytes a pixel in the order red, green, blue, which the byte offsets
    // below rely on. The green fill covers every pixel first, so only the outer bands are written
    // by hand.
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(Qt::green);
    // A height that 3 does not divide leaves the remainder to the green band: 10 rows give 3 red,
    // 4 green and 3 blue.
    const int third = size.height() / 3;
    for (int y = 0; y < third; ++y) {
        // Clears only the 3 * width bytes that hold pixels, not the padding a scan line may have
        // after them. Without it the green of the fill would stay and mix with the red.
        std::fill_n(reinterpret_cast<uchar *>(picture.scanLine(y)), size.width() * 3, uchar(0));
        for (int x = 0; x < size.width(); ++x)
            picture.scanLine(y)[3 * x] = 255;
        // The same y counts up from the last row here, so one loop paints both bands and they
        // cannot meet: y runs to third - 1 only.
        for (int x = 0; x < size.width(); ++x) {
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
    // BMP rows are padded to a multiple of 4 bytes. At 24 bits a width of 5 needs 15 bytes, and
    // (15 + 3) / 4 * 4 makes 16; a width of 2400 needs 7200 and gets no padding.
    const int rowBytes = (width * bytesPerPixel + 3) / 4 * 4;
    // A top-down height goes into the unsigned header field as its two's complement: -1800 becomes
    // 4294965496, which a reader taking the field as signed sees as -1800 again.
    QByteArray file = bmpHeaderOnly(quint32(width), topDown ? quint32(-height) : quint32(height));
    // Byte 28 is the low byte of the header's bits per pixel: 14 bytes of file header, then offset
    // 14 in the info header. Both depths used here, 24 and 32, fit into that one byte.
    file[28] = char(bitsPerPixel);
    for (int i = 0; i < height; ++i) {
        // The first row in the file is the picture's last one unless the file is top down. Both
        // variants therefore describe the same upright picture.
        const uchar *rgb = picture.constScanLine(topDown ? i : height - 1 - i);
        // Starting from zeros supplies the padding at the row's end and, at 32 bits, the fourth
        // byte of each pixel, which the loop does not set.
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            // BMP keeps blue first and red last, the reverse of RGB888, so the bytes 0 and 2 of a
            // pixel change places. The picture passed in must be RGB888 for these offsets to hold.
            row[x * bytesPerPixel] = char(rgb[3 * x + 2]);
            row[x * bytesPerPixel + 1] = char(rgb[3 * x + 1]);
            row[x * bytesPerPixel + 2] = char(rgb[3 * x]);
        }
        file += row;
    }
    return file;
}

// Encodes in memory, so that a test can hand the bytes on as a data column and write them under
// whatever name it wants. The progressive setting matters for JPEG only; the quality of 95 keeps
// flat colours within the tolerance the tests allow.
QByteArray encoded(const QImage &picture, const char *format, bool progressive = false)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return data;
}

// The largest difference of a colour channel between two pictures of one size, and the mean one.
QPair<int, double> differences(const QImage &a, const QImage &b)
{
    // Walks the size of the first picture, so the second must be at least as large; the caller
    // compares the sizes before it asks for the differences.
    int worst = 0;
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Reading through pixel() gives the same QRgb layout whatever format each picture is
            // in, so a stored thumbnail and a freshly scaled one can be compared without
            // converting either.
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int difference :
                 {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) {
                worst = std::max(worst, difference);
                total += difference;
            }
        }
    // Three channels a pixel were added up, hence the 3.0. Being a double, it also keeps the
    // product of the sides from being computed as an int. Both sides must be above zero.
    return {worst, double(total) / (3.0 * a.width() * a.height())};
}

// Holds the thumbnail workers, made one, until released: whatever is asked
// meanwhile waits, and that one worker then takes the requests one by one.
class HeldThumbnailWorker {
public:
    // The order matters. Tasks left over from an earlier test are waited for first, because
    // lowering the thread count does not stop threads that are already busy. Then the limit
    // becomes one, and the task started last occupies that one thread until release(). Whatever is
    // started on the pool afterwards has to queue behind it.
    HeldThumbnailWorker() : m_workersBefore(thumbnailWorkers().maxThreadCount())
    {
        thumbnailWorkers().waitForDone();
        thumbnailWorkers().setMaxThreadCount(1);
        // The task uses this object's semaphore through the captured pointer, so the object must
        // outlive the task; the destructor sees to that.
        thumbnailWorkers().start([this] { m_release.acquire(); });
    }
    // Releases first, or the wait would never end when a test left early without calling
    // release(). Waiting before the members go keeps the semaphore alive while the task may still
    // use it, and the old thread count returns only once the pool is idle.
    ~HeldThumbnailWorker()
    {
        release();
        thumbnailWorkers().waitForDone();
        thumbnailWorkers().setMaxThreadCount(m_workersBefore);
    }
    void release()
    {
        // Makes a second call harmless: a test releases the worker itself, and the destructor then
        // calls this again. The flag is not atomic, so release() belongs to the test's thread.
        if (!m_released)
            m_release.release();
        m_released = true;
    }

private:
    // Taken in the initialiser list, before the constructor's body lowers the limit. The pool is
    // shared by the whole process, so later tests would otherwise run with one worker.
    const int m_workersBefore;
    QSemaphore m_release;
    bool m_released = false;
};

} // namespace

// Qt Test calls each private slot as a test; a slot ending in _data fills the rows with which the
// slot of the same name is then run, once for each row. Files go into a temporary folder of the
// running test, but the worker pool and the environment are shared by all of them, so a test that
// alters either puts it back.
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
        // The expected name is hashed from the URI written out here, not from what thumbnailUri()
        // returns, so a wrong escape cannot cancel itself out. The ü becomes its two UTF-8 bytes,
        // C3 and BC, and the blank becomes %20.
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
        QCOMPARE(thumbnailUri(picture), uri);
        // Neither the picture nor the folder /c has to exist: the name follows from the path's
        // text alone.
        QCOMPARE(normalThumbnailPath(QStringLiteral("/c"), picture), thumbnail);
    }

    void cacheFolderFollowsXdgCacheHome()
    {
        // The environment belongs to the whole process, so the value found here is put back after
        // the comparison.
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
        // These two rows hold the lower bound: a picture that already fits into 128 x 128 keeps
        // its size and is not enlarged.
        QTest::newRow("exactly 128") << QSize(128, 20) << QSize(128, 20);
        QTest::newRow("small stays small") << QSize(40, 30) << QSize(40, 30);
        // In proportion the height would be 5 * 128 / 2000 = 0.32, which rounds to 0 and would
        // leave an empty picture; at least one row has to remain.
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
        // A fixed time, so that the text stored under Thumb::MTime can be compared with a literal:
        // whole seconds since 1970 in decimal.
        setModified(picture, QDateTime::fromSecsSinceEpoch(1765800000));

        const QImage thumbnail = cachedThumbnail(cache, picture);
        QCOMPARE(thumbnail.size(), QSize(128, 96));
        QCOMPARE(thumbnail.pixelColor(64, 48), QColor(Qt::blue));

        const QString stored = normalThumbnailPath(cache, picture);
        // From here on the stored file is checked, not the picture returned, since other programs
        // read the file and depend on its format, keys and size.
        QCOMPARE(QImageReader(stored).format(), QByteArray("png"));
        const QImage read(stored);
        QCOMPARE(read.text(QStringLiteral("Thumb::URI")).toUtf8(), thumbnailUri(picture));
        QCOMPARE(read.text(QStringLiteral("Thumb::MTime")), QStringLiteral("1765800000"));
        QCOMPARE(read.size(), QSize(128, 96));
        // Compressed at zlib's fastest level: the pixel data's zlib header
        // (right after the first IDAT chunk's length and type) says so.
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        const qsizetype idat = png.indexOf("IDAT");
        // The two bytes read next lie at idat + 4 and idat + 5, so the file has to reach at least
        // to idat + 6.
        QVERIFY(idat > 0 && idat + 6 <= png.size());
        QCOMPARE(quint8(png[idat + 4]) & 0x0F, 8); // deflate
        QCOMPARE(quint8(png[idat + 5]) >> 6, 0);   // FLEVEL 0: the fastest levels
        // Masks out the bits of interest and expects none of them set. The thumbnail shows what
        // the picture shows, so other users must not be able to read it, even where the picture's
        // folder is closed to them and the cache is not.
        QCOMPARE(QFile::permissions(stored) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup),
                 QFile::Permissions());
        // The folder is checked too, because the names in it would tell others which pictures
        // exist.
        QCOMPARE(QFile::permissions(cache + QStringLiteral("/normal")) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
    }

    void unchangedPictureUsesTheStoredThumbnail()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        const QString picture = writePicture(dir.filePath(QStringLiteral("a.bmp")), QSize(300, 300));
        // Called only to fill the cache; the result is not needed.
        cachedThumbnail(cache, picture);
        // Another program made this one (same keys, other pixels): it is used.
        const QString stored = normalThumbnailPath(cache, picture);
        // Starting from the stored thumbnail keeps its size. The new colour is one the picture
        // does not contain, so the pixel read later tells where the thumbnail came from.
        QImage other = QImageReader(stored).read();
        other.fill(Qt::yellow);
        other.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(thumbnailUri(picture)));
        // Both keys must match for the stored file to count as this picture's: the URI and the
        // modification time in whole seconds.
        other.setText(QStringLiteral("Thumb::MTime"),
                      QString::number(QFileInfo(picture).lastModified().toSecsSinceEpoch()));
        QVERIFY(other.save(stored, "PNG"));
        QCOMPARE(cachedThumbnail(cache, picture).pixelColor(5, 5), QColor(Qt::yellow));

        // The picture changed since: made again from the picture.
        writePicture(picture, QSize(300, 300), Qt::red);
        // The stored time has a resolution of one second. Writing the picture again within the
        // same second would leave it looking unchanged, so the time is moved on by a minute.
        setModified(picture, QFileInfo(picture).lastModified().addSecs(60));
        QCOMPARE(cachedThumbnail(cache, picture).pixelColor(5, 5), QColor(Qt::red));
        // The new thumbnail must also have replaced the yellow one in the cache, not only been
        // returned.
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
        // 256 is the largest side still taken and the next row's 257 the first refused, so the two
        // rows pin the limit from both sides.
        QTest::newRow("256 x 256 from another program") << QSize(256, 256) << 0 << true;
        QTest::newRow("257 x 100") << QSize(257, 100) << 0 << false;
        QTest::newRow("20000 x 20000 claimed in a small file") << QSize(20000, 20000) << 0 << false;
        // The picture itself is small and valid and the bytes follow its end, so nothing but the
        // file's length of over 2097152 bytes can make it refused.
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
        // Written with the right URI and time, so that a planted file is refused for its size and
        // not for its keys.
        const QByteArray modified = QByteArray::number(QFileInfo(picture).lastModified().toSecsSinceEpoch());
        const QString path = normalThumbnailPath(cache, picture);
        // Nothing has been stored yet, so the folder for the planted file has to be made here.
        QDir().mkpath(QFileInfo(path).path());
        QByteArray planted;
        // The 20000 x 20000 row has 400000000 pixels and gets only a header claiming them; the
        // others, with 65536 pixels at most, are real pictures. The product is taken in 64 bits so
        // that larger rows could not overflow.
        if (qint64(stored.width()) * stored.height() > 1000000) {
            planted = pngHeaderOnly(stored, {{"Thumb::URI", uri}, {"Thumb::MTime", modified}});
        } else {
            QImage other(stored, QImage::Format_RGB32);
            other.fill(Qt::yellow);
            other.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(uri));
            other.setText(QStringLiteral("Thumb::MTime"), QString::fromLatin1(modified));
            planted = encoded(other, "png");
        }
        writeFile(path, planted + QByteArray(padding, '\0'));

        const QImage thumbnail = cachedThumbnail(cache, picture);
        // The colour tells the two sources apart: yellow for the planted file, red for the
        // picture.
        QCOMPARE(thumbnail.pixelColor(5, 5), taken ? QColor(Qt::yellow) : QColor(Qt::red));
        // Made from the picture of 300 x 200, the thumbnail is 128 wide and 200 * 128 / 300 =
        // 85.3, so 85 high.
        QCOMPARE(thumbnail.size(), taken ? stored : QSize(128, 85));
        // Made again: stored in its place.
        QCOMPARE(QImageReader(path).size(), taken ? stored : QSize(128, 85));
    }

    // Only regular files are read or replaced in the cache, never through
    // a link and never waiting on a FIFO: the thumbnail is made from the
    // picture, the stand-in at its name stays as it is, and the file a link
    // leads to is untouched.
    void cacheEntryThatIsNoRegularFileStaysAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a file outside") << "link";
        QTest::newRow("link to a FIFO") << "link to fifo";
        QTest::newRow("cache folder is a link") << "folder link";
    }
    void cacheEntryThatIsNoRegularFileStaysAsItIs()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        const QString picture = writePicture(dir.filePath(QStringLiteral("a.bmp")), QSize(256, 128), Qt::red);
        const QString path = normalThumbnailPath(cache, picture);
        const QString outside = dir.filePath(QStringLiteral("draussen"));
        QVERIFY(QDir().mkpath(outside));
        // Here the folder "normal" is itself the link, so only its parent may be created; in the
        // other cases it must be a real folder.
        if (kind == QLatin1String("folder link")) {
            QVERIFY(QDir().mkpath(cache));
            QVERIFY(QFile::link(outside, cache + QStringLiteral("/normal")));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        }
        // The FIFO lies either at the thumbnail's own name or outside, where a link leads to it.
        // For the two kinds without a FIFO the name is worked out but not used.
        const QString fifo = kind == QLatin1String("fifo") ? path : outside + QStringLiteral("/fifo");
        if (kind.endsWith(QLatin1String("fifo")))
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind == QLatin1String("link")) {
            // The target gets content and a permission for others that a private thumbnail would
            // not have. Writing through the link would change the first, setting permissions
            // through it the second.
            writeFile(outside + QStringLiteral("/ziel.png"), "draußen");
            QFile(outside + QStringLiteral("/ziel.png"))
                .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
            QVERIFY(QFile::link(outside + QStringLiteral("/ziel.png"), path));
        } else if (kind == QLatin1String("link to fifo")) {
            QVERIFY(QFile::link(fifo, path));
        }

        // Opening a FIFO for reading normally blocks until someone opens it for writing, and
        // nobody does here: code that opened it that way would hang the test at this call.
        const QImage thumbnail = cachedThumbnail(cache, picture);
        QCOMPARE(thumbnail.size(), QSize(128, 64));
        QCOMPARE(thumbnail.pixelColor(5, 5), QColor(Qt::red));
        QFileInfo entry(path);
        if (kind == QLatin1String("fifo")) {
            struct stat info {};
            // lstat() looks at the entry itself and does not follow links, so this holds only if
            // the FIFO is still there under its name.
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
        } else if (kind == QLatin1String("folder link")) {
            // Hidden and system entries are listed as well, so a temporary file left behind the
            // link would be noticed, not just a finished thumbnail.
            QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList());
        } else {
            // Covers both kinds of link: a thumbnail renamed over the entry would have turned it
            // into a regular file.
            QVERIFY(entry.isSymLink());
        }
        if (kind == QLatin1String("link")) {
            QFile target(outside + QStringLiteral("/ziel.png"));
            QVERIFY(target.open(QIODevice::ReadOnly));
            QCOMPARE(target.readAll(), QByteArray("draußen"));
            QVERIFY(target.permissions() & QFile::ReadOther);
        }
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
        // JPEG files are used as they are. For the other formats the decoded photograph is stored
        // again without loss, so BMP and PNG reading are tried on real picture content.
        if (format != QLatin1String("jpg")) {
            path = dir.filePath(QStringLiteral("p.") + format);
            if (format == QLatin1String("bmp"))
                savePictureBmp(loadPicture(source), path);
            else
                QVERIFY(loadPicture(source).save(path, "png"));
        }
        // Loaded from the file the thumbnail is made from, not from the source photograph, so both
        // sides of the comparison start from the same pixels.
        const QImage whole = loadPicture(path);
        // The reference: the whole picture decoded and then scaled smoothly in one step.
        const QImage before = whole.scaled(kNormalThumbnailSide, kNormalThumbnailSide, Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
        const QImage thumbnail = cachedThumbnail(dir.filePath(QStringLiteral("thumbnails")), path);
        // Must come before differences(), which reads both pictures at the coordinates of the
        // first.
        QCOMPARE(thumbnail.size(), before.size());
        const auto [worst, mean] = differences(thumbnail, before);
        // Reading in reduced form averages pixels differently, so single channels at sharp edges
        // may be off by up to 32 of 255, while a mean of at most 1 keeps the picture as a whole
        // from shifting. Both values are printed on failure.
        QVERIFY2(worst <= 32 && mean <= 1.0, qPrintable(QStringLiteral("%1 %2").arg(worst).arg(mean)));
    }

    // Read for a thumbnail, a picture is reduced while it is read: BMP rows
    // as they come, JPEG through libjpeg's reduced decoding.
    void pictureIsReadReducedAndUpright_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("reduced");
        // Large enough that each reader has to reduce it, with bands of 600 rows each.
        const QImage bands = threeBands(QSize(2400, 1800));
        // Asked for 256 x 256, the picture is reduced by the whole number 9: 2400 / 9 gives 267
        // and 1800 / 9 gives 200. By 10 the width would be 240, less than the 256 wanted.
        QTest::newRow("24-bit BMP, bottom up") << bmpFile(bands, 24, false) << QSize(267, 200);
        QTest::newRow("24-bit BMP, top down") << bmpFile(bands, 24, true) << QSize(267, 200);
        QTest::newRow("32-bit BMP") << bmpFile(bands, 32, false) << QSize(267, 200);
        // libjpeg scales in eighths, and 1/8 is its smallest step: 2400 / 8 = 300 and 1800 / 8 =
        // 225. That is why the JPEG rows expect another size than the rest.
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
        // The name has no suffix, so the format can be told from the content only.
        const QString path = dir.filePath(QStringLiteral("gross"));
        writeFile(path, file);
        const ReducedPicture read = readReducedPicture(path, QSize(256, 256));
        QCOMPARE(read.fullSize, QSize(2400, 1800));
        QCOMPARE(read.picture.size(), reduced);
        // One pixel format whatever the file was, including the 32-bit and the palette BMP.
        QCOMPARE(read.picture.format(), QImage::Format_RGB888);
        // JPEG does not bring pure colours back exactly, so each channel may be off by up to 7.
        const auto near = [](QColor colour, QColor expected) {
            return std::abs(colour.red() - expected.red()) < 8 && std::abs(colour.green() - expected.green()) < 8
                   && std::abs(colour.blue() - expected.blue()) < 8;
        };
        const int x = reduced.width() / 2;
        // Sampled a little inside the top and bottom edges and in the middle, far from the borders
        // between bands. A picture upside down would swap red and blue, and so would one with its
        // channels in BMP order.
        QVERIFY(near(read.picture.pixelColor(x, 2), Qt::red));
        QVERIFY(near(read.picture.pixelColor(x, reduced.height() / 2), Qt::green));
        QVERIFY(near(read.picture.pixelColor(x, reduced.height() - 3), Qt::blue));
    }

    void pictureTooLargeForAThumbnailIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message"); // %1: the path
        // The data is only a header claiming the size. At 4 bytes a pixel 16000 x 16000 would take
        // 1024000000 bytes, so the refusal has to come from the claimed size before any pixels are
        // read.
        QTest::newRow("PNG of 16000 x 16000 (1 GB decoded)")
            << pngHeaderOnly(QSize(16000, 16000))
            << "Das Bild %1 ist mit 16000 x 16000 Pixeln zu groß, um daraus eine Vorschau zu machen.";
        QTest::newRow("BMP header claiming 70000 x 10")
            << bmpHeaderOnly(70000, 10)
            << "Das Bild %1 ist mit 70000 x 10 Pixeln zu groß; jede Seite darf höchstens 65535 Pixel haben.";
        // Each side is below 65535, so this passes the limit of the row above; with no pixel rows
        // behind the header it then fails as a file that cannot be read.
        QTest::newRow("BMP header claiming 60000 x 60000")
            << bmpHeaderOnly(60000, 60000) << "Datei %1 kann nicht geöffnet werden";
        QTest::newRow("not a picture") << QByteArray("BM kaputt") << "Datei %1 kann nicht geöffnet werden";
    }
    void pictureTooLargeForAThumbnailIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bild.bmp"));
        writeFile(path, file);
        QCOMPARE(errorOf([&] { readReducedPicture(path, QSize(256, 256)); }), message.arg(path));
        // Has to be announced before the call that logs it, and the test fails if the warning does
        // not come. The path and the message are put in by one call of arg(), so a % inside either
        // is not taken for a placeholder.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Vorschaubild von %1: %2").arg(path, message.arg(path))));
        // The same failure that readReducedPicture() throws arrives here as a null picture, as the
        // cache's callers get no exception.
        QVERIFY(cachedThumbnail(dir.filePath(QStringLiteral("thumbnails")), path).isNull());
    }

    // A progressive JPEG keeps all its coefficients while it is decoded,
    // whatever its reduction: beyond the limit it is refused, not decoded.
    void progressiveJpegBeyondTheMemoryLimitIsRefused()
    {
        const QImage bands = threeBands(QSize(1200, 900));
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("p.jpg")), encoded(bands, "jpeg", true));
        // The same picture as baseline JPEG is the counter-check: it is decoded row by row and
        // gets by with the same limit.
        writeFile(dir.filePath(QStringLiteral("b.jpg")), encoded(bands, "jpeg"));
        QFile progressiveFile(dir.filePath(QStringLiteral("p.jpg")));
        QFile baselineFile(dir.filePath(QStringLiteral("b.jpg")));
        QVERIFY(progressiveFile.open(QIODevice::ReadOnly) && baselineFile.open(QIODevice::ReadOnly));
        // Coefficients take 2 bytes each. With the colour channels halved both ways, 1200 x 900 x
        // 1.5 x 2 makes 3240000 bytes against a limit of 1048576.
        constexpr qint64 kLimit = 1 << 20; // a third of its coefficients
        // The name passed in is used for the message, which is why the bare p.jpg is expected and
        // not the path in the temporary folder.
        QCOMPARE(errorOf([&] { decodeJpegReduced(progressiveFile, QStringLiteral("p.jpg"), QSize(256, 256), kLimit); }),
                 QStringLiteral("Das JPEG-Bild p.jpg ist beschädigt oder hat ein nicht unterstütztes Format."));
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
        foreign.setText(QStringLiteral("Thumb::URI"), QStringLiteral("file:///elsewhere/a.bmp"));
        // The time matches the picture's and the file lies at the right name, so the foreign URI
        // is the only reason left to refuse it.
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
        // Begins with the two letters of a BMP, so the file is recognised as one by its start and
        // fails only on what follows.
        file.write("BM not a picture");
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Vorschaubild von .*broken\\.bmp: ")));
        QVERIFY(cachedThumbnail(cache, picture).isNull());
        // A failure must not be stored, or an empty thumbnail would stand for the picture from
        // then on.
        QVERIFY(!QFile::exists(normalThumbnailPath(cache, picture)));
    }

    void cacheThatCannotBeWrittenStillGivesTheThumbnail()
    {
        QTemporaryDir dir;
        // A file where the cache folder should be.
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        // A regular file at the folder's name makes creating the folder fail for every user, while
        // missing write permission would not stop root.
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
        // Set up before the first request, so that no signal can be missed.
        QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);

        // The first request only hands the work to the workers and answers "not known yet"; the
        // caller learns of the result through the signal and asks again.
        QVERIFY(!loader.thumbnail(picture, modified, ThumbnailLoader::Urgency::Now).known);
        // Keeps the event loop running while it waits, which the delivery needs.
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toString(), picture);
        // Asked with the same modification time, the loader now answers at once: 200 x 100 became
        // 128 x 64.
        const ThumbnailLoader::Thumbnail made = loader.thumbnail(picture, modified, ThumbnailLoader::Urgency::Now);
        QVERIFY(made.known);
        QCOMPARE(made.picture.size(), QSize(128, 64));

        // Asked again while it waits or is made: delivered once.
        const QString second = writePicture(dir.filePath(QStringLiteral("b.bmp")), QSize(20, 20));
        for (int i = 0; i < 5; ++i)
            loader.thumbnail(second, QFileInfo(second).lastModified(), ThumbnailLoader::Urgency::Now);
        // Waiting for the workers is not enough: what they made is delivered through the event
        // loop, so its events have to be handled before the signals are counted.
        loader.waitForDone();
        QCoreApplication::processEvents();
        // One signal from the first picture and one for all five requests of the second.
        QCOMPARE(ready.count(), 2);

        // A picture changed since it was made is asked for again.
        QVERIFY(!loader.thumbnail(picture, modified.addSecs(1), ThumbnailLoader::Urgency::Now).known);
        QTRY_COMPARE(ready.count(), 3);
    }

    // The order the workers take requests in, as each worker takes the
    // most urgent one when it starts a task. Each request is "name:N" (Now,
    // painted on screen) or "name:L" (Later).
    void queueTakesTheMostUrgentFirst_data()
    {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("taken");
        QTest::newRow("the others in the order asked")
            << QStringList{"a:L", "b:L", "c:L"} << QStringList{"a", "b", "c"};
        QTest::newRow("on screen before the others") << QStringList{"a:L", "b:L", "c:N"} << QStringList{"c", "a", "b"};
        QTest::newRow("painted last first") << QStringList{"a:N", "b:N", "c:N"} << QStringList{"c", "b", "a"};
        QTest::newRow("a waiting one painted moves ahead")
            << QStringList{"a:L", "b:L", "c:L", "b:N"} << QStringList{"b", "a", "c"};
        QTest::newRow("painted again moves ahead again") << QStringList{"a:N", "b:N", "a:N"} << QStringList{"a", "b"};
        QTest::newRow("asked later again keeps its place") << QStringList{"a:L", "b:L", "a:L"} << QStringList{"a", "b"};
        // A Later request does not take back the urgency a waiting picture already has.
        QTest::newRow("on screen asked later again stays ahead")
            << QStringList{"a:L", "b:N", "b:L"} << QStringList{"b", "a"};
        // a, asked for as Later first, is painted last and so moves to the front; d and b follow,
        // the later painted first, and c comes last as the only one not on screen.
        QTest::newRow("mixed") << QStringList{"a:L", "b:N", "c:L", "d:N", "a:N"} << QStringList{"a", "d", "b", "c"};
    }
    void queueTakesTheMostUrgentFirst()
    {
        QFETCH(QStringList, asked);
        QFETCH(QStringList, taken);
        // The queue is tried on its own, without threads, so the order it gives is exact.
        ThumbnailQueue queue;
        // A second account of what waits, kept by the test, from which it knows what ask() has to
        // return: true for a new picture, false for one already waiting.
        QSet<QString> waiting;
        for (const QString &request : asked) {
            const QString name = request.section(QLatin1Char(':'), 0, 0);
            const auto urgency = request.endsWith(QLatin1String(":N")) ? ThumbnailUrgency::Now
                                                                       : ThumbnailUrgency::Later;
            // A request is new only while its picture does not wait already.
            QCOMPARE(queue.ask({name, QDateTime()}, urgency), !waiting.contains(name));
            waiting.insert(name);
            QVERIFY(queue.contains(name));
        }
        QStringList order;
        // Ends at the first empty optional, so a request left twice in the queue would show up as
        // an extra name.
        while (const std::optional<ThumbnailRequest> request = queue.takeMostUrgent())
            order << request->picturePath;
        QCOMPARE(order, taken);
        QVERIFY(!queue.contains(taken.constFirst()));
    }

    void queueKeepsTheTimeAskedLast()
    {
        // The moment itself does not matter; the seconds added to it tell the first request from
        // the second.
        const QDateTime first(QDate(2026, 8, 4), QTime(10, 0));
        ThumbnailQueue queue;
        queue.ask({QStringLiteral("a"), first}, ThumbnailUrgency::Later);
        queue.ask({QStringLiteral("a"), first.addSecs(5)}, ThumbnailUrgency::Later);
        queue.ask({QStringLiteral("b"), first}, ThumbnailUrgency::Now);
        queue.ask({QStringLiteral("b"), first.addSecs(9)}, ThumbnailUrgency::Now);
        // b is Now and comes first. In both cases the time of the second request counts, since the
        // picture may have changed while it waited.
        QCOMPARE(queue.takeMostUrgent()->modified, first.addSecs(9));
        QCOMPARE(queue.takeMostUrgent()->modified, first.addSecs(5));
        // Asking twice must leave one entry, so after two taken the queue is empty.
        QVERIFY(!queue.takeMostUrgent());
        queue.ask({QStringLiteral("c"), first}, ThumbnailUrgency::Later);
        queue.clear();
        QVERIFY(!queue.contains(QStringLiteral("c")));
        QVERIFY(!queue.takeMostUrgent());
    }

    // With its one worker held until every request is in, the loader makes
    // the one on screen first and then the others in the order asked,
    // however the threads are scheduled.
    void onScreenComesBeforeWaitingOnes()
    {
        QTemporaryDir dir;
        ThumbnailLoader loader(dir.filePath(QStringLiteral("thumbnails")));
        QStringList order;
        connect(&loader, &ThumbnailLoader::thumbnailReady, this, [&](const QString &path) { order << path; });
        QStringList pictures;
        for (int i = 0; i < 40; ++i)
            pictures << writePicture(dir.filePath(QStringLiteral("p%1.bmp").arg(i)), QSize(640, 480));
        // Held before the first request, or the worker could start on the first pictures before
        // the urgent one is in. Declared after the loader, it is also destroyed first, so the pool
        // is idle again by the time the loader goes.
        HeldThumbnailWorker worker;
        for (const QString &picture : pictures)
            loader.thumbnail(picture, QFileInfo(picture).lastModified(), ThumbnailLoader::Urgency::Later);
        // This picture already waits at the very end as Later, so it has the longest way to the
        // front.
        loader.thumbnail(pictures.last(), QFileInfo(pictures.last()).lastModified(), ThumbnailLoader::Urgency::Now);
        worker.release();
        loader.waitForDone();
        QCoreApplication::processEvents();
        // Expected are p39 and then p0 to p38; p39 must not come a second time at its old place.
        QCOMPARE(order, QStringList{pictures.last()} + pictures.mid(0, 39));
    }

    void cancelledRequestsAreNotMade()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        ThumbnailLoader loader(cache);
        QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);
        QStringList pictures;
        for (int i = 0; i < 40; ++i)
            pictures << writePicture(dir.filePath(QStringLiteral("p%1.bmp").arg(i)), QSize(640, 480));
        // Written before the worker is held, like the others, so that only the moment of asking
        // sets it apart.
        const QString asked = writePicture(dir.filePath(QStringLiteral("danach.bmp")), QSize(640, 480));
        HeldThumbnailWorker worker;
        for (const QString &picture : pictures)
            loader.thumbnail(picture, QFileInfo(picture).lastModified(), ThumbnailLoader::Urgency::Later);
        // All 40 requests still wait here, as the only worker is held; none can have been started.
        loader.cancelWaiting();
        // One asked after cancelling is still made.
        loader.thumbnail(asked, QFileInfo(asked).lastModified(), ThumbnailLoader::Urgency::Later);
        worker.release();
        loader.waitForDone();
        QCoreApplication::processEvents();
        // Counts signals as well as files: a cancelled request must neither be made nor be
        // reported.
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toString(), asked);
        for (const QString &picture : pictures)
            QVERIFY2(!QFile::exists(normalThumbnailPath(cache, picture)), qPrintable(picture));
    }

    // Dropping the loader drops what waits: nothing of it is made, and the
    // workers' tasks end on their own.
    void droppedLoaderMakesNothingMore()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
        QStringList pictures;
        for (int i = 0; i < 10; ++i)
            pictures << writePicture(dir.filePath(QStringLiteral("p%1.bmp").arg(i)), QSize(640, 480));
        HeldThumbnailWorker worker;
        {
            // The loader lives in an inner scope and goes while the worker is still held. A
            // destructor that waited for its queued tasks would never return here.
            ThumbnailLoader loader(cache);
            for (const QString &picture : pictures)
                loader.thumbnail(picture, QFileInfo(picture).lastModified(), ThumbnailLoader::Urgency::Now);
        }
        worker.release();
        // Waits on the pool itself, as the loader is no longer there to ask. Its tasks still run
        // now and have to find nothing left to do without touching the destroyed loader.
        thumbnailWorkers().waitForDone();
        QCoreApplication::processEvents();
        for (const QString &picture : pictures)
            QVERIFY2(!QFile::exists(normalThumbnailPath(cache, picture)), qPrintable(picture));
    }
};

// Starts a QCoreApplication without a display, which is enough for QImage and for the event loop
// that delivers the loader's signals.
QTEST_GUILESS_MAIN(TestThumbnailCache)
#include "tst_thumbnail_cache.moc"
