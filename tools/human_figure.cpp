#include "human_figure.h"

#include <QList>
#include <array>

namespace content {

// Catmull-Rom through the points, as cubic Bezier pieces: the outline passes
// through every point and bends smoothly between them.
QPainterPath smoothClosedPath(const QList<QPointF> &points)
{
    QPainterPath path;
    const qsizetype n = points.size();
    path.moveTo(points[0]);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p0 = points[(i + n - 1) % n];
        const QPointF p1 = points[i];
        const QPointF p2 = points[(i + 1) % n];
        const QPointF p3 = points[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath mirroredPath(const QList<QPointF> &rightHalf)
{
    QList<QPointF> outline = rightHalf;
    for (auto it = rightHalf.crbegin(); it != rightHalf.crend(); ++it)
        if (it->x() > kFigureAxisX)
            outline.append({2 * kFigureAxisX - it->x(), it->y()});
    return smoothClosedPath(outline);
}

namespace {

// The right half of the body (offset from the axis, height), from the neck
// down the outside of the arm, back up its inside, down the flank and the
// outside of the leg, round the foot and up the inside of the leg to the
// crotch. The left half is its mirror image.
constexpr std::array<QPointF, 33> kRightHalf = {{
    {6.5, 54},   {7.0, 66},   {13, 72},    {22, 75},  {27.5, 79},  {30, 88},    {31.5, 104}, {33.5, 124}, {35.5, 140},
    {38, 160},   {40, 176},   {42.5, 184}, {42, 194}, {39, 201},   {35.5, 198}, {34, 188},   {32, 176},   {29, 158},
    {26.5, 140}, {25, 122},   {23.5, 104}, {21, 98},  {19.5, 112}, {17.5, 131}, {19.5, 150}, {22, 170},   {21, 205},
    {18.5, 250}, {17.5, 275}, {14, 312},   {19, 323}, {8, 327},    {4.5, 314},
}};
constexpr std::array<QPointF, 4> kInnerLeg = {{{5.5, 280}, {4.5, 250}, {3.5, 220}, {1.0, 189}}};

} // namespace

QPointF chakraCentre(int k)
{
    static constexpr std::array<double, 8> centreY = {0, 182, 150, 121, 93, 64, 37, 14};
    return {k == 1 ? kFigureAxisX + 1 : kFigureAxisX, centreY[static_cast<std::size_t>(k)]};
}

QPainterPath bodyPath()
{
    QList<QPointF> half;
    for (const QPointF &p : kRightHalf)
        half.append(p);
    for (const QPointF &p : kInnerLeg)
        half.append(p);
    QList<QPointF> outline;
    for (const QPointF &p : half)
        outline.append({kFigureAxisX + p.x(), p.y()});
    for (auto it = half.crbegin(); it != half.crend(); ++it)
        outline.append({kFigureAxisX - it->x(), it->y()});
    return smoothClosedPath(outline);
}

QPainterPath headPath()
{
    // Slightly narrower at the chin than at the temples.
    const QList<QPointF> head = {
        {55, 12}, {64, 15},   {69.5, 25}, {70, 37}, {67.5, 47}, {61.5, 55},
        {55, 58}, {48.5, 55}, {42.5, 47}, {40, 37}, {40.5, 25}, {46, 15},
    };
    return smoothClosedPath(head);
}

QPainterPath silhouettePath() { return bodyPath().united(headPath()); }

QTransform figureToTarget(double axisX, double top, double height)
{
    const double scale = height / kFigureHeight;
    QTransform t;
    t.translate(axisX, top);
    t.scale(scale, scale);
    t.translate(-kFigureAxisX, 0);
    return t;
}

} // namespace content
