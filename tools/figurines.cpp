/*
 * Paints a brass figurine for each chakra from a few joints and thicknesses. poseFor describes the
 * figure in its own units, poseBounds measures it, and chakraFigurine draws the base, fits the
 * pose into the room above it and lets paintPose draw the parts from back to front. Limbs, torso
 * and base share one gradient, brassAcross, which makes them look like the same metal. Changes to
 * a pose need no change to the scaling, as that follows from the measured bounds.
 */
#include "figurines.h"

#include "output_files.h"
#include "traditional_colours.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <array>
#include <cmath>
#include <vector>

namespace content {
namespace {

const QColor kBrassDark(64, 40, 12);
const QColor kBrass(186, 134, 52);
const QColor kBrassLight(255, 226, 140);

// One limb: a tapered rod with round ends between two joints.
struct Limb {
    // Joints in the pose's units. The two thicknesses are full diameters at these ends; the
    // drawing code halves them.
    QPointF from;
    QPointF to;
    double thickFrom;
    double thickTo;
};

// A pose in figure units (about 100 high, x = 0 on the body's axis); the
// limbs behind the torso come first, those in front last.
struct Pose {
    // Heights grow downwards, as in the picture: the head lies near 9, the feet near 100.
    QPointF head;
    double headRadius = 8;
    std::vector<Limb> behind;
    QPolygonF torso;
    std::vector<Limb> front;
};

// Builds the outline from a four-cornered rod and a circle at each joint. The neck from (0, 16) to
// (0, 25) with thicknesses 7 and 8 gets corners 3.5 to either side at the top and 4 at the bottom.
// The joints must differ, since the direction comes from the line between them.
QPainterPath limbPath(const Limb &limb)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill); // the rod and its round ends overlap
    const QLineF axis(limb.from, limb.to);
    // Scaled to length 1, so that multiplying by half a thickness gives exactly that distance from
    // the axis.
    const QLineF normal = axis.normalVector().unitVector();
    const QPointF n(normal.dx(), normal.dy());
    QPolygonF body;
    body << limb.from + n * limb.thickFrom / 2 << limb.to + n * limb.thickTo / 2 << limb.to - n * limb.thickTo / 2
         << limb.from - n * limb.thickFrom / 2;
    path.addPolygon(body);
    path.addEllipse(limb.from, limb.thickFrom / 2, limb.thickFrom / 2);
    path.addEllipse(limb.to, limb.thickTo / 2, limb.thickTo / 2);
    // Merges the three overlapping shapes into a single outline.
    return path.simplified();
}

// Brass lit from the upper left: dark at the rims, a bright streak.
QLinearGradient brassAcross(QPointF a, QPointF b)
{
    // The gradient is not symmetrical: its bright streak lies at 0.3, so a has to be the lit side.
    QLinearGradient g(a, b);
    g.setColorAt(0.0, kBrassDark);
    g.setColorAt(0.3, kBrassLight);
    g.setColorAt(0.55, kBrass);
    g.setColorAt(1.0, kBrassDark);
    return g;
}

void paintLimb(QPainter &painter, const Limb &limb)
{
    const QLineF axis(limb.from, limb.to);
    // The normal may point to either side, depending on the order of the joints. With y growing
    // downwards, dx + dy above 0 means towards the lower right, and half a turn brings it to the
    // upper left. A vertical limb is thus lit from the left, a horizontal one from above.
    QLineF normal = axis.normalVector().unitVector();
    // Light from the upper left: start the gradient on the lit side.
    if (normal.dx() + normal.dy() > 0)
        normal.setAngle(normal.angle() + 180);
    const QPointF mid = (limb.from + limb.to) / 2;
    // The thicker end sets the width of the gradient, so it covers the whole limb; the thin end
    // shows only the middle part of it.
    const double half = std::max(limb.thickFrom, limb.thickTo) / 2;
    const QPointF n(normal.dx(), normal.dy());
    painter.setPen(Qt::NoPen);
    painter.setBrush(brassAcross(mid + n * half, mid - n * half));
    painter.drawPath(limbPath(limb));
}

void paintPose(QPainter &painter, const Pose &pose)
{
    // The middle of this box decides which front limbs go under the torso. The comparison is
    // strict: in pose 3 the torso spans 24 to 56 and the forearms start at exactly 40, so they
    // stay in front of it. Moving those elbows down would put the forearms behind.
    const QRectF torso = pose.torso.boundingRect();
    // Limbs hanging from the hips start behind the torso, so the torso's
    // lower edge covers their round ends.
    auto startsAtHips = [&torso](const Limb &limb) { return limb.from.y() > torso.center().y(); };
    for (const Limb &limb : pose.behind)
        paintLimb(painter, limb);
    for (const Limb &limb : pose.front)
        if (startsAtHips(limb))
            paintLimb(painter, limb);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        brassAcross(QPointF(torso.left(), torso.center().y()), QPointF(torso.right(), torso.center().y())));
    QPainterPath torsoPath;
    torsoPath.addPolygon(pose.torso);
    painter.drawPath(torsoPath);
    // Neck and arms that start in the upper half now go over the torso; the head follows last,
    // over the neck.
    for (const Limb &limb : pose.front)
        if (!startsAtHips(limb))
            paintLimb(painter, limb);
    // The highlight sits up and to the left of the centre: for radius 8 by 2.8 and 3.2, with a
    // gradient radius of 9.6. The lower right rim lies farther away than that and so keeps the
    // dark end colour.
    QRadialGradient head(pose.head - QPointF(pose.headRadius * 0.35, pose.headRadius * 0.4), pose.headRadius * 1.2);
    head.setColorAt(0, kBrassLight);
    head.setColorAt(0.5, kBrass);
    head.setColorAt(1, kBrassDark);
    painter.setBrush(head);
    // The head is 12 % taller than wide; poseBounds uses the same factor and must change with it.
    painter.drawEllipse(pose.head, pose.headRadius, pose.headRadius * 1.12);
}

// The corners run round the body, so the arguments go left shoulder, right shoulder, right hip,
// left hip. Each waist point is the middle between shoulder and hip, drawn in by 6 % of the hip
// width: shoulder 14 and hips at -10 and 10 give 12 - 1.2 = 10.8.
QPolygonF torsoBetween(QPointF leftShoulder, QPointF rightShoulder, QPointF rightHip, QPointF leftHip)
{
    QPolygonF p;
    const QPointF waistShift((rightHip.x() - leftHip.x()) * 0.06, 0);
    p << leftShoulder << rightShoulder << (rightShoulder + rightHip) / 2 - waistShift << rightHip << leftHip
      << (leftShoulder + leftHip) / 2 + waistShift;
    return p;
}

// Returns the joints of one pose; 7 is handled by the default. Arms and legs are chains in which a
// limb starts where the previous one ended, so a moved joint has to be changed in both limbs.
Pose poseFor(int chakra)
{
    Pose p;
    switch (chakra) {
    case 1: { // Grounding: a wide, low stance, palms pressing down.
        p.head = {0, 9};
        p.torso = torsoBetween({-14, 24}, {14, 24}, {10, 58}, {-10, 58});
        p.front = {{{0, 16}, {0, 25}, 7, 8},     {{-13, 26}, {-26, 42}, 7, 6}, {{-26, 42}, {-38, 52}, 6, 5},
                   {{-38, 52}, {-44, 52}, 5, 6}, {{13, 26}, {26, 42}, 7, 6},   {{26, 42}, {38, 52}, 6, 5},
                   {{38, 52}, {44, 52}, 5, 6},   {{-8, 58}, {-30, 74}, 11, 9}, {{-30, 74}, {-36, 96}, 9, 7},
                   {{-36, 96}, {-44, 98}, 6, 5}, {{8, 58}, {30, 74}, 11, 9},   {{30, 74}, {36, 96}, 9, 7},
                   {{36, 96}, {44, 98}, 6, 5}};
        break;
    }
    case 2: { // Pleasure and flow: a dancer with swaying hips.
        p.head = {-4, 9};
        // The raised arm is listed here so that torso and head cover it.
        p.behind = {{{10, 26}, {24, 14}, 6, 5}, {{24, 14}, {18, 0}, 5, 4}};
        p.torso = torsoBetween({-12, 24}, {11, 25}, {12, 55}, {-6, 58});
        p.front = {{{-4, 16}, {-1, 25}, 7, 8},  {{-11, 26}, {-26, 36}, 6, 5}, {{-26, 36}, {-36, 30}, 5, 4},
                   {{-2, 57}, {-6, 78}, 10, 8}, {{-6, 78}, {-2, 98}, 8, 6},   {{-2, 98}, {-9, 100}, 5, 5},
                   {{9, 55}, {22, 72}, 10, 8},  {{22, 72}, {14, 90}, 8, 6}};
        break;
    }
    case 3: { // Will: standing firm, fists on the hips.
        p.head = {0, 9};
        p.torso = torsoBetween({-15, 24}, {15, 24}, {10, 56}, {-10, 56});
        p.front = {{{0, 16}, {0, 25}, 7, 8},     {{-14, 26}, {-28, 40}, 7, 6}, {{-28, 40}, {-12, 52}, 6, 6},
                   {{14, 26}, {28, 40}, 7, 6},   {{28, 40}, {12, 52}, 6, 6},   {{-7, 56}, {-13, 78}, 11, 9},
                   {{-13, 78}, {-16, 98}, 9, 7}, {{-16, 98}, {-22, 99}, 6, 5}, {{7, 56}, {13, 78}, 11, 9},
                   {{13, 78}, {16, 98}, 9, 7},   {{16, 98}, {22, 99}, 6, 5}};
        break;
    }
    case 4: { // Love: arms opened wide as for an embrace.
        p.head = {0, 9};
        p.torso = torsoBetween({-13, 24}, {13, 24}, {9, 56}, {-9, 56});
        p.front = {{{0, 16}, {0, 25}, 7, 8},     {{-12, 26}, {-28, 30}, 6, 5}, {{-28, 30}, {-42, 22}, 5, 4},
                   {{-42, 22}, {-46, 17}, 4, 5}, {{12, 26}, {28, 30}, 6, 5},   {{28, 30}, {42, 22}, 5, 4},
                   {{42, 22}, {46, 17}, 4, 5},   {{-6, 56}, {-8, 78}, 10, 8},  {{-8, 78}, {-9, 98}, 8, 6},
                   {{-9, 98}, {-15, 99}, 5, 5},  {{6, 56}, {8, 78}, 10, 8},    {{8, 78}, {9, 98}, 8, 6},
                   {{9, 98}, {15, 99}, 5, 5}};
        break;
    }
    case 5: { // Expression: arms raised in a V, face turned upwards.
        p.head = {0, 17};
        p.torso = torsoBetween({-13, 30}, {13, 30}, {9, 60}, {-9, 60});
        p.front = {{{0, 23}, {0, 31}, 7, 8},     {{-12, 31}, {-24, 16}, 6, 5}, {{-24, 16}, {-34, 1}, 5, 4},
                   {{12, 31}, {24, 16}, 6, 5},   {{24, 16}, {34, 1}, 5, 4},    {{-6, 60}, {-10, 80}, 10, 8},
                   {{-10, 80}, {-12, 98}, 8, 6}, {{-12, 98}, {-18, 99}, 5, 5}, {{6, 60}, {10, 80}, 10, 8},
                   {{10, 80}, {12, 98}, 8, 6},   {{12, 98}, {18, 99}, 5, 5}};
        break;
    }
    case 6: { // Insight: palms joined before the brow, standing still.
        p.head = {0, 9};
        p.torso = torsoBetween({-12, 24}, {12, 24}, {8, 56}, {-8, 56});
        p.front = {{{0, 16}, {0, 25}, 7, 8},   {{-11, 26}, {-15, 38}, 6, 5}, {{-15, 38}, {-2, 12}, 5, 4},
                   {{11, 26}, {15, 38}, 6, 5}, {{15, 38}, {2, 12}, 5, 4},    {{-5, 56}, {-6, 78}, 10, 8},
                   {{-6, 78}, {-6, 98}, 8, 6}, {{-6, 98}, {-11, 99}, 5, 5},  {{5, 56}, {6, 78}, 10, 8},
                   {{6, 78}, {6, 98}, 8, 6},   {{6, 98}, {11, 99}, 5, 5}};
        break;
    }
    default: { // Connection: seated in the lotus seat, hands joined above the crown.
        // The head sits lower than in the other poses to leave room for the arms, which reach up
        // to 4.
        p.head = {0, 30};
        p.torso = torsoBetween({-13, 44}, {13, 44}, {11, 76}, {-11, 76});
        p.behind = {{{-12, 46}, {-22, 26}, 6, 5},
                    {{-22, 26}, {-2, 4}, 5, 4},
                    {{12, 46}, {22, 26}, 6, 5},
                    {{22, 26}, {2, 4}, 5, 4}};
        // The shins cross below the body, and the order of the list puts the second leg over the
        // first.
        p.front = {{{0, 37}, {0, 45}, 7, 8},
                   {{-9, 76}, {-40, 88}, 11, 9},
                   {{-40, 88}, {10, 96}, 9, 7},
                   {{9, 76}, {40, 88}, 11, 9},
                   {{40, 88}, {-10, 96}, 9, 7}};
        break;
    }
    }
    return p;
}

QRectF poseBounds(const Pose &pose)
{
    // The head's box is given by its upper left corner and size; 2.24 is twice the 1.12 of its
    // half height.
    QRectF bounds(pose.head - QPointF(pose.headRadius, pose.headRadius * 1.12),
                  QSizeF(2 * pose.headRadius, 2.24 * pose.headRadius));
    bounds = bounds.united(pose.torso.boundingRect());
    // Measures the limb outlines, not just the joints, so thickness and round ends count and
    // nothing is cut off at the picture's edge.
    for (const auto *limbs : {&pose.behind, &pose.front})
        for (const Limb &limb : *limbs)
            bounds = bounds.united(limbPath(limb).boundingRect());
    return bounds;
}

} // namespace

QSize figurineSize(int chakra)
{
    // Indexed by chakra number, with entry 0 as a placeholder; the argument must lie within 1 to
    // 7. All figurines share the height 300.
    static constexpr std::array<int, 8> widths = {0, 236, 199, 162, 219, 205, 127, 238};
    return {widths[static_cast<std::size_t>(chakra)], 300};
}

QImage chakraFigurine(int chakra)
{
    const QSize size = figurineSize(chakra);
    QImage picture(size, QImage::Format_RGB888);
    // A new QImage has undefined contents, so it has to be filled before anything is painted over
    // it.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // A round brass base with a gem in the chakra's colour.
    const double baseTop = size.height() - 34.0;
    const QRectF base(size.width() * 0.18, baseTop, size.width() * 0.64, 26);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brassAcross(base.topLeft(), base.topRight()));
    painter.drawRoundedRect(base, 8, 8);
    painter.setBrush(QColor(255, 236, 170));
    // A flat ellipse across the upper edge reads as the top face of the round base.
    painter.drawEllipse(QRectF(base.left(), base.top() - 5, base.width(), 12));
    painter.setBrush(traditionalChakraColour(chakra));
    painter.setPen(QPen(kBrassDark, 1));
    painter.drawEllipse(QPointF(base.center().x(), base.center().y() + 4), 6, 6);

    // The figure stands on the base, as large as the picture allows.
    const Pose pose = poseFor(chakra);
    const QRectF bounds = poseBounds(pose);
    // The room ends at 8 + 260 = 268, while the top face spans 261 to 273, so the feet land on
    // that face and not on its rear edge.
    const QRectF room(8, 8, size.width() - 16, baseTop - 6);
    // The smaller ratio keeps the proportions and fits both ways. Pose 1 is about 94 wide and
    // 100.5 high in a room of 220 by 260: 2.34 against 2.59, so its width decides.
    const double scale = std::min(room.width() / bounds.width(), room.height() / bounds.height());
    QTransform toPicture;
    // The steps act on a point from last to first: the pose's bottom centre moves to the origin,
    // is scaled there, then goes to the bottom centre of the room. Any spare height is therefore
    // left above the figure, never under its feet.
    toPicture.translate(room.center().x(), room.bottom());
    toPicture.scale(scale, scale);
    toPicture.translate(-bounds.center().x(), -bounds.bottom());
    painter.setTransform(toPicture);
    paintPose(painter, pose);
    // Painting must be finished before the pixels are changed directly below.
    painter.end();
    snapDarkPixelsToBlack(picture, 20);
    return picture;
}

} // namespace content
