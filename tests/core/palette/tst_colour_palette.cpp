// The colour palette to the byte, picking from it, the chakra circles of the
// colour chooser's figure and the questionnaire's colour strip.
#include "base/colour_value.h"
#include "palette/colour_palette.h"
#include "support/picture_compare.h"

#include <QTest>

using namespace velisto;

namespace {

using Triple = std::array<int, 3>;

// QImage::pixel() converts from whatever format the picture has, so the tests compare plain red,
// green and blue numbers and leave alpha out.
Triple rgbAt(const QImage &picture, int x, int y)
{
    const QRgb pixel = picture.pixel(x, y);
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

} // namespace

// Lets QVariant carry a Triple, which addColumn and QFETCH need. The alias is needed here: the
// comma in std::array<int, 3> would split it into two macro arguments.
Q_DECLARE_METATYPE(Triple)

class TestColourPalette : public QObject {
    Q_OBJECT
private slots:
    // Each row gives one column at rows 0, 1 and 254. Row 0 shows the pure hue; going down, the
    // row number goes into the channel that is 0 there: green at column 0, blue at 130, red at
    // 387, green again at 635. With 255 rows that channel ends at 254, so even the last pixel is
    // not pure white.
    void paletteColumns_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<Triple>("row0");
        QTest::addColumn<Triple>("row1");
        QTest::addColumn<Triple>("row254");
        QTest::newRow("0") << 0 << Triple{255, 0, 255} << Triple{255, 1, 255} << Triple{255, 254, 255};
        // Columns 129 and 130 have the same row 0, since one band ends on the red with which the
        // next begins. The rows below tell them apart: 129 gains green, 130 gains blue. Columns
        // 386 and 387 meet on green in the same way.
        QTest::newRow("129") << 129 << Triple{255, 0, 0} << Triple{255, 1, 0} << Triple{255, 254, 0};
        QTest::newRow("130") << 130 << Triple{255, 0, 0} << Triple{255, 0, 1} << Triple{255, 0, 254};
        QTest::newRow("200") << 200 << Triple{255, 145, 0} << Triple{255, 145, 1} << Triple{255, 145, 254};
        QTest::newRow("320") << 320 << Triple{127, 255, 0} << Triple{127, 255, 1} << Triple{127, 255, 254};
        QTest::newRow("386") << 386 << Triple{0, 255, 0} << Triple{0, 255, 1} << Triple{0, 255, 254};
        QTest::newRow("387") << 387 << Triple{0, 255, 0} << Triple{1, 255, 0} << Triple{254, 255, 0};
        QTest::newRow("450") << 450 << Triple{0, 255, 135} << Triple{1, 255, 135} << Triple{254, 255, 135};
        QTest::newRow("571") << 571 << Triple{0, 127, 255} << Triple{1, 127, 255} << Triple{254, 127, 255};
        QTest::newRow("635") << 635 << Triple{0, 0, 255} << Triple{0, 1, 255} << Triple{0, 254, 255};
        QTest::newRow("700") << 700 << Triple{123, 0, 255} << Triple{123, 1, 255} << Triple{123, 254, 255};
        QTest::newRow("774") << 774 << Triple{255, 0, 255} << Triple{255, 1, 255} << Triple{255, 254, 255};
    }
    void paletteColumns()
    {
        QFETCH(int, x);
        QFETCH(Triple, row0);
        QFETCH(Triple, row1);
        QFETCH(Triple, row254);
        const QImage palette = PaintColors();
        // Checked before the pixels, so that a picture of another size fails here and not as a
        // wrong colour.
        QCOMPARE(palette.size(), QSize(775, 255));
        QCOMPARE(rgbAt(palette, x, 0), row0);
        QCOMPARE(rgbAt(palette, x, 1), row1);
        QCOMPARE(rgbAt(palette, x, 254), row254);
    }

    // The ramps' halves round to the even neighbour (band 5 at i = 22, 66,
    // 110; band 9 at i = 64).
    void paletteHalvesToEven_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<Triple>("row0");
        // 22 of 132 steps of 255 are 42.5, which goes down to 42, while 127.5 goes up to 128 and
        // 212.5 down to 212. Rounding halves always up would give 43 and 213 and fail the first
        // and third rows.
        QTest::newRow("band 5, 42.5") << 254 + 22 << Triple{255 - 42, 255, 0};
        QTest::newRow("band 5, 127.5") << 254 + 66 << Triple{255 - 128, 255, 0};
        QTest::newRow("band 5, 212.5") << 254 + 110 << Triple{255 - 212, 255, 0};
        QTest::newRow("band 9, 127.5") << 507 + 64 << Triple{0, 255 - 128, 255};
    }
    void paletteHalvesToEven()
    {
        QFETCH(int, x);
        QFETCH(Triple, row0);
        QCOMPARE(rgbAt(PaintColors(), x, 0), row0);
    }

    // The value holds blue in the high byte and red in the low one: column 320 is red 127, green
    // 255, blue 0 and so 0x00FF7F. The other two values read the same in both directions, so it is
    // this one that fixes the byte order.
    void paletteColourIsBgrValue()
    {
        const QImage palette = PaintColors();
        QCOMPARE(paletteColour(palette, 320, 0), std::int32_t(0x00FF7F));
        QCOMPARE(paletteColour(palette, 0, 0), std::int32_t(0xFF00FF));
        QCOMPARE(paletteColour(palette, 774, 254), std::int32_t(0xFFFEFF));
    }

    // Follows a press through the whole chain: position in the control, palette pixel, colour
    // value, its three parts and their percentages.
    void pick_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QSize>("control");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<Triple>("rgb");
        QTest::addColumn<Triple>("gauges");
        QTest::newRow("column 320") << QPoint(320, 0) << QSize(775, 255) << QPoint(320, 0) << Triple{127, 255, 0}
                                    << Triple{50, 100, 0};
        QTest::newRow("magenta") << QPoint(0, 0) << QSize(775, 255) << QPoint(0, 0) << Triple{255, 0, 255}
                                 << Triple{100, 0, 100};
        QTest::newRow("last pixel") << QPoint(774, 254) << QSize(775, 255) << QPoint(774, 254) << Triple{255, 254, 255}
                                    << Triple{100, 100, 100};
        // The gauges round to the nearest percent: 145 of 255 is 56.9 and gives 57, 128 is 50.2
        // and gives 50. Cutting off would give 56.
        QTest::newRow("column 200") << QPoint(200, 128) << QSize(775, 255) << QPoint(200, 128) << Triple{255, 145, 128}
                                    << Triple{100, 57, 50};
        // A control twice the size: halves of the rows and columns.
        QTest::newRow("stretched") << QPoint(640, 3) << QSize(1550, 510) << QPoint(320, 2) << Triple{127, 255, 2}
                                   << Triple{50, 100, 1};
    }
    void pick()
    {
        QFETCH(QPoint, press);
        QFETCH(QSize, control);
        QFETCH(QPoint, pixel);
        QFETCH(Triple, rgb);
        QFETCH(Triple, gauges);
        // The press is scaled by palette size over control size. In the stretched row x = 640
        // becomes 320, and y = 3 is 1.5 and becomes row 2, not 1.
        const QPoint picked = palettePixelAt(press, control);
        QCOMPARE(picked, pixel);
        const ColourParts parts = splitColour(paletteColour(PaintColors(), picked.x(), picked.y()));
        // The extra parentheses keep the commas inside the braces from being taken as further
        // arguments of QCOMPARE.
        QCOMPARE((Triple{int(parts.red), int(parts.green), int(parts.blue)}), rgb);
        QCOMPARE((Triple{gaugePercent(parts.red), gaugePercent(parts.green), gaugePercent(parts.blue)}), gauges);
    }

    // A row belongs to a circle when it lies strictly between the top and bottom edges that
    // circleEdges expects. Circle 7 has edges 4 and 24, so rows 5 to 23 answer 7 and both edges
    // answer 0, as do the gaps between circles.
    void figureRows_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("chakra");
        QTest::newRow("4") << 4 << 0;
        QTest::newRow("5") << 5 << 7;
        QTest::newRow("23") << 23 << 7;
        QTest::newRow("24") << 24 << 0;
        QTest::newRow("27") << 27 << 0;
        QTest::newRow("28") << 28 << 6;
        QTest::newRow("102") << 102 << 4;
        QTest::newRow("159") << 159 << 2;
        QTest::newRow("172") << 172 << 0;
        // Circle 1 is walked row by row between its edges 172 and 192; 172 above and 192 below
        // must give 0.
        for (int y = 173; y <= 191; ++y)
            QTest::addRow("%d", y) << y << 1;
        QTest::newRow("192") << 192 << 0;
    }
    void figureRows()
    {
        QFETCH(int, y);
        QFETCH(int, chakra);
        QCOMPARE(chakraAtFigureRow(y), chakra);
    }

    // The numbers are left, top, right and bottom as QRect reports them, where right() is left +
    // width - 1. Circles 2 to 7 span 20 from edge to edge; circle 1 spans 22 across but still 20
    // down.
    void circleEdges_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("edges");
        QTest::newRow("7") << 7 << QList<int>{45, 4, 65, 24};
        QTest::newRow("6") << 6 << QList<int>{45, 27, 65, 47};
        QTest::newRow("5") << 5 << QList<int>{45, 54, 65, 74};
        QTest::newRow("4") << 4 << QList<int>{45, 83, 65, 103};
        QTest::newRow("3") << 3 << QList<int>{45, 111, 65, 131};
        QTest::newRow("2") << 2 << QList<int>{45, 140, 65, 160};
        QTest::newRow("1 wider") << 1 << QList<int>{45, 172, 67, 192};
    }
    void circleEdges()
    {
        QFETCH(int, k);
        QFETCH(QList<int>, edges);
        const QRect box = chakraCircleEdges(k);
        QCOMPARE((QList<int>{box.left(), box.top(), box.right(), box.bottom()}), edges);
    }

    void circlePainted()
    {
        QImage figure(107, 330, QImage::Format_RGB32);
        figure.fill(Qt::white);
        // The colour is passed with red in the low byte, as paletteColour returns it, whereas qRgb
        // below takes red first.
        paintChakraCircle(figure, 1, 0x0000FF); // red
        QCOMPARE(figure.pixel(56, 182), qRgb(255, 0, 0));
        QCOMPARE(figure.pixel(45, 182), qRgb(0, 0, 0)); // outline
        QCOMPARE(figure.pixel(66, 182), qRgb(0, 0, 0)); // two pixels wider
        // The right and bottom edges of the box are not painted: it runs from 45 to 67, but the
        // outline's last column is 66. Likewise row 192 stays white.
        QCOMPARE(figure.pixel(67, 182), qRgb(255, 255, 255));
        QCOMPARE(figure.pixel(56, 192), qRgb(255, 255, 255));
        // This pixel lies within circle 2, rows 140 to 160, and must stay white when circle 1 is
        // painted.
        QCOMPARE(figure.pixel(56, 150), qRgb(255, 255, 255));
    }

    // The strip is row 1 of the palette with each channel scaled by the percentage. Column 200 is
    // (255, 145, 1) there; 75 percent gives 191.25, 108.75 and 0.75, hence 191, 109 and 1.
    void strip_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("x");
        QTest::addColumn<Triple>("rgb");
        QTest::newRow("0 black") << 0 << 0 << Triple{0, 0, 0};
        QTest::newRow("100 row 1") << 100 << 130 << Triple{255, 0, 1};
        // Halves go to the even neighbour as in the palette: 76.5 becomes 76 here, and at 50
        // percent 127.5 becomes 128 while the 0.5 of green becomes 0.
        QTest::newRow("30 halves down") << 30 << 0 << Triple{76, 0, 76};
        QTest::newRow("50 halves up") << 50 << 0 << Triple{128, 0, 128};
        QTest::newRow("75") << 75 << 200 << Triple{191, 109, 1};
    }
    void strip()
    {
        QFETCH(int, percent);
        QFETCH(int, x);
        QFETCH(Triple, rgb);
        const QImage palette = PaintColors();
        const QImage line = colourStrip(palette, percent);
        QCOMPARE(line.size(), QSize(775, 1));
        QCOMPARE(rgbAt(line, x, 0), rgb);
    }

    // At 100 percent scaling must change nothing across the whole width. The source is row 1, not
    // row 0, so the 1 in the third channel has to survive.
    void stripAtFullIsRowOne()
    {
        const QImage palette = PaintColors();
        COMPARE_PICTURES(colourStrip(palette, 100), palette.copy(0, 1, 775, 1));
    }
};

// A QCoreApplication is enough, as the pictures are drawn into QImage and no window is opened.
QTEST_GUILESS_MAIN(TestColourPalette)
#include "tst_colour_palette.moc"
