#pragma once
// Example aura photographs, made the way the program makes them: a painted
// photograph, the chakras placed on the figure's brow and pelvic floor, the
// aura colours from chakra colours and intensities (or drawn at random with a
// fixed seed), rendered by the program's own renderer.
#include "base/shared_state.h"
#include "person_photos.h"

#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>

namespace content {

struct AuraScene {
    QSize size;
    PersonLook look;
    Backdrop backdrop;
    double figureTop = 0;
    double figureHeight = 0;
    std::array<QColor, 8> chakraColours{};   // 1..7, used unless randomSeed is set
    std::array<int, 8> intensities{};        // 1..7, percent
    std::optional<std::uint64_t> randomSeed; // the random start's colours
};

QImage renderAuraScene(const AuraScene &scene);
// The same, leaving the aura data (points, colours, intensities) in `state`.
QImage renderAuraScene(const AuraScene &scene, velisto::SharedState &state);

// The help window's eleven pictures (400 x 400), bild12 .. bild22.
QImage helpPicture(int index);
// The help window's design picture: a dark silhouette of a woman with a
// coloured glow on a light background (400 x 400).
QImage helpDesignPicture();
// The question-set editor's nine backgrounds (790 x 587), m1 .. m9: dark,
// so the light-grey texts over them stay readable.
QImage editorBackground(int index);

} // namespace content
