#pragma once
// velisto-render --backup and --restore: the data root's backup for a
// scheduled job, and its restore, as "Sichern …" and "Wiederherstellen …"
// of the program do them.
#include "render_options.h"

#include <QString>
#include <functional>

// Runs the backup or the restore the options ask for. Tells what was done
// (and where) through `told`, what failed through `failed`; returns whether
// it succeeded.
bool runArchiveJob(const RenderOptions &options, const std::function<void(const QString &)> &told,
                   const std::function<void(const QString &)> &failed);
