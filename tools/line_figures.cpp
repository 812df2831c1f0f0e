/*
 * Draws the standing figure in white lines on black and returns each picture as a finished image.
 * The body and head paths are mapped from figure units into the picture by one transform, and
 * where chakra points are marked, the same transform maps their centres, so marks and outline stay
 * together at whatever scale is used. The small helpers save and restore the painter, so a caller
 * has to choose its own pen, brush and render hints after calling them. Where dark edge pixels are
 * snapped to black, the painter is ended first, because that step rewrites the image directly.
 */
#include "line_figures.h"

#include "human_figure.h"
#include "output_files.h"
#include "traditional_colours.h"

#include <QPainter>
#include <QPen>

namespace content {
namespace {

// Maps the paths before stroking them instead of setting the transform on the painter, so
// `lineWidth` is in picture pixels and does not grow with the figure.
void strokeFigure(QPainter &painter, const QTransform &toTarget, double lineWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(toTarget.map(bodyPath()));
    painter.drawPath(toTarget.map(headPath()));
    painter.restore();
}

QImage blackCanvas(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(Qt::black);
    return picture;
}

// A red arrow ending just beside `tip`, coming from the right, with a ring
// round the point itself.
void pointOut(QPainter &painter, QPointF tip, double ringRadius, double arrowLength)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor signal(255, 40, 40);
    painter.setPen(QPen(signal, 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(tip, ringRadius, ringRadius);
    painter.setBrush(QColor(255, 230, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(tip, 2.5, 2.5);

    // The arrow head starts 3 pixels outside the ring: with a ring radius of 6 its tip is 9 pixels
    // right of the marked point, and an arrow length of 28 puts the far end 37 pixels away.
    const QPointF end = tip + QPointF(ringRadius + 3, 0);
    const QPointF start = end + QPointF(arrowLength, 0);
    painter.setPen(QPen(signal, 3.0, Qt::SolidLine, Qt::RoundCap));
    // The shaft ends 5 pixels short of the tip, inside the 9 pixel long head, so its round cap
    // does not blunt the point.
    painter.drawLine(start, end + QPointF(5, 0));
    QPolygonF head;
    head << end << end + QPointF(9, -6) << end + QPointF(9, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(signal);
    painter.drawPolygon(head);
    painter.restore();
}

// Brows, nose and mouth around the root of the nose, in figure units times
// `scale`, so the marked point sits where a face has it.
void drawFace(QPainter &painter, QPointF noseRoot, double scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        const QPointF brow = noseRoot + QPointF(side * 6.5 * scale, -2.5 * scale);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this runs from 15 to 165 degrees, the upper side of the box.
        painter.drawArc(QRectF(brow.x() - 4 * scale, brow.y() - 1.2 * scale, 8 * scale, 3 * scale), 15 * 16, 150 * 16);
        const QPointF eye = noseRoot + QPointF(side * 6.5 * scale, 1.5 * scale);
        painter.drawEllipse(eye, 2.6 * scale, 1.0 * scale);
    }
    painter.drawLine(noseRoot + QPointF(0, 3 * scale), noseRoot + QPointF(-1.5 * scale, 9 * scale));
    painter.drawLine(noseRoot + QPointF(-1.5 * scale, 9 * scale), noseRoot + QPointF(1.0 * scale, 9.5 * scale));
    // From 200 to 340 degrees is the lower side of the box, which turns the mouth up at its
    // corners.
    painter.drawArc(QRectF(noseRoot.x() - 4 * scale, noseRoot.y() + 10 * scale, 8 * scale, 3 * scale), 200 * 16,
                    140 * 16);
    painter.restore();
}

void label(QPainter &painter, const QRect &box, const QString &text)
{
    painter.save();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 230, 60));
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace

QImage chakraFigure()
{
    QImage picture = blackCanvas(static_cast<int>(kFigureWidth), static_cast<int>(kFigureHeight));
    QPainter painter(&picture);
    // The canvas has the size of the figure itself, so the identity transform makes one figure
    // unit one pixel.
    strokeFigure(painter, QTransform(), 1.6);
    painter.end();
    snapDarkPixelsToBlack(picture, 70);
    return picture;
}

QImage bodyOutline()
{
    QImage picture = blackCanvas(128, 411);
    const double top = 8;
    const double height = 398;
    const QTransform toTarget = figureToTarget(64, top, height);
    QPainter painter(&picture);
    strokeFigure(painter, toTarget, 2.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    // The circles are drawn in pixels, so their radius of 10 figure units is scaled by hand: 10 *
    // 398 / 330 is about 12.
    const double radius = 10.0 * height / kFigureHeight;
    // Goes from the crown down, so where neighbouring circles overlap, the lower chakra lies on
    // top.
    for (int k = 7; k >= 1; --k) {
        painter.setBrush(traditionalChakraColour(k));
        painter.drawEllipse(toTarget.map(chakraCentre(k)), radius, radius);
    }
    painter.end();
    snapDarkPixelsToBlack(picture, 70);
    return picture;
}

QImage positioningTemplate(int chakra)
{
    QImage picture = blackCanvas(112, 163);
    QPainter painter(&picture);
    // Any number other than 6 gives the whole figure with chakra 1 marked and labelled.
    if (chakra == 6) {
        // Head and shoulders, large, so the root of the nose is easy to find.
        const QTransform toTarget = figureToTarget(56, 1.2, 1.9 * kFigureHeight);
        // At 1.9 pixels per unit the figure is 627 pixels high, and the canvas edge cuts it off
        // after about 85 units. The face below uses the same 1.9, so it fits the head.
        strokeFigure(painter, toTarget, 2.0);
        const QPointF nose = toTarget.map(chakraCentre(6));
        drawFace(painter, nose, 1.9);
        pointOut(painter, nose, 6, 26);
        label(painter, QRect(0, 1, 112, 18), QStringLiteral("Chakra 6"));
    } else {
        // The figure takes rows 6 to 144, which leaves the bottom of the 163 rows for the label.
        const QTransform toTarget = figureToTarget(45, 6, 138);
        strokeFigure(painter, toTarget, 1.4);
        pointOut(painter, toTarget.map(chakraCentre(1)), 6, 28);
        label(painter, QRect(0, 143, 112, 18), QStringLiteral("Chakra 1"));
    }
    painter.end();
    return picture;
}

} // namespace content
