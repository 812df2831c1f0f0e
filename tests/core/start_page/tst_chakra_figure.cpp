// The chakra markers on the main window's figure and its see-through copy.
#include "start_page/chakra_figure.h"

#include <QTest>

using namespace velisto;

namespace {

// The fill is needed because a new QImage has uninitialised pixels. Black also serves as the
// background that the marker tests expect around the discs.
QImage blackFigure()
{
    QImage figure(kChakraFigureWidth, kChakraFigureHeight, QImage::Format_RGB32);
    figure.fill(Qt::black);
    return figure;
}

// Seven distinct colours, 0x00BBGGRR.
std::array<std::int32_t, 8> someColours()
{
    // Index 0 is a filler, so a chakra's number is its index. None of the seven is black, which
    // lets a test tell a disc's fill from its outline and from the figure.
    return {0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0x800040, 0xFF00FF};
}

} // namespace

class TestChakraFigure : public QObject {
    Q_OBJECT
private slots:
    void colourLayoutIsBlueGreenRed()
    {
        QCOMPARE(rgbFromBgr(255), qRgb(255, 0, 0));
        QCOMPARE(rgbFromBgr(16711680), qRgb(0, 0, 255));
        // The lowest byte is red: 0x99 is red, 0x66 green and 0x33 blue, the reverse of the order
        // in a QRgb.
        QCOMPARE(rgbFromBgr(0x00336699), qRgb(0x99, 0x66, 0x33));
    }

    void markerDiscsInTheirBoxes_data()
    {
        QTest::addColumn<int>("chakra");
        for (int k = 1; k <= 7; ++k)
            QTest::addRow("chakra %d", k) << k;
    }
    void markerDiscsInTheirBoxes()
    {
        QFETCH(int, chakra);
        QImage figure = blackFigure();
        const auto colours = someColours();
        paintChakraMarkers(figure, colours);
        const MarkerBox box = chakraMarkerBox(chakra);
        // The box widths are even, 22 or 20, so the centre column is exact and lies well inside
        // the fill.
        const int centreX = (box.left + box.right) / 2;
        const int centreY = (box.top + box.bottom) / 2;
        QCOMPARE(figure.pixel(centreX, centreY), rgbFromBgr(colours[chakra]));
        // The disc stays inside its box: the right and bottom edges are
        // outside the painted area.
        QCOMPARE(figure.pixel(box.right, centreY), qRgb(0, 0, 0));
        QCOMPARE(figure.pixel(centreX, box.bottom), qRgb(0, 0, 0));
        // The left edge itself belongs to the painted area, so the first untouched column is the
        // one before it.
        QCOMPARE(figure.pixel(box.left - 1, centreY), qRgb(0, 0, 0));
        // The outline is black, so the disc's fill starts inside it.
        QCOMPARE(figure.pixel(box.left, centreY), qRgb(0, 0, 0));
        QCOMPARE(figure.pixel(box.left + 2, centreY), rgbFromBgr(colours[chakra]));
    }

    void chakraOneIsTheWideMarker()
    {
        QCOMPARE(chakraMarkerBox(1).right - chakraMarkerBox(1).left, 22);
        for (int k = 2; k <= 7; ++k)
            QCOMPARE(chakraMarkerBox(k).right - chakraMarkerBox(k).left, 20);
    }

    void markersArePaintedOverTheOldOnes()
    {
        QImage figure = blackFigure();
        paintChakraMarkers(figure, someColours());
        std::array<std::int32_t, 8> changed = someColours();
        changed[4] = 0x00FFFFFF;
        paintChakraMarkers(figure, changed);
        // This point lies in the marker of chakra 4, the only colour that changed; white here
        // means the second painting replaced the first disc.
        QCOMPARE(figure.pixel(55, 93), qRgb(255, 255, 255));
    }

    void backgroundColourBecomesTransparent()
    {
        QImage figure = blackFigure();
        figure.setPixel(10, 10, qRgb(255, 255, 255));
        paintChakraMarkers(figure, someColours());
        const QImage seeThrough = transparentCopy(figure);
        // The key colour comes from the bottom left pixel, black in this figure, so background and
        // outlines vanish together while the white pixel and the disc's fill stay opaque.
        QCOMPARE(qAlpha(seeThrough.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(seeThrough.pixel(45, 14)), 0); // the marker's black outline
        QCOMPARE(seeThrough.pixel(10, 10), qRgba(255, 255, 255, 255));
        // rgbFromBgr() gives an opaque colour, so this comparison checks the alpha as well.
        QCOMPARE(seeThrough.pixel(55, 14), rgbFromBgr(someColours()[7]));
    }

    void theKeyIsTheBottomLeftPixel()
    {
        QImage figure(4, 4, QImage::Format_RGB32);
        figure.fill(qRgb(0, 0, 0));
        figure.setPixel(0, 3, qRgb(1, 2, 3));
        figure.setPixel(2, 1, qRgb(1, 2, 3));
        const QImage seeThrough = transparentCopy(figure);
        QCOMPARE(qAlpha(seeThrough.pixel(2, 1)), 0);
        // Black at the top left stays opaque, so neither black as such nor the first pixel decides
        // the key.
        QCOMPARE(qAlpha(seeThrough.pixel(0, 0)), 255);
    }
};

QTEST_GUILESS_MAIN(TestChakraFigure)
#include "tst_chakra_figure.moc"
