#include "position_marker.h"

#include <QPainter>

namespace velisto {

void paintPositionMarker(QImage &picture, AuraPointXY point, int diameter, QRgb colour)
{
    if (diameter <= 0)
        return;
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour));
    // Pixel (x, y) covers x .. x + 1: its centre is at x + 0.5.
    const QPointF centre(point.X + 0.5, point.Y + 0.5);
    painter.drawEllipse(centre, diameter / 2.0, diameter / 2.0);
}

} // namespace velisto
