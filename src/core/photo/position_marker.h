#pragma once
// The dot that marks a placed chakra on the displayed photograph. It is
// drawn over the picture on the screen, never into it: at the same size on
// the screen whatever the photograph's size, so that a camera photograph
// shows it as well as a small one, and the photograph stays untouched.
#include "base/shared_state.h"

#include <QPointF>
#include <QRgb>
#include <QSizeF>

class QPainter;

namespace velisto {

struct PositionMarker {
    AuraPointXY point; // the marked pixel of the photograph
    QSizeF size;       // in screen pixels
    QRgb colour = 0;
};

// The size of a marker on a display of the given size: the size the marker
// pen gives a 640 x 480 photograph there (Round(25 * ScaleX / ScaleY)
// picture pixels, shown stretched like the picture), whatever the size of
// the photograph shown. 25 x 25 on the 640 x 480 display.
QSizeF shownMarkerSize(int displayWidth, int displayHeight);

// Paints a filled dot of the given size centred on centre, in colour.
void paintPositionMarker(QPainter &painter, QPointF centre, QSizeF size, QRgb colour);

// Paints the marker of a suggested chakra, not yet placed: a ring of the
// same size in the chakra's colour, edged in white and black so that it
// shows on any photograph and differs at a glance from a placed one.
void paintSuggestedMarker(QPainter &painter, QPointF centre, QSizeF size, QRgb colour);

} // namespace velisto
