/*
 * Paints the pictures for the program's windows and its icon from simple shapes, with positions in
 * pixels. Each public function makes a canvas, sets antialiasing and calls helpers that draw one
 * object each, later objects covering earlier ones. The helpers do not restore the painter, so pen
 * and brush carry over from one to the next and each sets what it needs. The two pictures on a
 * black ground are finished by snapping nearly black pixels, after their painter has ended. The
 * icon alone has transparency and uses the shared figure.
 */
#include "window_pictures.h"

#include "human_figure.h"
#include "output_files.h"
#include "traditional_colours.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace content {
namespace {

const QColor kSilver(192, 192, 192);
const QColor kArrowRed(214, 24, 24);

QImage canvas(int width, int height, const QColor &background)
{
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(background);
    return picture;
}

// A thick arrow along a quarter bend: it leaves `start` horizontally and
// arrives at `end` vertically, where its head points.
void drawBentArrow(QPainter &painter, QPointF start, QPointF end)
{
    QPainterPath shaft(start);
    const QPointF corner(end.x(), start.y());
    // y grows downwards, so +1 means the arrow points down. The head base lies 26 pixels before
    // the tip, against that direction.
    const double direction = end.y() > start.y() ? 1.0 : -1.0;
    const QPointF headBase = end - QPointF(0, direction * 26);
    // This is a quadratic curve with its control point at the corner, written as a cubic. From (4,
    // 20) to (66, 82) the corner is (66, 20) and the head base (66, 56), which gives the control
    // points (45.3, 20) and (66, 32): level at the start, upright at the end.
    shaft.cubicTo((start + 2 * corner) / 3, (headBase + 2 * corner) / 3, headBase);

    // The wider dark stroke goes first, so the 12 pixel red one leaves a border of 2 pixels on
    // each side. The painter must arrive without a brush, or drawPath would also fill the area
    // between the curve and its chord.
    painter.setPen(QPen(kArrowRed.darker(150), 16, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(shaft);
    painter.setPen(QPen(kArrowRed, 12, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(shaft);

    QPolygonF head;
    head << end << headBase + QPointF(-17, 0) << headBase + QPointF(17, 0);
    painter.setPen(QPen(kArrowRed.darker(150), 2));
    painter.setBrush(kArrowRed);
    painter.drawPolygon(head);
}

void drawBarBoard(QPainter &painter, const QRectF &board)
{
    painter.setPen(QPen(QColor(120, 90, 60), 3));
    painter.setBrush(QColor(245, 245, 240));
    painter.drawRect(board);
    // Easel legs under the board.
    painter.drawLine(board.bottomLeft() + QPointF(12, 0), board.bottomLeft() + QPointF(4, 20));
    painter.drawLine(board.bottomRight() - QPointF(12, 0), board.bottomRight() + QPointF(-4, 20));
    // Bars in the chakra colours, of different lengths, as the chart has them.
    const std::array<double, 7> lengths = {0.55, 0.8, 0.65, 0.9, 0.7, 0.5, 0.75};
    // The 14 is a margin of 7 above and below. A board 76 high gives rows of about 8.9 pixels;
    // each bar is 3 lower than its row, which leaves the gaps.
    const double barHeight = (board.height() - 14) / 7.0;
    painter.setPen(QPen(Qt::black, 0.8));
    for (int row = 0; row < 7; ++row) {
        // The top row is the crown, so row 0 is chakra 7 and row 6 is chakra 1.
        const int chakra = 7 - row;
        painter.setBrush(traditionalChakraColour(chakra));
        painter.drawRect(QRectF(board.left() + 7, board.top() + 7 + row * barHeight + 1,
                                (board.width() - 14) * lengths[static_cast<std::size_t>(row)], barHeight - 3));
    }
}

// Body measures are hundredths of `height`, counted up from the feet: hip at 40, neck at 78, top
// of the head at 95. Only the pointer's tip is an absolute position, so the pointer's length
// changes when the presenter is moved or resized.
void drawPresenter(QPainter &painter, QPointF feet, double height, QPointF pointerTip)
{
    const QColor suit(200, 210, 235);
    const QColor skin(236, 200, 170);
    const double s = height / 100.0;
    const QPointF neck = feet - QPointF(0, 78 * s);
    const QPointF hip = feet - QPointF(0, 40 * s);
    painter.setPen(QPen(suit, 9 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(neck, hip);
    painter.setPen(QPen(suit, 6 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(hip, feet + QPointF(-6 * s, 0));
    painter.drawLine(hip, feet + QPointF(6 * s, 0));
    // The arm raised towards the board, holding the pointer.
    const QPointF shoulder = neck + QPointF(-2 * s, 4 * s);
    const QPointF hand = shoulder + QPointF(-16 * s, -6 * s);
    // Both arms are drawn with the pen still set from the legs.
    painter.drawLine(shoulder, hand);
    painter.drawLine(neck + QPointF(2 * s, 4 * s), neck + QPointF(8 * s, 30 * s));
    painter.setPen(QPen(QColor(250, 230, 120), 1.6 * s, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hand, pointerTip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skin);
    // The head comes last because it covers the rounded upper end of the trunk.
    painter.drawEllipse(neck - QPointF(0, 9 * s), 7 * s, 8 * s);
}

// `base` is the middle of the candle's bottom edge; wax, wick and flame are all placed upwards
// from it.
void drawCandle(QPainter &painter, QPointF base, double width, double height)
{
    const QRectF body(base.x() - width / 2, base.y() - height, width, height);
    QLinearGradient wax(body.topLeft(), body.topRight());
    wax.setColorAt(0, QColor(120, 96, 70));
    wax.setColorAt(0.4, QColor(214, 190, 150));
    wax.setColorAt(1, QColor(70, 54, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wax);
    painter.drawRoundedRect(body, 6, 6);
    const QPointF flameBase(base.x(), base.y() - height - 6);
    // A small halo round the flame only: the picture is shown see-through
    // over the photograph, where a wide glow would look like a stain.
    QRadialGradient glow(flameBase - QPointF(0, 34), 46);
    glow.setColorAt(0, QColor(255, 200, 110, 150));
    // The glow reaches full transparency at radius 46, the radius of the circle it fills, so the
    // halo has no visible rim.
    glow.setColorAt(1, QColor(255, 140, 40, 0));
    painter.setBrush(glow);
    painter.drawEllipse(flameBase - QPointF(0, 34), 46, 46);
    QPainterPath flame(flameBase);
    // One curve climbs the left side to the tip 70 pixels up and the next comes down the right
    // side with mirrored control points.
    flame.cubicTo(flameBase + QPointF(-16, -10), flameBase + QPointF(-8, -48), flameBase + QPointF(0, -70));
    flame.cubicTo(flameBase + QPointF(8, -48), flameBase + QPointF(16, -10), flameBase);
    QLinearGradient fire(flameBase, flameBase - QPointF(0, 70));
    fire.setColorAt(0, QColor(255, 255, 230));
    fire.setColorAt(0.5, QColor(255, 210, 80));
    fire.setColorAt(1, QColor(230, 90, 20));
    painter.setBrush(fire);
    painter.drawPath(flame);
    painter.setPen(QPen(QColor(40, 30, 20), 3));
    // The wick runs from the top of the wax, 6 pixels below the flame's base, to 6 pixels inside
    // the flame, and is drawn last to stay visible there.
    painter.drawLine(flameBase + QPointF(0, 6), flameBase + QPointF(0, -6));
}

void drawBowl(QPainter &painter, QPointF centre, double radius)
{
    QPainterPath bowl;
    bowl.moveTo(centre + QPointF(-radius, 0));
    // The curve goes down to three quarters of its control points' depth, 0.675 of the radius: a
    // bowl of radius 150 is about 101 pixels deep.
    bowl.cubicTo(centre + QPointF(-radius, radius * 0.9), centre + QPointF(radius, radius * 0.9),
                 centre + QPointF(radius, 0));
    bowl.closeSubpath();
    QLinearGradient metal(centre + QPointF(-radius, 0), centre + QPointF(radius, 0));
    metal.setColorAt(0, QColor(70, 48, 20));
    metal.setColorAt(0.35, QColor(190, 150, 80));
    metal.setColorAt(0.6, QColor(120, 86, 40));
    metal.setColorAt(1, QColor(50, 34, 16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(metal);
    painter.drawPath(bowl);
    painter.setBrush(QColor(40, 28, 14));
    // The flat ellipse hides the straight upper edge of the bowl and forms its dark opening; the
    // same ellipse is then stroked as a bright rim.
    painter.drawEllipse(centre, radius, radius * 0.16);
    painter.setPen(QPen(QColor(210, 170, 100), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius * 0.16);
}

void drawCrystal(QPainter &painter, QPointF base, double height, const QColor &colour)
{
    // This is half the width: a crystal 150 high is 96 wide.
    const double w = height * 0.32;
    const std::array<QPointF, 6> points = {base + QPointF(-w, 0),      base + QPointF(-w, -height * 0.7),
                                           base + QPointF(0, -height), base + QPointF(w, -height * 0.7),
                                           base + QPointF(w, 0),       base};
    // The two faces share the edge from the base through the point at 0.6 of the height to the
    // tip. The right one is darker, which makes the flat shape look solid.
    for (int face = 0; face < 2; ++face) {
        QPolygonF polygon;
        if (face == 0)
            polygon << points[0] << points[1] << points[2] << base + QPointF(0, -height * 0.6) << points[5];
        else
            polygon << points[5] << base + QPointF(0, -height * 0.6) << points[2] << points[3] << points[4];
        painter.setPen(QPen(colour.lighter(150), 1.5));
        painter.setBrush(face == 0 ? colour : colour.darker(170));
        painter.drawPolygon(polygon);
    }
}

} // namespace

QImage evaluationArrow(ArrowBend bend)
{
    QImage picture = canvas(92, 86, kSilver);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (bend == ArrowBend::RightThenDown)
        drawBentArrow(painter, QPointF(4, 20), QPointF(66, 82));
    else
        drawBentArrow(painter, QPointF(88, 66), QPointF(26, 4));
    return picture;
}

QImage chartIcon()
{
    QImage picture = canvas(150, 119, Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF board(10, 10, 92, 76);
    drawBarBoard(painter, board);
    // The pointer ends at (88, 40), on the board near its right edge, so the presenter has to be
    // drawn after the board.
    drawPresenter(painter, QPointF(126, 112), 96, QPointF(board.right() - 14, board.top() + 30));
    painter.end();
    snapDarkPixelsToBlack(picture, 24);
    return picture;
}

QImage waitingPicture()
{
    QImage picture = canvas(1000, 838, Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A low table edge catching the candle light.
    QLinearGradient table(0, 600, 0, 700);
    table.setColorAt(0, QColor(60, 40, 26));
    table.setColorAt(1, QColor(14, 10, 6));
    painter.fillRect(QRectF(60, 600, 880, 90), table);
    // Crystals and candle have their base at 600, the table's upper edge, while the bowl hangs
    // from its rim at 560 and reaches down over the table front.
    drawBowl(painter, QPointF(300, 560), 150);
    drawCrystal(painter, QPointF(610, 600), 150, QColor(110, 60, 160));
    drawCrystal(painter, QPointF(690, 600), 100, QColor(50, 110, 150));
    drawCandle(painter, QPointF(820, 600), 70, 230);
    // Three stones on the table.
    painter.setPen(Qt::NoPen);
    for (const auto &[x, w, c] : {std::tuple{470.0, 60.0, QColor(90, 86, 80)},
                                  {525.0, 44.0, QColor(120, 110, 96)},
                                  {160.0, 50.0, QColor(80, 90, 96)}}) {
        painter.setBrush(c);
        // w is the full width, so the radii are a half and a quarter of it: a stone of 60 spans
        // rows 577 to 607 and overlaps the table edge.
        painter.drawEllipse(QPointF(x, 592), w / 2, w / 4);
    }

    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(150);
    font.setItalic(true);
    painter.setFont(font);
    const QRect words(0, 120, 1000, 220);
    painter.setPen(QColor(120, 70, 20));
    // The same words are drawn first in brown, 5 pixels right and down, as a shadow under the
    // light ones.
    painter.drawText(words.translated(5, 5), Qt::AlignCenter, QStringLiteral("Bitte warten"));
    painter.setPen(QColor(255, 214, 120));
    painter.drawText(words, Qt::AlignCenter, QStringLiteral("Bitte warten"));
    painter.end();
    // The limit is low so that the table survives: even its darkest gradient colour has red 14,
    // above 12.
    snapDarkPixelsToBlack(picture, 12);
    return picture;
}

QImage applicationIcon()
{
    QImage picture(256, 256, QImage::Format_ARGB32);
    // The area outside the rounded square stays transparent, which is why this picture needs an
    // alpha channel.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(12, 12, 20));
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
    // The aura: the chakra colours from the crown (top) to the root (bottom).
    QLinearGradient aura(0, 26, 0, 236);
    // Spreads the seven colours evenly from 0 to 1: chakra 7 at 0, chakra 4 at 0.5, chakra 1 at 1.
    for (int k = 7; k >= 1; --k)
        aura.setColorAt((7 - k) / 6.0, traditionalChakraColour(k));
    painter.setBrush(aura);
    painter.setOpacity(0.85);
    painter.drawEllipse(QPointF(128, 132), 70, 108);
    // Back to full opacity, or the aura would shine through the silhouette.
    painter.setOpacity(1.0);
    painter.setBrush(QColor(24, 18, 34));
    // Set only now, because the shapes above are in pixels. The silhouette takes rows 34 to 234,
    // within the aura's 24 to 240, so a coloured margin remains at head and feet.
    painter.setTransform(QTransform(figureToTarget(128, 34, 200)));
    painter.drawPath(silhouettePath());
    return picture;
}

} // namespace content
