// Where the photo window shows its positioning template.
#include "photo/photo_template.h"

#include <QTest>

using namespace velisto;

// Checks the template's place against fixed pixel values, so a change of rounding in the placing
// functions shows as a failed row. Qt Test runs each `_data` slot before the slot of the same
// name, then that slot once per row; column names and types must match the QFETCH lines.
class TestPhotoTemplate : public QObject {
    Q_OBJECT
private slots:
    // The expected tops are an eighth of the height, ties going to the even number: 470 / 8 =
    // 58.75 gives 59, 20 / 8 = 2.5 gives 2, 12 / 8 = 1.5 gives 2.
    void topForChakra6_data()
    {
        QTest::addColumn<int>("pictureHeight");
        QTest::addColumn<int>("top");
        QTest::newRow("designed size") << 480 << 60;
        QTest::newRow("rounded up") << 470 << 59;
        QTest::newRow("half to even, down") << 20 << 2;
        QTest::newRow("half to even, up") << 12 << 2;
        QTest::newRow("full screen") << 1070 << 134;
    }
    void topForChakra6()
    {
        QFETCH(int, pictureHeight);
        QFETCH(int, top);
        QCOMPARE(templateTopForChakra6(pictureHeight), top);
    }

    // The template's height counts because its bottom edge stays put: 264 + 163 and 289 + 138 both
    // end at 427, eight ninths of 480 rounded.
    void topForChakra1_data()
    {
        QTest::addColumn<int>("pictureHeight");
        QTest::addColumn<int>("templateHeight");
        QTest::addColumn<int>("top");
        QTest::newRow("designed size") << 480 << 163 << 264;
        QTest::newRow("normal size after the toggle") << 480 << 138 << 289;
        QTest::newRow("full screen") << 1070 << 404 << 547;
    }
    void topForChakra1()
    {
        QFETCH(int, pictureHeight);
        QFETCH(int, templateHeight);
        QFETCH(int, top);
        QCOMPARE(templateTopForChakra1(pictureHeight, templateHeight), top);
    }

    void place_data()
    {
        QTest::addColumn<int>("pictureWidth");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QRect>("place");
        QTest::newRow("normal size") << 640 << 60 << false << QRect(530, 60, 92, 138);
        QTest::newRow("normal size ignores the width") << 1910 << 7 << false << QRect(530, 7, 92, 138);
        QTest::newRow("full screen, designed width") << 640 << 60 << true << QRect(533, 60, 90, 135);
        // The height is one and a half times the width already rounded: 179 * 1.5 = 268.5 gives
        // 268, and below 269 * 1.5 = 403.5 gives 404.
        QTest::newRow("full screen, height half to even down") << 1270 << 134 << true << QRect(1058, 134, 179, 268);
        QTest::newRow("full screen, height half to even up") << 1910 << 134 << true << QRect(1592, 134, 269, 404);
    }
    void place()
    {
        QFETCH(int, pictureWidth);
        QFETCH(int, top);
        QFETCH(bool, fullScreen);
        QFETCH(QRect, place);
        QCOMPARE(templatePlace(pictureWidth, top, fullScreen), place);
    }

    // The chakra-1 template never covers the suggested chakra-1 ring: over
    // it, the template goes to the mirrored place on the picture's left.
    void clearOfTheRing_data()
    {
        QTest::addColumn<QRectF>("ring");
        QTest::addColumn<QRect>("place");
        // Its right edge, 614, is 31 short of the picture's at 645, so the mirrored place starts
        // at 5 + 31 = 36, at the same height.
        const QRect right(502, 300, 112, 163);
        QTest::newRow("ring in the middle") << QRectF(310, 350, 25, 25) << right;
        QTest::newRow("ring under the template") << QRectF(540, 380, 25, 25) << QRect(36, 300, 112, 163);
        // This ring's box ends at x = 505, three past the template's left edge; the next row's
        // ends at 495 and misses it.
        QTest::newRow("ring touching its edge") << QRectF(480, 290, 25, 25) << QRect(36, 300, 112, 163);
        QTest::newRow("ring beside it") << QRectF(470, 290, 25, 25) << right;
    }
    void clearOfTheRing()
    {
        QFETCH(QRectF, ring);
        QFETCH(QRect, place);
        // The picture spans 5 to 645, as in the photo window.
        QCOMPARE(templateClearOf(QRect(502, 300, 112, 163), ring, 5, 640), place);
    }
};

// No application object is created; the tests only compute with numbers and rectangles.
QTEST_APPLESS_MAIN(TestPhotoTemplate)
#include "tst_photo_template.moc"
