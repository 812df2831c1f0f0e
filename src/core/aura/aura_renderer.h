#pragma once
// Paints the aura into a copy of the photograph: a vertical colour gradient
// through the nine aura colours, laid over each row as a glow around the
// body's axis, and a head disc around chakra 6 blended back towards the
// photograph so the face shows through.
#include "base/shared_state.h"

#include <QImage>

namespace velisto {

// The program's renderer. photo must be QImage::Format_RGB888. Returns the
// rendered copy; sets the edge rows (0 and the height) and the common X of
// the aura points in state. Throws Error when the points are out of order.
QImage renderAura(const QImage &photo, SharedState &state);

// The literal renderer that reads like the rules, one pixel at a time: the
// oracle the fast one is tested against. Same contract, same bytes.
QImage renderAuraReference(const QImage &photo, SharedState &state);

} // namespace velisto
