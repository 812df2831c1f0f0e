#pragma once
// From a person found in a photograph to what the program suggests: the
// root of the nose (chakra 6), the pelvic floor (chakra 1) and a 4:3 frame
// around the whole person. Plain arithmetic on what the person finder
// measured (finder/person_finder.h), which looks at the picture.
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
    QRectF body;                     // head top to soles, the silhouette's width
    double headCentreX = 0;          // the middle of the head, across
    std::optional<QRectF> face;      // a frontal face on the head, when one was seen
    std::optional<double> legGapTop; // the row where the legs part, when clearly seen
    double confidence = 0;           // how sure the finder is, 0 to 1
};

// The same measures in a picture `factor` times as large.
PersonMeasures scaledMeasures(const PersonMeasures &person, double factor);

// The root of the nose: on a frontal face 0.20 of its height below its top
// edge, in its middle; without one (a back view, a face too small) 0.065 of
// the body's height below the head top, in the head's middle.
QPointF suggestedNoseRoot(const PersonMeasures &person);

// The pelvic floor, on the vertical line of the root of the nose: where the
// legs part when that was seen clearly, else half way from the root of the
// nose to the soles.
QPointF suggestedPelvicFloor(const PersonMeasures &person, QPointF noseRoot);

// A frame of the crop window's kind (4k x 3k pixels, crop_frame.h) around
// the whole body: the head top 5 to 8 % of the frame's height below its top
// edge (so that the root of the nose lies below the eleventh of the height
// that the positioning requires), the soles 3 to 6 % above its bottom edge,
// centred across on `centreX`; kept inside the photograph, with smaller
// margins where the photograph ends. Nothing when no 4:3 frame of the
// photograph holds the whole body.
std::optional<QRect> suggestedFrame(const QRectF &body, double centreX, QSize photo);

// What the program suggests for a photograph, in pixels of the upright
// photograph.
struct PersonSuggestion {
    QSize photoSize; // the upright photograph's
    PersonMeasures person;
    QPoint chakra6; // root of the nose
    QPoint chakra1; // pelvic floor
    std::optional<QRect> frame;
};

// The suggestion for a person measured in a photograph of `photo` pixels.
PersonSuggestion suggestionFor(const PersonMeasures &person, QSize photo);

// The long side of the reduced copy of a photograph the person finder looks
// at: a face of about 80 pixels there is still found, while the full size of
// a camera photograph would take seconds and find no more.
constexpr int kFinderWorkingSide = 1280;

// Finds the person in a reduced copy of a photograph of `photoSize` pixels
// (upright, at least about kFinderWorkingSide on its long side where the
// photograph is that large) and says what to suggest, in pixels of the
// photograph; nothing when no standing person was found. It runs on a
// worker thread (photo/person_search.h) and may throw. The program hands the
// person finder's (finder/person_search.h) to the photo window; without one,
// the window suggests nothing.
using PersonFinder = std::function<std::optional<PersonSuggestion>(const QImage &reduced, QSize photoSize)>;

} // namespace velisto
