#pragma once
// The program's font: the nearest available face to the classic dialog
// font, at the pixel sizes the windows are laid out for.
#include <QFont>

namespace velisto {

QFont programFont(int pixelSize = 11, bool bold = false);

} // namespace velisto
