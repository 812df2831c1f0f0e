#pragma once
// Whether a person BlazePose measured stands whole in the picture, and
// where their head top, soles, root of the nose and pelvic floor are.
#include "finder/pose_landmarks.h"
#include "photo/person_suggestion.h"

#include <QSize>
#include <optional>

namespace velisto {

// The measures of a person standing upright whose whole body the picture
// (of `picture` pixels) holds; nothing for anyone else: BlazePose unsure of
// the pose or of the head, hips, knees or ankles, feet outside the picture
// or the mask running into its bottom edge, the head cut off, the body not
// upright (shoulders, hips, knees and ankles in order down, the thighs and
// the trunk standing), or a person shorter than an eighth of the picture.
std::optional<PersonMeasures> standingPerson(const PosedPerson &person, QSize picture);

} // namespace velisto
