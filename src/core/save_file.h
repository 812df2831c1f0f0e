#pragma once
// Every file the program writes goes through a temporary file in the same
// folder that is renamed over the old one only when every byte was written,
// so a failed or interrupted save leaves the old file whole.
#include <QIODevice>
#include <QString>
#include <functional>

namespace velisto {

// Writes the file at path through `write`, which returns false when writing
// failed (or throws Error). Throws Error with the German message of the
// failure; the old file, if any, then stays as it was.
void saveThroughTemporary(const QString &path, const std::function<bool(QIODevice &)> &write);

} // namespace velisto
