#pragma once
// Finds a person standing upright in a picture and measures them, with the
// detectors built into dlib (its HOG frontal face detector) and OpenCV (its
// HOG people detector and GrabCut). No model is loaded from anywhere. This
// unit is the only one that includes those libraries; it shows only Qt types.
#include "photo/person_suggestion.h"

#include <QImage>
#include <QRectF>
#include <optional>
#include <vector>

namespace velisto {

// Looks for one person standing upright whose whole body the picture holds
// (give it at most about kFinderWorkingSide pixels on the long side) and
// measures them in the picture's pixels. Nothing when none was found: no
// person, a person cut by the picture's edge, or one who does not stand
// (sitting, lying), where a wrong suggestion would mislead more than none.
std::optional<PersonMeasures> measurePerson(const QImage &picture);

// The frontal faces of at least about 80 x 80 pixels in the picture, the
// most certain first.
std::vector<QRectF> frontalFaces(const QImage &picture);

// Builds the detectors once (dlib's takes a few hundred milliseconds to
// unpack), so that the first search is as quick as the later ones. Safe
// to call from any thread, any number of times.
void preparePersonFinder();

} // namespace velisto
