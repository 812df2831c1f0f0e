// Photograph-sized pictures reuse the blocks of the ones that went, within
// the bound of three pictures in use and kept together; small ones are
// allocated as usual.
#include "pictures/picture_allocation.h"

#include <QTest>
#include <vector>

using namespace velisto;

namespace {

// 2000 x 1000 pixels: 6 MB, three huge pages.
constexpr int kWidth = 2000;
constexpr int kHeight = 1000;
constexpr qsizetype kBlock = qsizetype(6) << 20;

} // namespace

class TestPictureAllocation : public QObject {
    Q_OBJECT
private slots:
    void init() { releaseKeptPictures(); }
    void cleanup() { releaseKeptPictures(); }

    void blockOfAPictureGoneIsReused_data()
    {
        QTest::addColumn<QSize>("next");
        QTest::addColumn<bool>("reused");
        QTest::newRow("the same size") << QSize(kWidth, kHeight) << true;
        QTest::newRow("a little smaller, rows padded") << QSize(kWidth - 41, kHeight - 30) << true;
        QTest::newRow("less than half of it") << QSize(kWidth / 2, kHeight / 2 - 10) << false;
        QTest::newRow("larger") << QSize(kWidth, kHeight + 400) << false;
    }
    void blockOfAPictureGoneIsReused()
    {
        QFETCH(QSize, next);
        QFETCH(bool, reused);
        const uchar *before = nullptr;
        {
            QImage first = newRgb888Picture(kWidth, kHeight);
            QVERIFY(!first.isNull());
            first.fill(Qt::red);
            before = first.constBits();
        }
        QCOMPARE(keptPictureBytes(), kBlock);
        QImage second = newRgb888Picture(next.width(), next.height());
        QVERIFY(!second.isNull());
        QCOMPARE(second.size(), next);
        QCOMPARE(second.bytesPerLine(), (qsizetype(next.width()) * 3 + 3) / 4 * 4);
        QCOMPARE(second.constBits() == before, reused);
        QCOMPARE(keptPictureBytes(), reused ? 0 : kBlock);
        // The bytes past each row's pixels are zero, whatever was there.
        const qsizetype rowBytes = qsizetype(next.width()) * 3;
        for (int y = 0; y < next.height(); ++y)
            for (qsizetype x = rowBytes; x < second.bytesPerLine(); ++x)
                QCOMPARE(second.constScanLine(y)[x], uchar(0));
        // Its own to write: the block's earlier picture is gone.
        second.fill(Qt::blue);
        QCOMPARE(second.pixelColor(next.width() - 1, next.height() - 1), QColor(Qt::blue));
    }

    // Pictures in use and blocks kept: never more than three pictures.
    void keptWithinTheBound_data()
    {
        QTest::addColumn<int>("inUse");
        QTest::addColumn<int>("gone");
        QTest::addColumn<int>("kept");
        QTest::newRow("one gone") << 0 << 1 << 1;
        QTest::newRow("three gone") << 0 << 3 << 3;
        QTest::newRow("four gone") << 0 << 4 << 3;
        QTest::newRow("two in use, two gone") << 2 << 2 << 1;
        QTest::newRow("three in use, one gone") << 3 << 1 << 0;
    }
    void keptWithinTheBound()
    {
        QFETCH(int, inUse);
        QFETCH(int, gone);
        QFETCH(int, kept);
        std::vector<QImage> pictures;
        for (int i = 0; i < inUse + gone; ++i)
            pictures.push_back(newRgb888Picture(kWidth, kHeight));
        pictures.resize(std::size_t(inUse));
        QCOMPARE(keptPictureBytes(), kept * kBlock);
    }

    void smallPicturesAreNotKept()
    {
        {
            QImage small = newRgb888Picture(640, 480);
        }
        QCOMPARE(keptPictureBytes(), qsizetype(0));
    }
};

QTEST_GUILESS_MAIN(TestPictureAllocation)
#include "tst_picture_allocation.moc"
