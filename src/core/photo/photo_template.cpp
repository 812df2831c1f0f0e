/*
 * Each top feeds templatePlace, whose result templateClearOf can then mirror away from a ring;
 * nothing is kept between calls.
 */
#include "photo/photo_template.h"

#include "base/arithmetic.h"

namespace velisto {

int templateTopForChakra6(int pictureHeight) { return static_cast<int>(Round(pictureHeight / 8.0)); }

int templateTopForChakra1(int pictureHeight, int templateHeight)
{
    return pictureHeight - templateHeight - static_cast<int>(Round(pictureHeight / 9.0));
}

QRect templatePlace(int pictureWidth, int top, bool fullScreen)
{
    if (!fullScreen)
        return QRect(530, top, 92, 138);
    const int width = static_cast<int>(Round(pictureWidth / 7.1));
    return QRect(static_cast<int>(Round(pictureWidth / 1.2)), top, width, static_cast<int>(Round(width * 1.5)));
}

QRect templateClearOf(const QRect &place, const QRectF &ring, int pictureLeft, int pictureWidth)
{
    if (!QRectF(place).intersects(ring))
        return place;
    // The gap at the right edge becomes the gap at the left: in a picture from 0 to 640, a place
    // at 530, 92 wide, moves to 18.
    const int mirroredLeft = 2 * pictureLeft + pictureWidth - (place.x() + place.width());
    return QRect(QPoint(mirroredLeft, place.y()), place.size());
}

} // namespace velisto
