#pragma once
// The fast aura renderer: the same bytes as the literal one, computed from
// lookup tables and on several threads.
#include "shared_state.h"

#include <QImage>

namespace velisto {

// renderAura with a given number of threads (1 or more); every count gives
// the same bytes.
QImage renderAuraFast(const QImage &photo, SharedState &state, unsigned threadCount);

} // namespace velisto
