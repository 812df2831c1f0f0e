#pragma once
// The dot that marks a placed chakra on the displayed photograph.
#include "shared_state.h"

#include <QImage>

namespace velisto {

// Paints a filled round dot of the given diameter (in picture pixels)
// centred on the pixel at point, in colour; parts outside the picture are
// left out.
void paintPositionMarker(QImage &picture, AuraPointXY point, int diameter, QRgb colour);

} // namespace velisto
