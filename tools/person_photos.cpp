/*
 * Paints a person as layers of flat colour with shading on top, from back to front: backdrop, hair
 * behind the shoulders, skin, clothes, front hair and face. Each layer hides part of the one
 * before, so the order of the calls decides what is seen. Most clothes are cut out of the body
 * path with boxes and so follow its outline, while the remaining shapes have fixed coordinates
 * around the axis at x = 55. Apart from the backdrop, everything relies on the painter already
 * mapping figure units into the picture.
 */
#include "person_photos.h"

#include "human_figure.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace content {
namespace {

QPainterPath box(double left, double top, double right, double bottom)
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon leaves the outline open unless the last point repeats the first, so the closing
    // edge is added here.
    path.closeSubpath();
    return path;
}

// Darkens the region towards its outline, as light falling from the front
// darkens the sides of a rounded body, and lights it from the upper left.
void shadeRegion(QPainter &painter, const QPainterPath &region)
{
    painter.save();
    // A stroke straddles the outline; the clip removes its outer half, so no shadow spills onto
    // what lies beside the region.
    painter.setClipPath(region, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    // The strokes reach 4.5, 2.5 and 1.1 units inwards and lie on top of each other, so the
    // darkness builds up in three steps towards the edge.
    for (const auto &[width, alpha] : {std::pair{9.0, 40}, {5.0, 45}, {2.2, 60}}) {
        painter.setPen(QPen(QColor(0, 0, 0, alpha), width));
        painter.drawPath(region);
    }
    const QRectF bounds = region.boundingRect();
    // The gradient spans the bounds of this one region, so every garment gets its own highlight
    // and shadow; halfway across it is fully clear and leaves the base colour as it is.
    QLinearGradient light(bounds.topLeft(), bounds.bottomRight());
    light.setColorAt(0.0, QColor(255, 255, 255, 38));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1.0, QColor(0, 0, 0, 45));
    painter.fillPath(region, light);
    painter.restore();
}

void fillShaded(QPainter &painter, const QPainterPath &region, const QColor &colour)
{
    painter.fillPath(region, colour);
    shadeRegion(painter, region);
}

void drawFace(QPainter &painter, const PersonLook &look)
{
    painter.save();
    const QColor dark = look.hair.darker(140);
    painter.setPen(QPen(dark, 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        painter.drawArc(QRectF(55 + side * 6.5 - 3.5, 32.0, 7.0, 2.6), 20 * 16, 140 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 250, 248));
        painter.drawEllipse(QPointF(55 + side * 6.5, 36.6), 2.3, 1.0);
        painter.setBrush(QColor(70, 90, 110));
        painter.drawEllipse(QPointF(55 + side * 6.5, 36.6), 0.95, 0.95);
        // Puts back the pen and brush the eye has changed, because the next pass starts with a
        // brow.
        painter.setPen(QPen(dark, 1.1, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(QPen(look.skin.darker(135), 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(55.6, 38.5), QPointF(56.6, 44.0));
    painter.drawLine(QPointF(56.6, 44.0), QPointF(54.2, 44.6));
    painter.setPen(QPen(QColor(160, 80, 80), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(51.5, 46.0, 7.0, 3.0), 200 * 16, 140 * 16);
    painter.restore();
}

// Each piece is the body cut to a box, and whatever lies outside the boxes keeps the skin colour
// painted earlier. The trousers begin at 165 and the jacket ends at 177, so the jacket overlaps
// them by 12 units and no skin shows at the waist.
void drawSuit(QPainter &painter, const PersonLook &look, const QPainterPath &body)
{
    // Trousers, then shoes, then the jacket with its sleeves over them.
    fillShaded(painter, body.intersected(box(30, 165, 80, 313)), look.trousers);
    painter.setPen(QPen(look.trousers.darker(160), 0.8));
    painter.drawLine(QPointF(55, 188), QPointF(55, 190));
    fillShaded(painter, body.intersected(box(20, 313, 90, 330)), QColor(48, 32, 24));

    const QPainterPath jacket = body.intersected(box(0, 66, 107, 177));
    fillShaded(painter, jacket, look.garment);
    // Shirt, tie and lapels in the opening of the jacket.
    const QPainterPath shirt = polygonPath({{48.5, 66}, {61.5, 66}, {55, 113}});
    // The shirt is a triangle with its tip at (55, 113). The two lapel lines below run along its
    // sides and the front seam starts at its tip, so these coordinates have to change together.
    painter.fillPath(shirt, QColor(236, 236, 232));
    painter.fillPath(polygonPath({{53.4, 68}, {56.6, 68}, {57.6, 106}, {55, 111}, {52.4, 106}}), look.accent);
    painter.fillPath(polygonPath({{53.2, 66}, {56.8, 66}, {56.2, 70}, {53.8, 70}}), look.accent.darker(130));
    painter.setPen(QPen(look.garment.darker(170), 1.0));
    painter.drawLine(QPointF(48.5, 66), QPointF(55, 113));
    painter.drawLine(QPointF(61.5, 66), QPointF(55, 113));
    painter.drawLine(QPointF(55, 113), QPointF(55, 176));
    painter.setBrush(look.garment.darker(200));
    painter.setPen(Qt::NoPen);
    for (double y : {122.0, 140.0})
        painter.drawEllipse(QPointF(56.8, y), 1.1, 1.1);
}

// The two boxes taken out of the bodice remove what lies outside x = 31 to 79 below y = 102. That
// ends the sleeves there and leaves the arms in skin colour.
void drawDress(QPainter &painter, const PersonLook &look, const QPainterPath &body)
{
    fillShaded(painter, body.intersected(box(20, 300, 90, 330)), QColor(120, 40, 50));
    // A bodice with short sleeves and a skirt flaring to below the knee.
    const QPainterPath bodice =
        body.intersected(box(0, 68, 107, 150)).subtracted(box(0, 102, 31, 150)).subtracted(box(79, 102, 107, 150));
    const QPainterPath skirt = polygonPath({{35.5, 146}, {74.5, 146}, {81, 200}, {84, 262}, {26, 262}, {29, 200}});
    // The skirt starts at 146 and the bodice ends at 150, so they overlap. Uniting them before
    // filling lets the shading treat the dress as one piece, without a dark edge at the waist.
    fillShaded(painter, bodice.united(skirt), look.garment);
    painter.setPen(QPen(look.garment.darker(150), 0.9));
    // Folds that spread with the skirt: the one at 44 runs from 42.9 to about 39, the one at 55
    // stays upright, and the one at 66 mirrors the first.
    for (double x : {44.0, 55.0, 66.0})
        painter.drawLine(QPointF(x + (x - 55) * 0.1, 152), QPointF(x + (x - 55) * 0.45, 260));
    painter.fillPath(body.intersected(box(30, 140, 80, 146)), look.accent);
    // The neckline is not cut out of the dress but painted over it in skin colour, so it has to
    // come after the bodice.
    painter.fillPath(polygonPath({{48, 66}, {62, 66}, {55, 80}}), look.skin);
}

// Each half outline runs from the axis down the outer side and back along the face to the axis, so
// the mirrored shape leaves the face free.
void drawHair(QPainter &painter, const PersonLook &look)
{
    QPainterPath hair;
    if (look.longHair) {
        // Parted in the middle, framing the face, down to the shoulders.
        hair = mirroredPath({{55, 9},
                             {64, 11.5},
                             {71, 21},
                             {73.5, 38},
                             {74.5, 58},
                             {73, 76},
                             {67.5, 80},
                             {64.5, 64},
                             {65.5, 44},
                             {63, 28},
                             {58, 22},
                             {55, 20.5}});
    } else {
        // Short, with a soft hairline above the forehead.
        hair = mirroredPath(
            {{55, 10}, {63.5, 12}, {69, 18.5}, {70.4, 28}, {68.6, 28.5}, {66.5, 22.5}, {60, 20.5}, {55, 20.5}});
    }
    fillShaded(painter, hair, look.hair);
}

} // namespace

PersonLook gentlemanLook() { return {}; }

// Trousers keep their default colour, which a dress does not use.
PersonLook ladyLook()
{
    PersonLook look;
    look.outfit = Outfit::Dress;
    look.skin = QColor(232, 194, 166);
    look.hair = QColor(150, 96, 48);
    look.garment = QColor(200, 205, 215);
    look.accent = QColor(120, 130, 160);
    look.longHair = true;
    return look;
}

QImage personPhotograph(QSize size, const PersonLook &look, const Backdrop &backdrop, double figureTop,
                        double figureHeight)
{
    QImage picture(size, QImage::Format_RGB888);
    QPainter painter(&picture);
    QLinearGradient wall(0, 0, 0, size.height());
    wall.setColorAt(0, backdrop.top);
    wall.setColorAt(1, backdrop.bottom);
    // A new QImage has undefined pixels; the backdrop covers them all. It is painted before the
    // transform is set because it is measured in pixels.
    painter.fillRect(picture.rect(), wall);
    painter.setRenderHint(QPainter::Antialiasing);

    // With the default framing a height of 452 makes one unit about 1.37 pixels high.
    painter.setTransform(figureToTarget(size.width() / 2.0, figureTop, figureHeight));
    // Everything below is in figure units; pen widths scale with the figure.
    if (look.longHair) {
        // Hair falling behind the shoulders is drawn before the body.
        painter.fillPath(mirroredPath({{55, 30}, {70, 30}, {74, 60}, {71, 84}, {55, 86}}).subtracted(bodyPath()),
                         look.hair.darker(125));
    }
    const QPainterPath body = bodyPath();
    const QPainterPath head = headPath();
    // Skin goes under the whole figure first, so hands, neck and legs need no shapes of their own.
    fillShaded(painter, body, look.skin);
    fillShaded(painter, head, look.skin);
    if (look.outfit == Outfit::Suit)
        drawSuit(painter, look, body);
    else
        drawDress(painter, look, body);
    // Hair follows the clothes, so long strands fall over the shoulders instead of vanishing under
    // the collar.
    drawHair(painter, look);
    if (look.faceDetails)
        drawFace(painter, look);
    painter.end();
    return picture;
}

} // namespace content
