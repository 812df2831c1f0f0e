#pragma once
// The chakra figure picture that the main window and the colour chooser
// paint their markers and circles on.
#include <QImage>

namespace velisto {

// The embedded figure, Format_RGB32; without it a black picture of the
// figure's size, so the markers and circles still show.
QImage loadFigurePicture();

} // namespace velisto
