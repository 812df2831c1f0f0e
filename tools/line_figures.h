#pragma once
// The white line drawings of the standing figure: the main window's chakra
// figure, the questionnaire's body outline and the two positioning templates.
#include <QImage>

namespace content {

// 107 x 330, white outline on black, axis at x = 55; the main window paints
// its chakra markers into it.
QImage chakraFigure();

// 128 x 411, white outline on black with seven coloured chakra circles.
QImage bodyOutline();

// The photo window's small template (112 x 163): the whole figure with the
// pelvic floor pointed out (chakra 1), or head and shoulders with the root of
// the nose pointed out (chakra 6).
QImage positioningTemplate(int chakra);

} // namespace content
