#pragma once
// The fast aura renderer: the same bytes as the literal one, computed from
// lookup tables and on several threads.
#include "base/shared_state.h"

#include <QImage>
#include <QString>

namespace velisto {

// Where the processor has AVX-512, the glow is computed eight bytes at a time
// and the head disc's tables are combined with byte permutes (Automatic);
// Portable uses plain lookup tables everywhere. Both give the same bytes.
enum class RenderKernel { Automatic, Portable };

// renderAura with a given number of threads (1 or more); every count and
// kernel gives the same bytes.
QImage renderAuraFast(const QImage &photo, SharedState &state, unsigned threadCount,
                      RenderKernel kernel = RenderKernel::Automatic);

// Which code the kernel runs on this processor: "AVX-512" when both the glow
// and the head disc use their AVX-512 code, "portabel" when neither does,
// and which part uses which otherwise.
QString renderKernelName(RenderKernel kernel = RenderKernel::Automatic);

} // namespace velisto
