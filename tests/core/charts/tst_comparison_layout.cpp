// The comparison window's layout (both views, halves rounded to even, the
// chart never wider than itself) and the printed landscape page.
#include "charts/comparison_chart.h"
#include "charts/comparison_layout.h"
#include "charts/comparison_page.h"
#include "support/filled_chart.h"
#include "support/picture_compare.h"

#include <QTest>

using namespace velisto;

namespace {

// Checks rectangles and pixels against literal numbers. HandleSize turns a window size, the
// button's rectangle, the full-screen flag and a view number into the places of the pictures, and
// comparisonPageRects does the like for a page size. Their expected results come from the _data
// slots, whose rows Qt Test feeds one by one to the slot of the same name. paintOnAPage then draws
// into an image and looks up pixels through comparisonPageRects, so its findings rest on the
// numbers pinned in pageRects. The tests share no state and can run in any order.
const QRgb kBlack = qRgb(0, 0, 0);

// A QRgb selects QImage::fill's raw pixel value overload, which fits the RGB32 and RGB888 formats
// used here. A format with another pixel layout would need the QColor overload to get the same
// colour.
QImage filled(int width, int height, QImage::Format format, QRgb colour)
{
    QImage picture(width, height, format);
    picture.fill(colour);
    return picture;
}

} // namespace

class TestComparisonLayout : public QObject {
    Q_OBJECT
private slots:
    // The covering layout: two pictures side by side, the chart under them,
    // the enlarged view over all three.
    void combined_data()
    {
        // The expected numbers follow one pattern: picture width is (button left - 90) / 2, height
        // (window height - 120) / 2, with gaps of 30. For 894 x 525: 597 / 2 gives 298, so Image2
        // starts at 30 + 298 + 30 = 358, and the chart is 2 * 298 + 30 = 626 wide. Sums use the
        // rounded sizes, so edges stay flush.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QRect>("image1");
        QTest::addColumn<QRect>("image2");
        QTest::addColumn<QRect>("imageEval");
        QTest::addColumn<QRect>("image0");
        // 298.5 -> 298 and 202.5 -> 202.
        QTest::newRow("normal size") << QSize(894, 525) << QRect(687, 40, 165, 30) << false << QRect(30, 30, 298, 202)
                                     << QRect(358, 30, 298, 202) << QRect(30, 262, 626, 202) << QRect(30, 30, 626, 434);
        // 184.5 -> 184.
        QTest::newRow("odd width: 597 -> 298")
            << QSize(894, 489) << QRect(687, 40, 165, 30) << false << QRect(30, 30, 298, 184)
            << QRect(358, 30, 298, 184) << QRect(30, 244, 626, 184) << QRect(30, 30, 626, 398);
        // 299.5 goes up to 300 while 298.5 above goes down to 298. Only both rows together pin
        // rounding to even: truncating would fail here, rounding halves up would fail there.
        QTest::newRow("odd width: 599 -> 300")
            << QSize(896, 526) << QRect(689, 40, 165, 30) << false << QRect(30, 30, 300, 203)
            << QRect(360, 30, 300, 203) << QRect(30, 263, 630, 203) << QRect(30, 30, 630, 436);
        // 811.5 -> 812.
        QTest::newRow("full screen starts at 45")
            << QSize(1920, 1080) << QRect(1713, 40, 165, 30) << true << QRect(30, 45, 812, 480)
            << QRect(872, 45, 812, 480) << QRect(30, 555, 1654, 480) << QRect(30, 45, 1654, 990);
    }
    void combined()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, button);
        QFETCH(bool, fullScreen);
        QFETCH(QRect, image1);
        QFETCH(QRect, image2);
        QFETCH(QRect, imageEval);
        QFETCH(QRect, image0);
        // View 0 is the covering layout; chartAlone passes 1.
        const ComparisonViewRects rects = HandleSize(window, button, fullScreen, 0);
        QCOMPARE(rects.Image1, image1);
        QCOMPARE(rects.Image2, image2);
        QCOMPARE(rects.ImageEval, imageEval);
        QCOMPARE(rects.Image0, image0);
    }

    // The chart alone: as wide as the room left of the button allows, at
    // most 900, centred there, in the chart's 900 : 370 proportions.
    void chartAlone_data()
    {
        // Width is window width - button width - 90, capped at 900, and height is width * 370 /
        // 900. In the first row 894 - 165 - 90 = 639, left (894 - 165 - 60 - 639) div 2 = 15 and
        // top (525 - 30 - 263) div 2 = 116.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QRect>("image0");
        // w 639, h 262.7 -> 263.
        QTest::newRow("normal size") << QSize(894, 525) << QRect(687, 40, 165, 30) << false << QRect(15, 116, 639, 263);
        // w 1665 is more than 900: left (1920 - 165 - 60 - 900) div 2 = 397,
        // top (1080 - 30 - 370) div 2 = 340.
        QTest::newRow("wide screen: never above 900")
            << QSize(1920, 1080) << QRect(1713, 40, 165, 30) << true << QRect(397, 340, 900, 370);
        // w exactly 900, left 30 div 2 = 15.
        QTest::newRow("room of exactly 900")
            << QSize(1155, 600) << QRect(948, 40, 165, 30) << false << QRect(15, 100, 900, 370);
        // w 610, h 250.8 -> 251, top (489 - 30 - 251) div 2 = 104.
        QTest::newRow("narrower window") << QSize(865, 489) << QRect(674, 40, 165, 30) << false
                                         << QRect(15, 104, 610, 251);
        // w 45, h 18.5 -> 18, top (400 - 30 - 18) div 2 = 176.
        QTest::newRow("height halfway: to even")
            << QSize(300, 400) << QRect(93, 40, 165, 30) << false << QRect(15, 176, 45, 18);
    }
    void chartAlone()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, button);
        QFETCH(bool, fullScreen);
        QFETCH(QRect, image0);
        const ComparisonViewRects rects = HandleSize(window, button, fullScreen, 1);
        QCOMPARE(rects.Image0, image0);
        // The three pictures keep the covering layout's places.
        const ComparisonViewRects combined = HandleSize(window, button, fullScreen, 0);
        // Only Image0 depends on the view number.
        QCOMPARE(rects.Image1, combined.Image1);
        QCOMPARE(rects.Image2, combined.Image2);
        QCOMPARE(rects.ImageEval, combined.ImageEval);
    }

    void pageRects_data()
    {
        // The units are u = width div 36, v = height div 32 and t = height div 10, remainders
        // dropped before multiplying. For 1754 x 1240, 48.7 becomes 48 and picture1 is 12 * 48 =
        // 576 wide; scaling the full width first would give 584.
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QRect>("picture1");
        QTest::addColumn<QRect>("picture2");
        QTest::addColumn<QRect>("chart");
        // u 200, v 150, t 480: (1000, 600)-(3400, 2250), (4000, 600)-(6400,
        // 2250) and (1200, 2400)-(6200, 4320), right and bottom exclusive.
        QTest::newRow("7200 x 4800") << QSize(7200, 4800) << QRect(1000, 600, 2400, 1650)
                                     << QRect(4000, 600, 2400, 1650) << QRect(1200, 2400, 5000, 1920);
        // A4 landscape at 150 dpi: u 48, v 38, t 124.
        QTest::newRow("1754 x 1240") << QSize(1754, 1240) << QRect(240, 152, 576, 418) << QRect(960, 152, 576, 418)
                                     << QRect(288, 620, 1200, 496);
    }
    void pageRects()
    {
        QFETCH(QSize, page);
        QFETCH(QRect, picture1);
        QFETCH(QRect, picture2);
        QFETCH(QRect, chart);
        const ComparisonPageRects rects = comparisonPageRects(page.width(), page.height());
        QCOMPARE(rects.picture1, picture1);
        QCOMPARE(rects.picture2, picture2);
        QCOMPARE(rects.chart, chart);
    }

    // Both pictures framed on the page only, the chart unframed; the paper
    // elsewhere untouched.
    void paintOnAPage()
    {
        // This colour differs from the pictures, the chart and the black frame, so a pixel still
        // holding it was left unpainted.
        const QRgb paper = qRgb(250, 250, 210);
        const QRgb red = qRgb(220, 30, 30);
        const QRgb green = qRgb(30, 200, 30);
        const QRgb blue = qRgb(30, 30, 220);
        QImage page = filled(1754, 1240, QImage::Format_RGB32, paper);
        const QImage picture1 = filled(40, 30, QImage::Format_RGB888, red);
        const QImage picture2 = filled(40, 30, QImage::Format_RGB888, green);
        const ChartDrawing chart = filledChart(kComparisonChartSize, QColor(blue));
        {
            // The inner block ends the painter before the page's pixels are read.
            QPainter painter(&page);
            paintComparisonPage(painter, page.width(), page.height(), picture1, picture2, chart);
        }
        // The frames must not be drawn into the source pictures.
        COMPARE_PICTURES(picture1, filled(40, 30, QImage::Format_RGB888, red));
        COMPARE_PICTURES(picture2, filled(40, 30, QImage::Format_RGB888, green));

        const ComparisonPageRects rects = comparisonPageRects(1754, 1240);
        for (const auto &[rect, colour] : {std::pair{rects.picture1, red}, std::pair{rects.picture2, green}}) {
            // Black corners inside the rectangle show that the frame takes up the picture's own
            // edge pixels. QRect's right() and bottom() are the last pixels inside, so the + 1
            // probes below are the first outside.
            for (const QPoint corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
                QCOMPARE(page.pixel(corner), kBlack);
            QCOMPARE(page.pixel(rect.center()), colour);
            QCOMPARE(page.pixel(rect.left() - 1, rect.center().y()), paper);
            QCOMPARE(page.pixel(rect.right() + 1, rect.center().y()), paper);
            QCOMPARE(page.pixel(rect.center().x(), rect.top() - 1), paper);
            QCOMPARE(page.pixel(rect.center().x(), rect.bottom() + 1), paper);
        }
        for (const QPoint corner :
             {rects.chart.topLeft(), rects.chart.topRight(), rects.chart.bottomLeft(), rects.chart.bottomRight()})
            QCOMPARE(page.pixel(corner), blue);
        // Four probes beside each picture could miss a stray mark, so every pixel is counted.
        int paperPixels = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                paperPixels += page.pixel(x, y) == paper ? 1 : 0;
        // What remains is the page less two pictures and the chart, 2174960 - 481536 - 595200 =
        // 1098224. A single pixel too many or too few fails.
        QCOMPARE(paperPixels, 1754 * 1240 - 2 * 576 * 418 - 1200 * 496);
    }
};

// The class with Q_OBJECT lives in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestComparisonLayout)
#include "tst_comparison_layout.moc"
