#pragma once
// Small pictures the windows embed: the evaluation view's two arrows and
// chart icon, the photo window's waiting picture and the program's icon.
#include <QImage>

namespace content {

enum class ArrowBend { RightThenDown, LeftThenUp };

// 92 x 86, a red arrow on the window's silver.
QImage evaluationArrow(ArrowBend bend);
// 150 x 119, on black (shown see-through): a presenter pointing at a board
// with a coloured bar chart.
QImage chartIcon();
// 1000 x 838, on black (shown see-through): a dark still life with the words
// "Bitte warten".
QImage waitingPicture();
// 256 x 256: a figure in a rainbow aura.
QImage applicationIcon();

} // namespace content
