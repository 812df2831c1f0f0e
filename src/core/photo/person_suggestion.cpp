#include "photo/person_suggestion.h"

#include "base/arithmetic.h"
#include "photo/crop_frame.h"

#include <algorithm>
#include <cmath>

namespace velisto {
namespace {

// Where the root of the nose lies on a frontal face box, from its top.
constexpr double kNoseRootOnFace = 0.20;
// Where it lies below the head top without a face, in body heights.
constexpr double kNoseRootBelowHeadTop = 0.065;
// The frame's margins, in frame heights: the middle of 5 to 8 % above the
// head and of 3 to 6 % below the soles.
constexpr double kTopMargin = 0.065;
constexpr double kBottomMargin = 0.045;

// The photograph's pixel that a point lies on, kept inside the photograph.
QPoint pixelOf(QPointF point, QSize photo)
{
    return QPoint(std::clamp(static_cast<int>(std::floor(point.x())), 0, std::max(0, photo.width() - 1)),
                  std::clamp(static_cast<int>(std::floor(point.y())), 0, std::max(0, photo.height() - 1)));
}

QRectF scaledRect(const QRectF &rect, double factor) { return QRectF(rect.topLeft() * factor, rect.size() * factor); }

} // namespace

PersonMeasures scaledMeasures(const PersonMeasures &person, double factor)
{
    PersonMeasures scaled = person;
    scaled.body = scaledRect(person.body, factor);
    scaled.headCentreX = person.headCentreX * factor;
    if (person.face)
        scaled.face = scaledRect(*person.face, factor);
    if (person.legGapTop)
        scaled.legGapTop = *person.legGapTop * factor;
    return scaled;
}

QPointF suggestedNoseRoot(const PersonMeasures &person)
{
    if (person.face)
        return QPointF(person.face->center().x(), person.face->top() + kNoseRootOnFace * person.face->height());
    return QPointF(person.headCentreX, person.body.top() + kNoseRootBelowHeadTop * person.body.height());
}

QPointF suggestedPelvicFloor(const PersonMeasures &person, QPointF noseRoot)
{
    if (person.legGapTop)
        return QPointF(noseRoot.x(), *person.legGapTop);
    return QPointF(noseRoot.x(), (noseRoot.y() + person.body.bottom()) / 2);
}

std::optional<QRect> suggestedFrame(const QRectF &body, double centreX, QSize photo)
{
    // Frames are 4k x 3k pixels; the largest the photograph holds limits it.
    const int mostUnits = largestCentredFrame(photo).height() / 3;
    const int fewestUnits = minimumFrameSize().height() / 3;
    const int bodyUnits = static_cast<int>(std::ceil(body.height() / 3));
    if (body.isEmpty() || bodyUnits > mostUnits || mostUnits < fewestUnits)
        return std::nullopt;
    const double wantedHeight = body.height() / (1 - kTopMargin - kBottomMargin);
    const int units = std::clamp(static_cast<int>(std::ceil(wantedHeight / 3)), std::max(bodyUnits, fewestUnits),
                                 mostUnits);
    const QSize size(4 * units, 3 * units);
    // What the frame has beyond the body is shared out as the margins are.
    const double spare = size.height() - body.height();
    const double top = body.top() - spare * kTopMargin / (kTopMargin + kBottomMargin);
    const double left = centreX - size.width() / 2.0;
    const int x = std::clamp(static_cast<int>(Round(left)), 0, photo.width() - size.width());
    const int y = std::clamp(static_cast<int>(Round(top)), 0, photo.height() - size.height());
    return QRect(QPoint(x, y), size);
}

PersonSuggestion suggestionFor(const PersonMeasures &person, QSize photo)
{
    PersonSuggestion suggestion;
    suggestion.photoSize = photo;
    suggestion.person = person;
    const QPointF noseRoot = suggestedNoseRoot(person);
    suggestion.chakra6 = pixelOf(noseRoot, photo);
    suggestion.chakra1 = pixelOf(suggestedPelvicFloor(person, noseRoot), photo);
    suggestion.frame = suggestedFrame(person.body, noseRoot.x(), photo);
    return suggestion;
}

} // namespace velisto
