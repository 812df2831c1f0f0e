#include "photo/person_suggestion.h"

#include "aura/positioning.h"
#include "base/arithmetic.h"
#include "photo/crop_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velisto {
namespace {

// The frame's margins, in frame heights: about a tenth above the head top
// and the middle of 3 to 6 % below the soles.
constexpr double kTopMargin = 0.10;
constexpr double kBottomMargin = 0.045;

// The photograph's pixel that a point lies on, kept inside the photograph.
QPoint pixelOf(QPointF point, QSize photo)
{
    return QPoint(std::clamp(static_cast<int>(std::floor(point.x())), 0, std::max(0, photo.width() - 1)),
                  std::clamp(static_cast<int>(std::floor(point.y())), 0, std::max(0, photo.height() - 1)));
}

QRectF scaledRect(const QRectF &rect, double factor) { return QRectF(rect.topLeft() * factor, rect.size() * factor); }

// The frame of `units` (4 units x 3 units pixels) around the body, its
// spare height shared out as the margins are, inside the photograph.
QRect frameOfUnits(int units, const QRectF &body, double centreX, QSize photo)
{
    const QSize size(4 * units, 3 * units);
    const double spare = size.height() - body.height();
    const double top = body.top() - spare * kTopMargin / (kTopMargin + kBottomMargin);
    const double left = centreX - size.width() / 2.0;
    const int x = std::clamp(static_cast<int>(Round(left)), 0, photo.width() - size.width());
    const int y = std::clamp(static_cast<int>(Round(top)), 0, photo.height() - size.height());
    return QRect(QPoint(x, y), size);
}

// The units of a frame: from those that hold the body to the largest the
// photograph holds. Nothing when none does.
struct UnitRange {
    int fewest = 0;
    int wanted = 0;
    int most = 0;
};

std::optional<UnitRange> unitRange(const QRectF &body, QSize photo)
{
    const int most = largestCentredFrame(photo).height() / 3;
    const int fewestFrame = minimumFrameSize().height() / 3;
    const int bodyUnits = static_cast<int>(std::ceil(body.height() / 3));
    if (body.isEmpty() || bodyUnits > most || most < fewestFrame)
        return std::nullopt;
    const double wantedHeight = body.height() / (1 - kTopMargin - kBottomMargin);
    const int fewest = std::max(bodyUnits, fewestFrame);
    return UnitRange{fewest, std::clamp(static_cast<int>(std::ceil(wantedHeight / 3)), fewest, most), most};
}

} // namespace

PersonMeasures scaledMeasures(const PersonMeasures &person, double factor)
{
    PersonMeasures scaled = person;
    scaled.body = scaledRect(person.body, factor);
    scaled.noseRoot = person.noseRoot * factor;
    scaled.pelvicFloor = person.pelvicFloor * factor;
    return scaled;
}

std::optional<QRect> suggestedFrame(const QRectF &body, double centreX, QSize photo)
{
    const std::optional<UnitRange> units = unitRange(body, photo);
    if (!units)
        return std::nullopt;
    return frameOfUnits(units->wanted, body, centreX, photo);
}

bool passesChecksIn(QPoint chakra6, QPoint chakra1, const QRect &part)
{
    if (!part.contains(chakra6) || !part.contains(chakra1))
        return false;
    const int y6 = chakra6.y() - part.top();
    const int y1 = chakra1.y() - part.top();
    return !checkChakra6(y6, part.height()) && !checkChakra1(y6, y1, part.height());
}

std::optional<PersonSuggestion> suggestionFor(const PersonMeasures &person, QSize photo)
{
    const std::optional<UnitRange> units = unitRange(person.body, photo);
    if (!units)
        return std::nullopt;
    PersonSuggestion suggestion;
    suggestion.photoSize = photo;
    suggestion.person = person;
    suggestion.chakra6 = pixelOf(person.noseRoot, photo);
    suggestion.chakra1 = pixelOf(person.pelvicFloor, photo);
    // The frame around the body, else the nearest in size that lets the
    // points pass (a smaller one puts the pelvic floor lower in it, a larger
    // one the root of the nose lower), the smaller first on a tie.
    std::vector<int> sizes{units->wanted};
    for (int step = 1; step <= units->most - units->fewest; ++step) {
        if (units->wanted - step >= units->fewest)
            sizes.push_back(units->wanted - step);
        if (units->wanted + step <= units->most)
            sizes.push_back(units->wanted + step);
    }
    for (const int size : sizes) {
        const QRect frame = frameOfUnits(size, person.body, person.noseRoot.x(), photo);
        if (passesChecksIn(suggestion.chakra6, suggestion.chakra1, frame)) {
            suggestion.frame = frame;
            return suggestion;
        }
    }
    return std::nullopt;
}

} // namespace velisto
