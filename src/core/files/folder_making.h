#pragma once
// Making a folder with the folders above it, like "mkdir -p", but saying why
// it failed: which part of the path is in the way and what the system said.
#include <QString>

namespace velisto {

// Makes the folder at `path` and every missing folder above it; new folders
// get `mode` (less the umask). Throws Error naming the cause when one cannot
// be made: a part of the path that is a file ("… ist eine Datei, kein
// Ordner."), or the system's error on the first folder that could not be
// made, as fileErrorMessage words it. Paths in messages are as given.
void makeFolderWithParents(const QString &path, unsigned mode = 0777);

} // namespace velisto
