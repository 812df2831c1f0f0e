#pragma once
// One standing person seen from the front, drawn in the units of the main
// window's chakra figure (107 x 330, body axis at x = 55). Every picture of
// a person that the program ships is this figure placed into a rectangle,
// so the chakra points sit on the same body points everywhere.
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace content {

constexpr double kFigureWidth = 107.0;
constexpr double kFigureHeight = 330.0;
constexpr double kFigureAxisX = 55.0;

// A closed smooth curve through all the points (Catmull-Rom).
QPainterPath smoothClosedPath(const QList<QPointF> &points);

// The mirror image of a half outline given right of the axis, joined into
// one closed smooth path (the half runs from the axis round to the axis).
QPainterPath mirroredPath(const QList<QPointF> &rightHalf);

// Centre of chakra k (1 pelvic floor .. 7 crown) in figure units: the centres
// of the marker boxes the main window paints.
QPointF chakraCentre(int k);

// The outline of the body without the head (neck, shoulders, arms, torso,
// legs), one closed smooth path.
QPainterPath bodyPath();
// The head, a closed path on top of the neck.
QPainterPath headPath();
// Head and body united: the silhouette.
QPainterPath silhouettePath();

// Maps figure units into the target so that the figure's height fills
// `height` pixels with its top at `top` and its axis at `axisX`.
QTransform figureToTarget(double axisX, double top, double height);

} // namespace content
