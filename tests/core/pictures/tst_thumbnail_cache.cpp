// Thumbnails in the desktop's shared cache: names, sizes, the stored keys,
// reuse while the picture is unchanged, and the loader's worker threads.
#include "pictures/thumbnail_cache.h"
#include "pictures/thumbnail_loader.h"
#include "support/data_set_files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velisto;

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
        QTest::newRow("landscape") << QSize(640, 480) << QSize(128, 96);
        QTest::newRow("portrait") << QSize(480, 640) << QSize(96, 128);
        QTest::newRow("square") << QSize(1000, 1000) << QSize(128, 128);
        QTest::newRow("exactly 128") << QSize(128, 20) << QSize(128, 20);
        QTest::newRow("small stays small") << QSize(40, 30) << QSize(40, 30);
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
        setModified(picture, QDateTime::fromSecsSinceEpoch(1765800000));

        const QImage thumbnail = cachedThumbnail(cache, picture);
        QCOMPARE(thumbnail.size(), QSize(128, 96));
        QCOMPARE(thumbnail.pixelColor(64, 48), QColor(Qt::blue));

        const QString stored = normalThumbnailPath(cache, picture);
        QCOMPARE(QImageReader(stored).format(), QByteArray("png"));
        const QImage read(stored);
        QCOMPARE(read.text(QStringLiteral("Thumb::URI")).toUtf8(), thumbnailUri(picture));
        QCOMPARE(read.text(QStringLiteral("Thumb::MTime")), QStringLiteral("1765800000"));
        QCOMPARE(read.size(), QSize(128, 96));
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
        cachedThumbnail(cache, picture);
        // Another program made this one (same keys, other pixels): it is used.
        const QString stored = normalThumbnailPath(cache, picture);
        QImage other = QImageReader(stored).read();
        other.fill(Qt::yellow);
        other.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(thumbnailUri(picture)));
        other.setText(QStringLiteral("Thumb::MTime"),
                      QString::number(QFileInfo(picture).lastModified().toSecsSinceEpoch()));
        QVERIFY(other.save(stored, "PNG"));
        QCOMPARE(cachedThumbnail(cache, picture).pixelColor(5, 5), QColor(Qt::yellow));

        // The picture changed since: made again from the picture.
        writePicture(picture, QSize(300, 300), Qt::red);
        setModified(picture, QFileInfo(picture).lastModified().addSecs(60));
        QCOMPARE(cachedThumbnail(cache, picture).pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(QImageReader(stored).read().pixelColor(5, 5), QColor(Qt::red));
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
        file.write("BM not a picture");
        file.close();
        QVERIFY(cachedThumbnail(cache, picture).isNull());
        QVERIFY(!QFile::exists(normalThumbnailPath(cache, picture)));
    }

    void cacheThatCannotBeWrittenStillGivesTheThumbnail()
    {
        QTemporaryDir dir;
        // A file where the cache folder should be.
        const QString cache = dir.filePath(QStringLiteral("thumbnails"));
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
        QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);

        QVERIFY(!loader.thumbnail(picture, modified, ThumbnailLoader::Urgency::Now).known);
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toString(), picture);
        const ThumbnailLoader::Thumbnail made = loader.thumbnail(picture, modified, ThumbnailLoader::Urgency::Now);
        QVERIFY(made.known);
        QCOMPARE(made.picture.size(), QSize(128, 64));

        // Asked again while it waits or is made: delivered once.
        const QString second = writePicture(dir.filePath(QStringLiteral("b.bmp")), QSize(20, 20));
        for (int i = 0; i < 5; ++i)
            loader.thumbnail(second, QFileInfo(second).lastModified(), ThumbnailLoader::Urgency::Now);
        loader.waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 2);

        // A picture changed since it was made is asked for again.
        QVERIFY(!loader.thumbnail(picture, modified.addSecs(1), ThumbnailLoader::Urgency::Now).known);
        QTRY_COMPARE(ready.count(), 3);
    }

    void onScreenComesBeforeWaitingOnes()
    {
        QTemporaryDir dir;
        ThumbnailLoader loader(dir.filePath(QStringLiteral("thumbnails")));
        QStringList order;
        connect(&loader, &ThumbnailLoader::thumbnailReady, this, [&](const QString &path) { order << path; });
        QStringList pictures;
        for (int i = 0; i < 40; ++i)
            pictures << writePicture(dir.filePath(QStringLiteral("p%1.bmp").arg(i)), QSize(640, 480));
        for (const QString &picture : pictures)
            loader.thumbnail(picture, QFileInfo(picture).lastModified(), ThumbnailLoader::Urgency::Later);
        loader.thumbnail(pictures.last(), QFileInfo(pictures.last()).lastModified(), ThumbnailLoader::Urgency::Now);
        QTRY_COMPARE(order.size(), 40);
        // The workers had at most the first few taken when it moved to the front.
        QVERIFY2(order.indexOf(pictures.last()) < 8, qPrintable(order.join(QLatin1Char(' '))));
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
        loader.cancelWaiting();
        loader.waitForDone();
        QCoreApplication::processEvents();
        QVERIFY2(ready.count() < 40, qPrintable(QString::number(ready.count())));
    }
};

QTEST_GUILESS_MAIN(TestThumbnailCache)
#include "tst_thumbnail_cache.moc"
