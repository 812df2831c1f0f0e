#pragma once
// A run must never write over one of its own photographs: the aura picture,
// its companion, the chart or the page may not be a photograph of the run,
// however it is reached (another spelling, a symbolic or a hard link).
#include "render_options.h"

#include <QString>

// The German message for the first file the run would write that is one of
// its photographs, or an empty string when there is none. Checked before
// anything is written.
QString overwrittenPhotographProblem(const RenderOptions &options);
