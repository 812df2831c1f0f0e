#include "finder/standing_person.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace velisto {
namespace {

using namespace landmark;

constexpr double kSurePose = 0.5;
constexpr double kSurePresence = 0.5;
// Feet may lie this far (of the picture's height) below its bottom edge,
// the head top this far above its top edge.
constexpr double kFeetBelowEdge = 0.01;
constexpr double kHeadAboveEdge = 0.03;
// Standing: the knees at least this far (of the thigh) below the hips, the
// hips this far (of the trunk) below the shoulders.
constexpr double kUprightThigh = 0.5;
constexpr double kUprightTrunk = 0.7;
constexpr double kFewestHeightShare = 1.0 / 8;
// The pelvic floor between the hips' and the knees' middles.
constexpr double kPelvicFloorTowardsKnees = 0.30;

constexpr int kFeet[] = {LeftAnkle, RightAnkle, LeftHeel, RightHeel, LeftFootIndex, RightFootIndex};
constexpr int kSoles[] = {LeftHeel, RightHeel, LeftFootIndex, RightFootIndex};
constexpr int kSurelyPresent[] = {Nose,     LeftShoulder, RightShoulder, LeftHip,   RightHip,
                                  LeftKnee, RightKnee,    LeftAnkle,     RightAnkle};

double distance(QPointF a, QPointF b) { return QLineF(a, b).length(); }

// The head top: the first mask row, searched down from well above the eyes
// to them, across the nose and the ears; without one two eye distances above
// the eyes.
double headTop(const PosedPerson &person)
{
    const double f = std::max(distance(person.point(LeftEye), person.point(RightEye)),
                              distance(person.point(LeftEar), person.point(RightEar)) / 2);
    const double eyes = person.middle(LeftEye, RightEye).y();
    const double left = std::min({person.point(Nose).x(), person.point(LeftEar).x(), person.point(RightEar).x()}) - f;
    const double right = std::max({person.point(Nose).x(), person.point(LeftEar).x(), person.point(RightEar).x()}) + f;
    for (double y = std::floor(eyes - 8 * f); y < eyes; ++y)
        for (double x = std::floor(left); x <= right; ++x)
            if (person.inMask(x, y))
                return y;
    return eyes - 2 * f;
}

// The soles: the last mask row, searched from the higher ankle down to half
// a thigh below the lowest heel or toe, across the feet.
double soles(const PosedPerson &person, double thigh)
{
    double left = person.point(kSoles[0]).x();
    double right = left;
    double lowest = person.point(kSoles[0]).y();
    for (int foot : kSoles) {
        left = std::min(left, person.point(foot).x());
        right = std::max(right, person.point(foot).x());
        lowest = std::max(lowest, person.point(foot).y());
    }
    left -= 0.2 * thigh;
    right += 0.2 * thigh;
    const double from = std::min(person.point(LeftAnkle).y(), person.point(RightAnkle).y());
    double last = -1;
    for (double y = std::floor(from); y <= lowest + 0.5 * thigh; ++y)
        for (double x = std::floor(left); x <= right; ++x)
            if (person.inMask(x, y)) {
                last = y + 1;
                break;
            }
    return last >= 0 ? last : lowest;
}

// Whether the mask reaches the picture's bottom row beneath the person: then
// the picture cuts them (or something in front of them) off.
bool maskMeetsBottom(const PosedPerson &person, double left, double right, QSize picture)
{
    const double y = picture.height() - 1;
    for (double x = std::max(0.0, std::floor(left)); x <= std::min<double>(right, picture.width() - 1); ++x)
        if (person.inMask(x, y))
            return true;
    return false;
}

// Shoulder above hip above knee above ankle, and the thigh standing.
bool legStands(const PosedPerson &person, int shoulder, int hip, int knee, int ankle)
{
    const double thigh = distance(person.point(hip), person.point(knee));
    return person.point(shoulder).y() < person.point(hip).y() && person.point(hip).y() < person.point(knee).y()
           && person.point(knee).y() < person.point(ankle).y()
           && person.point(knee).y() - person.point(hip).y() >= kUprightThigh * thigh;
}

} // namespace

std::optional<PersonMeasures> standingPerson(const PosedPerson &person, QSize picture)
{
    if (person.poseFlag() < kSurePose)
        return std::nullopt;
    for (int number : kSurelyPresent)
        if (person.at(number).presence < kSurePresence)
            return std::nullopt;
    for (int foot : kFeet) {
        const QPointF point = person.point(foot);
        if (point.x() < 0 || point.x() > picture.width() || point.y() > picture.height() * (1 + kFeetBelowEdge))
            return std::nullopt;
    }
    if (!legStands(person, LeftShoulder, LeftHip, LeftKnee, LeftAnkle)
        || !legStands(person, RightShoulder, RightHip, RightKnee, RightAnkle))
        return std::nullopt;
    const QPointF shoulders = person.middle(LeftShoulder, RightShoulder);
    const QPointF hips = person.middle(LeftHip, RightHip);
    if (hips.y() - shoulders.y() < kUprightTrunk * distance(shoulders, hips))
        return std::nullopt;

    const double top = headTop(person);
    if (top < -kHeadAboveEdge * picture.height())
        return std::nullopt;
    const double thigh = (distance(person.point(LeftHip), person.point(LeftKnee))
                          + distance(person.point(RightHip), person.point(RightKnee)))
                         / 2;
    const double bottom = soles(person, thigh);
    if (bottom - top < kFewestHeightShare * picture.height())
        return std::nullopt;

    double left = person.point(0).x();
    double right = left;
    for (int i = 0; i < Count; ++i) {
        left = std::min(left, person.point(i).x());
        right = std::max(right, person.point(i).x());
    }
    if (maskMeetsBottom(person, left, right, picture))
        return std::nullopt;

    PersonMeasures measures;
    measures.body = QRectF(QPointF(left, top), QPointF(right, bottom));
    measures.noseRoot = person.middle(LeftInnerEye, RightInnerEye);
    measures.pelvicFloor = hips + kPelvicFloorTowardsKnees * (person.middle(LeftKnee, RightKnee) - hips);
    measures.confidence = person.poseFlag();
    return measures;
}

} // namespace velisto
