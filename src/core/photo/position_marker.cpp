/*
 * Sizes the chakra markers and paints them as ellipses; the caller's painter gets its state back,
 * and an empty size paints nothing.
 */
#include "photo/position_marker.h"

#include "aura/positioning.h"

#include <QPainter>

namespace velisto {

QSizeF shownMarkerSize(int displayWidth, int displayHeight)
{
    constexpr int kReferenceWidth = 640;
    constexpr int kReferenceHeight = 480;
    const ClickScale scale = clickScale(displayWidth, displayHeight, kReferenceWidth, kReferenceHeight);
    // Dividing by each axis's own scale turns picture pixels into screen pixels; where the scales
    // differ, the dot is an oval.
    return QSizeF(scale.MarkerPenWidth / scale.ScaleX, scale.MarkerPenWidth / scale.ScaleY);
}

void paintPositionMarker(QPainter &painter, QPointF centre, QSizeF size, QRgb colour)
{
    if (size.isEmpty())
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour));
    painter.drawEllipse(centre, size.width() / 2, size.height() / 2);
    painter.restore();
}

void paintSuggestedMarker(QPainter &painter, QPointF centre, QSizeF size, QRgb colour)
{
    if (size.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const double rx = size.width() / 2;
    const double ry = size.height() / 2;
    // Widest first on one outline, so each narrower pen leaves a rim of the last: 0.75 of black,
    // then of white, on both sides.
    const QColor edges[] = {Qt::black, Qt::white, QColor(colour)};
    const double widths[] = {5, 3.5, 2};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(QPen(edges[i], widths[i]));
        painter.drawEllipse(centre, rx, ry);
    }
    painter.restore();
}

} // namespace velisto
