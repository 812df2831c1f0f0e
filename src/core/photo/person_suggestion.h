#pragma once
// From a person found in a photograph to what the program suggests: the
// root of the nose (chakra 6), the pelvic floor (chakra 1) and a 4:3 frame
// around the whole person in which both pass the checks of a click. Plain
// arithmetic on what the person finder measured (finder/person_finder.h),
// which looks at the picture.
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace velisto {

// What the person finder measured of a person standing upright, in pixels
// of the picture it looked at (pixel x covers x to x + 1).
struct PersonMeasures {
    QRectF body;           // head top to soles, across the landmarks
    QPointF noseRoot;      // the middle of the eyes' inner corners
    QPointF pelvicFloor;   // between the hips' and the knees' middles
    double confidence = 0; // how sure the finder is, 0 to 1
};

// The same measures in a picture `factor` times as large.
PersonMeasures scaledMeasures(const PersonMeasures &person, double factor);

// A frame of the crop window's kind (4k x 3k pixels, crop_frame.h) around
// the whole body: the head top about a tenth of the frame's height below
// its top edge (room for hair or a hat the finder does not see), the soles
// 3 to 6 % above its bottom edge, centred across on `centreX`; kept inside
// the photograph, with smaller margins where the photograph ends. Nothing
// when no 4:3 frame of the photograph holds the whole body.
std::optional<QRect> suggestedFrame(const QRectF &body, double centreX, QSize photo);

// Whether the two points (in the photograph's pixels) pass every check of
// a click (checkChakra6, checkChakra1) in the part `part` of it.
bool passesChecksIn(QPoint chakra6, QPoint chakra1, const QRect &part);

// What the program suggests for a photograph, in pixels of the upright
// photograph.
struct PersonSuggestion {
    QSize photoSize; // the upright photograph's
    PersonMeasures person;
    QPoint chakra6; // root of the nose
    QPoint chakra1; // pelvic floor
    // A frame in which both points pass the checks: the one around the
    // body, or the nearest in size to it that passes.
    QRect frame;
};

// The suggestion for a person measured in a photograph of `photo` pixels;
// nothing when no 4:3 frame inside the photograph lets the points pass the
// checks, where the program would refuse what it suggests.
std::optional<PersonSuggestion> suggestionFor(const PersonMeasures &person, QSize photo);

// The long side of the reduced copy of a photograph the person finder looks
// at: a person of an eighth of its height is still measured well, while the
// full size of a camera photograph would take seconds and find no more.
constexpr int kFinderWorkingSide = 1280;

// What the finder says about a photograph: the suggestion, or why there is
// none (nobody standing whole, or a person for whom no 4:3 frame of the
// photograph lets the points pass the checks).
struct FinderAnswer {
    std::optional<PersonSuggestion> suggestion;
    bool personStanding = false;
};

// Finds the person in a reduced copy of a photograph of `photoSize` pixels
// (upright, at least about kFinderWorkingSide on its long side where the
// photograph is that large) and says what to suggest, in pixels of the
// photograph; nothing when no standing person was found. It runs on a
// worker thread (photo/person_search.h) and may throw. The program hands the
// person finder's (finder/person_search.h) to the photo window; without one,
// the window suggests nothing.
using PersonFinder = std::function<std::optional<PersonSuggestion>(const QImage &reduced, QSize photoSize)>;

} // namespace velisto
