// Where the crop window shows the photograph and its frame, and how a point
// of the view maps into the photograph: a table of photographs, views and
// frames, as the crop window's mouse and paint code use them.
#include "photo/crop_viewport.h"

#include <QTest>

using namespace velisto;

class TestCropViewport : public QObject {
    Q_OBJECT
private slots:
    void mapping_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSize>("view");
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("frameOnScreen");
        QTest::addColumn<QPointF>("viewPoint");
        QTest::addColumn<QPointF>("inPhoto");
        // A portrait in the 640 x 480 view: 3.75 photograph pixels a screen pixel.
        QTest::newRow("portrait, largest frame")
            << QSize(1200, 1800) << QSize(640, 480) << QRect(160, 0, 320, 480) << QRect(0, 450, 1200, 900)
            << QRect(160, 120, 320, 240) << QPointF(320, 240) << QPointF(600, 900);
        // Edges rounded to the nearest view pixel: 152 photograph pixels are 40.53 on screen.
        QTest::newRow("portrait, smallest frame on screen")
            << QSize(1200, 1800) << QSize(640, 480) << QRect(160, 0, 320, 480) << QRect(0, 450, 152, 114)
            << QRect(160, 120, 41, 30) << QPointF(160, 0) << QPointF(0, 0);
        QTest::newRow("landscape, letterboxed")
            << QSize(1600, 900) << QSize(640, 480) << QRect(0, 60, 640, 360) << QRect(400, 0, 1200, 900)
            << QRect(160, 60, 480, 360) << QPointF(640, 420) << QPointF(1600, 900);
        QTest::newRow("4:3 fills the view")
            << QSize(640, 480) << QSize(640, 480) << QRect(0, 0, 640, 480) << QRect(32, 24, 576, 432)
            << QRect(32, 24, 576, 432) << QPointF(10.5, 20) << QPointF(10.5, 20);
        QTest::newRow("a view of no size") << QSize(1200, 1800) << QSize(0, 0) << QRect() << QRect(0, 450, 1200, 900)
                                           << QRect() << QPointF(5, 5) << QPointF();
    }
    void mapping()
    {
        QFETCH(QSize, photo);
        QFETCH(QSize, view);
        QFETCH(QRect, placed);
        QFETCH(QRect, frame);
        QFETCH(QRect, frameOnScreen);
        QFETCH(QPointF, viewPoint);
        QFETCH(QPointF, inPhoto);
        const CropViewport viewport(photo, view);
        QCOMPARE(viewport.photoSize(), photo);
        QCOMPARE(viewport.photoOnScreen(), placed);
        QCOMPARE(viewport.frameOnScreen(frame), frameOnScreen);
        QCOMPARE(viewport.toPhoto(viewPoint), inPhoto);
    }

    // The frame (160, 120, 41, 30) on screen: inside it only the handle
    // grabs its corner, outside a near miss does too.
    void cornerAt_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("corner"); // -1: none
        QTest::newRow("on the top-left handle") << QPointF(163, 123) << int(FrameCorner::TopLeft);
        QTest::newRow("beside the handle, inside") << QPointF(167, 127) << -1;
        QTest::newRow("near miss outside") << QPointF(153, 113) << int(FrameCorner::TopLeft);
        QTest::newRow("too far outside") << QPointF(149, 113) << -1;
        QTest::newRow("bottom-right handle") << QPointF(200, 149) << int(FrameCorner::BottomRight);
        QTest::newRow("top-right, outside") << QPointF(208, 112) << int(FrameCorner::TopRight);
        QTest::newRow("bottom-left, on it") << QPointF(160, 149) << int(FrameCorner::BottomLeft);
        QTest::newRow("centre") << QPointF(180, 135) << -1;
    }
    void cornerAt()
    {
        QFETCH(QPointF, point);
        QFETCH(int, corner);
        const CropViewport viewport(QSize(1200, 1800), QSize(640, 480));
        const std::optional<FrameCorner> found = viewport.cornerAt(point, QRect(0, 450, 152, 114));
        QCOMPARE(found ? int(*found) : -1, corner);
    }

    void leastWidthFollowsTheShownSize()
    {
        // 40 screen pixels of a photograph shown 320 wide for 1200: 150, as a multiple of 4 152.
        QCOMPARE(CropViewport(QSize(1200, 1800), QSize(640, 480)).leastWidth(), 152);
        QCOMPARE(CropViewport(QSize(1200, 1800), QSize(640, 480)).leastWidth(),
                 leastFrameWidth(QSize(1200, 1800), 320));
        // A small photograph shown large: the positioning's smallest frame.
        QCOMPARE(CropViewport(QSize(48, 36), QSize(640, 480)).leastWidth(), minimumFrameSize().width());
    }
};

QTEST_GUILESS_MAIN(TestCropViewport)
#include "tst_crop_viewport.moc"
