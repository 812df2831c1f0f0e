// The full decode of a PictureLoading on its worker: dropping the loading
// returns while the worker is still held at its start, whatever the worker
// throws becomes the Error that picture() reports, and a cancelled decode
// stops with no picture.
#include "base/error.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_io.h"
#include "pictures/picture_loading.h"
#include "pictures/picture_workers.h"
#include "support/error_of.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <new>
#include <stdexcept>

using namespace velisto;

namespace {

// A photograph-like JPEG of 4000 x 3000 pixels (several megabytes), made once.
QString largeJpeg(bool progressive)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(progressive ? QStringLiteral("gross-progressiv.jpg")
                                                     : QStringLiteral("gross.jpg"));
    if (QFile::exists(path))
        return path;
    QImage picture(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb(x * 255 / picture.width(), y * 255 / picture.height(), (x * 7 + y * 13) % 256);
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(picture))
        qFatal("the test JPEG could not be written");
    return path;
}

} // namespace

class TestPictureLoading : public QObject {
    Q_OBJECT
private slots:
    // A full decode started later waits until it is asked for: with its
    // workers idle, it has not begun; asked for, it runs once.
    void fullDecodeStartedLaterWaitsUntilAskedFor_data()
    {
        QTest::addColumn<bool>("byPicture");
        QTest::newRow("startFullDecode") << false;
        QTest::newRow("picture()") << true;
    }
    void fullDecodeStartedLaterWaitsUntilAskedFor()
    {
        QFETCH(bool, byPicture);
        std::atomic_int decodes = 0;
        PictureLoading loading(
            largeJpeg(false), QSize(640, 480), [&] { ++decodes; }, PictureLoading::FullDecodeStart::Later);
        QCOMPARE(loading.preview().size(), QSize(1000, 750));
        photographWorkers().waitForDone();
        QCOMPARE(decodes.load(), 0);
        if (!byPicture) {
            loading.startFullDecode();
            loading.startFullDecode();
            photographWorkers().waitForDone();
            QCOMPARE(decodes.load(), 1);
        }
        QCOMPARE(loading.picture().size(), QSize(4000, 3000));
        QCOMPARE(decodes.load(), 1);
    }

    // The worker is held before it decodes until the loading is gone: a
    // destructor that waited for the decode could not return meanwhile.
    void droppedWhileDecodingReturnsAtOnce()
    {
        QSemaphore workerHeld;
        QSemaphore releaseWorker;
        std::atomic_bool workerWentOn = false;
        auto loading = std::make_unique<PictureLoading>(largeJpeg(false), QSize(640, 480), [&] {
            workerHeld.release();
            // Only so that a destructor that waits fails the test instead of
            // hanging it: it would keep the worker here for a minute.
            releaseWorker.tryAcquire(1, 60000);
            workerWentOn = true;
        });
        QCOMPARE(loading->size(), QSize(4000, 3000));
        workerHeld.acquire();
        loading.reset();
        QVERIFY(!workerWentOn);
        releaseWorker.release();
        // The worker ends on its own, its decode cancelled and its picture dropped.
        photographWorkers().waitForDone();
        QVERIFY(workerWentOn);
    }

    void exceptionOnTheWorkerIsThePictureError_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("message"); // %1: the path
        QTest::addColumn<QString>("warning"); // empty: none
        QTest::newRow("the decoder's Error")
            << "Error"
            << "Das JPEG-Bild %1 ist beschädigt oder hat ein nicht unterstütztes Format."
            << "";
        QTest::newRow("out of memory") << "bad_alloc"
                                       << "Für das Bild %1 reicht der Arbeitsspeicher nicht."
                                       << "^Bild laden: .*bad_alloc";
        QTest::newRow("a library's exception")
            << "logic_error"
            << "Das Bild %1 kann nicht geladen werden. Unerwarteter Fehler: in der Bibliothek"
            << "^Bild laden: in der Bibliothek$";
        QTest::newRow("not an exception class")
            << "int"
            << "Das Bild %1 kann nicht geladen werden. Unerwarteter Fehler: unbekannte Ausnahme"
            << "^Bild laden: unbekannte Ausnahme$";
    }
    void exceptionOnTheWorkerIsThePictureError()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, message);
        QFETCH(QString, warning);
        const QString path = largeJpeg(false);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        PictureLoading loading(path, QSize(640, 480), [&] {
            if (thrown == QStringLiteral("Error"))
                throw Error(QStringLiteral("Das JPEG-Bild %1 ist beschädigt oder hat ein nicht unterstütztes Format.")
                                .arg(path));
            if (thrown == QStringLiteral("bad_alloc"))
                throw std::bad_alloc();
            if (thrown == QStringLiteral("logic_error"))
                throw std::logic_error("in der Bibliothek");
            throw 42;
        });
        QCOMPARE(errorOf([&] { loading.picture(); }), message.arg(path));
    }

    void cancelledDecodeStopsWithNoPicture_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::newRow("baseline") << false;
        // Its coded rows are all taken in before the first row comes out.
        QTest::newRow("progressive") << true;
    }
    void cancelledDecodeStopsWithNoPicture()
    {
        QFETCH(bool, progressive);
        QFile file(largeJpeg(progressive));
        QVERIFY(file.open(QIODevice::ReadOnly));
        std::atomic_bool cancelled = false;
        QCOMPARE(decodeJpeg(file, file.fileName(), &cancelled).size(), QSize(4000, 3000));
        cancelled = true;
        QVERIFY(decodeJpeg(file, file.fileName(), &cancelled).isNull());
    }
};

QTEST_GUILESS_MAIN(TestPictureLoading)
#include "tst_picture_loading.moc"
