/*
 * Converts between view and photograph pixels with one scale for both axes, taken from the
 * rectangle the constructor places once; another view size needs a new object. Presses are tested
 * against the frame as frameOnScreen gives it, so handles keep their size in view pixels whatever
 * the photograph's size.
 */
#include "photo/crop_viewport.h"

#include "base/arithmetic.h"

#include <cmath>

namespace velisto {

CropViewport::CropViewport(QSize photo, QSize view) : m_photo(photo), m_placed(fittedRect(photo, view)) {}

QRect CropViewport::frameOnScreen(const QRect &frame) const
{
    if (m_photo.isEmpty() || m_placed.isEmpty())
        return QRect();
    const double scale = static_cast<double>(m_placed.width()) / m_photo.width();
    const auto at = [scale](double value) { return static_cast<int>(Round(value * scale)); };
    const QPoint topLeft(m_placed.x() + at(frame.x()), m_placed.y() + at(frame.y()));
    const QPoint end(m_placed.x() + at(frame.x() + frame.width()), m_placed.y() + at(frame.y() + frame.height()));
    // This QRect constructor takes the last pixel inside, while `end` is the edge just past it.
    return QRect(topLeft, end - QPoint(1, 1));
}

QPointF CropViewport::toPhoto(QPointF viewPoint) const
{
    if (m_placed.isEmpty())
        return QPointF();
    const double scale = static_cast<double>(m_photo.width()) / m_placed.width();
    return (viewPoint - m_placed.topLeft()) * scale;
}

int CropViewport::leastWidth() const { return leastFrameWidth(m_photo, m_placed.width()); }

std::optional<FrameCorner> CropViewport::cornerAt(QPointF viewPoint, const QRect &frame) const
{
    const QRect shown = frameOnScreen(frame);
    const int reach = shown.contains(viewPoint.toPoint()) ? kHandleHalf : kHandleReach;
    // Where handles of a tiny frame overlap, the first match in kFrameCorners wins, so TopLeft
    // comes before the others.
    for (const FrameCorner corner : kFrameCorners) {
        const QPointF distance = viewPoint - QPointF(cornerOf(shown, corner));
        if (std::abs(distance.x()) <= reach && std::abs(distance.y()) <= reach)
            return corner;
    }
    return std::nullopt;
}

} // namespace velisto
