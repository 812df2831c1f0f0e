#pragma once
// Every file the program writes goes through a temporary file in the same
// folder that is renamed over the old one only when every byte was written,
// so a failed or interrupted save leaves the old file whole.
#include <QIODevice>
#include <QList>
#include <QString>
#include <functional>

namespace velisto {

// Writes one file's content; returns false when writing failed (or throws Error).
using ContentWriter = std::function<bool(QIODevice &)>;

struct FileToSave {
    QString path;
    ContentWriter write;
};

// Writes the file at path through `write`. Throws Error with the German
// message of the failure; the old file, if any, then stays as it was.
void saveThroughTemporary(const QString &path, const ContentWriter &write);

// Saves files that belong together (a picture and its companion) so that
// either all of them are replaced or none is: every new file is written to
// a temporary first; the old versions are kept aside as "NAME.vorher" until
// all new files are in place. When a step fails, the files already replaced
// get their old versions back, the temporaries go, and the Error says that
// nothing changed. A crash between the steps may leave an old version aside
// under that name, never a new file beside an old partner without it.
void saveTogether(const QList<FileToSave> &files);

// Writes all `size` bytes to the open file descriptor, going on after an
// interrupted write. Returns 0, or the error number of the write that failed.
int writeAll(int descriptor, const char *data, qint64 size);

// The suffix of an old version kept aside while files are replaced.
QString keptAsideSuffix();

} // namespace velisto
