#pragma once
// Finds the person standing upright in a picture and measures them, with
// two pose models run by OpenCV's dnn module: MoveNet-MultiPose finds the
// people, BlazePose-Full measures each one. The models are loaded once per
// process from the program's models folder (finder/pose_models.h) and run
// from one thread at a time; nothing is kept from one picture to the next.
// This unit and the finder's own files are the only ones that include
// OpenCV; it shows only Qt types.
#include "photo/person_suggestion.h"

#include <QImage>
#include <optional>

namespace velisto {

// Whether the program's person models are there (the files, not loaded).
bool personModelsFound();

// Looks for the person standing upright whose whole body the picture
// holds (give it at most kFinderWorkingSide pixels on the long side) and
// measures them in the picture's pixels: of everyone standing whole, the
// tallest and nearest the middle. Nothing when none stands whole or when
// the models are missing. Throws Error when they cannot be loaded.
std::optional<PersonMeasures> measurePerson(const QImage &picture);

// Loads the models, so that the first search is as quick as the later
// ones. Safe to call from any thread, any number of times.
void preparePersonFinder();

} // namespace velisto
