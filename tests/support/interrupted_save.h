#pragma once
// A save that stops right after one of its steps, as a crash there leaves
// it: the real saveTogether runs, and its step observer stops it by throwing
// something that no save catches.
#include "files/save_file.h"

#include <QString>

namespace velisto {

// Runs the save up to the step whose name starts with `stopAfter` ("ersetzt:
// Anna.bmp"); returns false when the save ended before that step.
inline bool saveInterruptedAfter(const QString &stopAfter, const QList<FileToSave> &files,
                                 const QList<FileRename> &renames = {})
{
    struct Stopped {};
    try {
        saveTogether(files, renames, [&](const QString &step) {
            if (step.startsWith(stopAfter))
                throw Stopped{};
        });
    } catch (const Stopped &) {
        return true;
    }
    return false;
}

} // namespace velisto
