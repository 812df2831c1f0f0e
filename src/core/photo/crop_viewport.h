#pragma once
// Where the crop window shows a photograph and its frame: the photograph in
// proportion, centred in the view, and the mapping between view pixels and
// photograph pixels that drawing the frame and following the pointer need.
// Plain arithmetic, so the view only paints and passes the pointer on.
#include "photo/crop_frame.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>

namespace velisto {

class CropViewport {
public:
    CropViewport() = default;
    CropViewport(QSize photo, QSize view);

    QSize photoSize() const { return m_photo; }
    // Where the photograph lies in the view (fittedRect).
    QRect photoOnScreen() const { return m_placed; }
    // The frame's pixels in the view: its edges rounded to the nearest
    // view pixel, so that neighbouring frames share their edges.
    QRect frameOnScreen(const QRect &frame) const;
    // A view point in photograph pixels (not rounded, not limited).
    QPointF toPhoto(QPointF viewPoint) const;
    // The least frame width at the photograph's size in the view (leastFrameWidth).
    int leastWidth() const;
    // The corner whose handle is at the view point: inside the frame only
    // the handle itself grabs its corner, so that a press elsewhere inside
    // moves the frame; outside, a near miss grabs it too.
    std::optional<FrameCorner> cornerAt(QPointF viewPoint, const QRect &frame) const;

    // The corner squares are 2 * kHandleHalf + 1 view pixels across;
    // outside the frame a press this near a corner grabs it.
    static constexpr int kHandleHalf = 4;
    static constexpr int kHandleReach = 10;

private:
    QSize m_photo;
    QRect m_placed;
};

// A corner of a frame: of a QRectF its edge point (photograph pixels), of a
// QRect its corner pixel (in the view, where the handle is centred).
template <typename Rect>
auto cornerOf(const Rect &frame, FrameCorner corner)
{
    switch (corner) {
    case FrameCorner::TopLeft: return frame.topLeft();
    case FrameCorner::TopRight: return frame.topRight();
    case FrameCorner::BottomLeft: return frame.bottomLeft();
    case FrameCorner::BottomRight: return frame.bottomRight();
    }
    return frame.topLeft();
}

inline constexpr FrameCorner kFrameCorners[] = {FrameCorner::TopLeft, FrameCorner::TopRight, FrameCorner::BottomLeft,
                                                FrameCorner::BottomRight};

} // namespace velisto
