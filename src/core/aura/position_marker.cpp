/*
 * Works out a marker's size for a given display and paints it as a borderless filled ellipse.
 */
#include "aura/position_marker.h"

#include "aura/positioning.h"

#include <QPainter>

namespace velisto {

QSizeF shownMarkerSize(int displayWidth, int displayHeight)
{
    constexpr int kReferenceWidth = 640;
    constexpr int kReferenceHeight = 480;
    const ClickScale scale = clickScale(displayWidth, displayHeight, kReferenceWidth, kReferenceHeight);
    // The axes are divided separately, so unequal scales give unequal width and height.
    return QSizeF(scale.MarkerPenWidth / scale.ScaleX, scale.MarkerPenWidth / scale.ScaleY);
}

void paintPositionMarker(QPainter &painter, QPointF centre, QSizeF size, QRgb colour)
{
    if (size.isEmpty())
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour));
    // drawEllipse takes radii: a size of 10 by 6 passes 5 and 3.
    painter.drawEllipse(centre, size.width() / 2, size.height() / 2);
    painter.restore();
}

} // namespace velisto
