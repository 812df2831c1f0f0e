/*
 * Works out 4:3 frames as whole numbers of units, so the proportion stays exact in integer
 * arithmetic. A change of size takes one path: find the wanted units, limit them between the
 * minimum and the room there is, turn them back into pixels and shift the result inside the
 * photograph. The functions keep no state; the caller holds the frame and passes it in again with
 * the photograph's size. borderedWholeFrame may reach over the edges, and cropProblem judges
 * rectangles of any proportion.
 */
#include "photo/crop_frame.h"

#include "aura/positioning.h"
#include "base/arithmetic.h"

#include <algorithm>
#include <cmath>

namespace velisto {
namespace {

// A frame of k units is 4k x 3k pixels.
constexpr int kUnitWidth = 4;
constexpr int kUnitHeight = 3;

// Rounded up, so that the frame never has fewer rows than needed: 16 rows would take (16 + 2) / 3
// = 6 units, which is 18 rows.
int minimumUnits() { return (kFewestPictureRows + kUnitHeight - 1) / kUnitHeight; }

// The most units that fit in a width and a height.
int unitsFitting(int width, int height) { return std::max(0, std::min(width / kUnitWidth, height / kUnitHeight)); }

QSize unitsSize(int units) { return QSize(units * kUnitWidth, units * kUnitHeight); }

// Reads the width alone, so the result describes the frame only if it is exactly 4k x 3k;
// startingFrame converts back to find out.
int unitsOf(const QRect &frame) { return frame.width() / kUnitWidth; }

// Units limited to [least, most], the least being the minimum or more for
// `leastWidth`; a photograph below it gets the largest frame it holds.
int limitedUnits(int units, int most, int leastWidth)
{
    // The width is rounded up to a whole unit: 41 pixels become 11 units, 44 pixels.
    const int least = std::max(minimumUnits(), (leastWidth + kUnitWidth - 1) / kUnitWidth);
    // Not std::clamp, which is undefined when its lower bound exceeds the upper, as here in a
    // small photograph. Taking the minimum last lets `most` win.
    return std::min(std::max(units, least), most);
}

// The frame of that size at that place, moved inside the photograph.
QRect placedInside(QPoint topLeft, QSize size, QSize photo)
{
    // The inner max keeps the upper bound from falling below 0 when the frame is larger than the
    // photograph; it then starts at 0.
    const int x = std::clamp(topLeft.x(), 0, std::max(0, photo.width() - size.width()));
    const int y = std::clamp(topLeft.y(), 0, std::max(0, photo.height() - size.height()));
    return QRect(QPoint(x, y), size);
}

} // namespace

bool differsFromFourThree(QSize photo)
{
    if (photo.isEmpty())
        return false;
    // Exactly 4:3 gives 1.0; 3000 x 2000 gives 9000 / 8000 = 1.125 and differs, while 1000 x 745
    // gives about 1.007 and does not.
    const double ratio = static_cast<double>(photo.width()) * kUnitHeight
                         / (static_cast<double>(photo.height()) * kUnitWidth);
    return std::abs(ratio - 1.0) > 0.01;
}

QSize minimumFrameSize() { return unitsSize(minimumUnits()); }

int leastFrameWidth(QSize photo, int shownWidth)
{
    if (photo.isEmpty() || shownWidth <= 0)
        return minimumFrameSize().width();
    const double wanted = static_cast<double>(kLeastFrameOnScreen) * photo.width() / shownWidth;
    // The small subtraction keeps a floating-point error from lifting an exact multiple to the
    // next unit: 4000 pixels shown 1000 wide want 160, which must stay 40 units.
    const int units = static_cast<int>(std::ceil(wanted / kUnitWidth - 1e-9));
    return std::max(minimumUnits(), units) * kUnitWidth;
}

bool holdsMinimumFrame(QSize photo) { return unitsFitting(photo.width(), photo.height()) >= minimumUnits(); }

QRect largestCentredFrame(QSize photo)
{
    // 1000 x 700 holds min(250, 233) = 233 units, a frame of 932 x 699 at (34, 0).
    const QSize size = unitsSize(unitsFitting(photo.width(), photo.height()));
    return QRect(QPoint((photo.width() - size.width()) / 2, (photo.height() - size.height()) / 2), size);
}

QRect borderedWholeFrame(QSize photo)
{
    // Both divisions round up and the larger counts, so neither side is cut: 1000 x 700 needs
    // max(250, 234) units, a frame of 1000 x 750 starting at y = -25.
    const int units = std::max((photo.width() + kUnitWidth - 1) / kUnitWidth,
                               (photo.height() + kUnitHeight - 1) / kUnitHeight);
    const QSize size = unitsSize(units);
    return QRect(QPoint(-(size.width() - photo.width()) / 2, -(size.height() - photo.height()) / 2), size);
}

bool tooSmallToPrintWell(QSize part)
{
    return part.width() < kGoodPrintPart.width() || part.height() < kGoodPrintPart.height();
}

QRect startingFrame(QSize photo, const std::optional<QRect> &partBefore)
{
    if (partBefore && unitsSize(unitsOf(*partBefore)) == partBefore->size() && unitsOf(*partBefore) >= minimumUnits()
        && QRect(QPoint(0, 0), photo).contains(*partBefore))
        return *partBefore;
    return largestCentredFrame(photo);
}

QRect movedFrame(const QRect &frame, QPoint offset, QSize photo)
{
    return placedInside(frame.topLeft() + offset, frame.size(), photo);
}

QRect cornerDraggedFrame(const QRect &frame, FrameCorner corner, QPointF pointer, QSize photo, int leastWidth)
{
    const bool left = corner == FrameCorner::TopLeft || corner == FrameCorner::BottomLeft;
    const bool top = corner == FrameCorner::TopLeft || corner == FrameCorner::TopRight;
    // The corner that stays, as an edge position (right and bottom exclusive).
    const int anchorX = left ? frame.x() + frame.width() : frame.x();
    const int anchorY = top ? frame.y() + frame.height() : frame.y();
    // Units each axis asks for; the larger wins. With the anchor at (0, 0), a pointer at (400,
    // 330) asks for 100 and 110, giving 440 x 330. A pointer beyond the anchor gives negative
    // values, which end at the least size.
    const double wanted = std::max((left ? anchorX - pointer.x() : pointer.x() - anchorX) / kUnitWidth,
                                   (top ? anchorY - pointer.y() : pointer.y() - anchorY) / kUnitHeight);
    // Room is counted from the anchor, not over the whole photograph; otherwise placedInside would
    // have to shift the frame and the fixed corner would move.
    const int room = unitsFitting(left ? anchorX : photo.width() - anchorX, top ? anchorY : photo.height() - anchorY);
    const QSize size = unitsSize(limitedUnits(static_cast<int>(Round(std::max(wanted, 0.0))), room, leastWidth));
    const QPoint topLeft(left ? anchorX - size.width() : anchorX, top ? anchorY - size.height() : anchorY);
    return placedInside(topLeft, size, photo);
}

QRect steppedFrame(const QRect &frame, int steps, QSize photo, int leastWidth)
{
    int units = unitsOf(frame);
    // Each step takes its tenth from the size just reached: 100 units grow to 110, then 121.
    // Shrinking from 121 gives 109, so steps do not undo each other exactly.
    for (int i = 0; i < std::abs(steps); ++i)
        units += (steps > 0 ? 1 : -1) * std::max(1, units / 10);
    const QSize size = unitsSize(limitedUnits(units, unitsFitting(photo.width(), photo.height()), leastWidth));
    // Taken through QRectF because QRect::center() rounds to whole pixels.
    const QPointF centre = QRectF(frame).center();
    const QPoint topLeft(static_cast<int>(Round(centre.x() - size.width() / 2.0)),
                         static_cast<int>(Round(centre.y() - size.height() / 2.0)));
    return placedInside(topLeft, size, photo);
}

int arrowStep(QSize photo) { return std::max(1, std::max(photo.width(), photo.height()) / 100); }

QPoint largeArrowOffset(QPoint direction, QSize photo)
{
    // The least of one pixel applies before the multiplication, so an axis whose direction is 0
    // stays still.
    return QPoint(direction.x() * std::max(1, photo.width() / 10), direction.y() * std::max(1, photo.height() / 10));
}

std::optional<QString> cropProblem(const QRect &part, QSize photo)
{
    const QString named =
        QStringLiteral("%1,%2,%3,%4").arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height());
    // The sums are made in 64 bits, so that a huge position plus size cannot overflow and seem to
    // lie inside.
    if (part.x() < 0 || part.y() < 0 || part.width() < 1 || part.height() < 1
        || static_cast<long long>(part.x()) + part.width() > photo.width()
        || static_cast<long long>(part.y()) + part.height() > photo.height())
        return QStringLiteral("Der Ausschnitt %1 liegt nicht ganz im Foto (%2 x %3 Bildpunkte).")
            .arg(named)
            .arg(photo.width())
            .arg(photo.height());
    if (part.height() < kFewestPictureRows)
        return QStringLiteral("Der Ausschnitt %1 ist zu klein: zum Positionieren der Chakren braucht er mindestens %2 "
                              "Bildpunkte Höhe.")
            .arg(named)
            .arg(kFewestPictureRows);
    return std::nullopt;
}

QRect fittedRect(QSize picture, QSize area)
{
    if (picture.isEmpty() || area.isEmpty())
        return QRect();
    // A 1000 x 700 picture in a 500 x 500 area becomes 500 x 350 at (0, 75).
    const QSize size = picture.scaled(area, Qt::KeepAspectRatio);
    return QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

} // namespace velisto
