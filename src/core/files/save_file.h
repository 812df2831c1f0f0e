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

// A save replaces a regular file or makes a new one; anything else at the
// target's name (a folder, a device, a FIFO, a socket, or a link to one of
// them) is refused with an Error and left as it is. A symbolic link to a
// regular file is treated as the caller says:
enum class LinkAtTarget {
    // A file the user named (in a dialog, on the command line; the settings
    // file): the file the link points to is replaced, as QSaveFile does.
    Followed,
    // A file the program names itself (a companion beside the picture
    // named, a thumbnail), in a folder it may not have made: never written
    // through a link, refused like a special file.
    Refused
};

struct FileToSave {
    QString path;
    ContentWriter write;
    LinkAtTarget link = LinkAtTarget::Followed;
};

// Reads the written temporary (its path) back before it takes the file's
// name, and throws Error when it does not hold what was meant to be written.
using ContentCheck = std::function<void(const QString &temporaryPath)>;

// One file written whole: `write` fills a temporary beside path, which is
// flushed, checked by `check` where given, and renamed over the old file,
// with neither the folder's lock nor a journal; the step that saving a
// single file is made of. Throws Error with the German message of the
// failure; the old file, if any, then stays as it was. Called by itself for
// files in a cache folder that no recovery touches: threads writing many
// small files into one folder do not wait for each other.
void writeFileWhole(const QString &path, const ContentWriter &write, LinkAtTarget link = LinkAtTarget::Followed,
                    const ContentCheck &check = {});

// writeFileWhole holding the folder's lock (see folder_lock.h), so that a
// recovery in that folder never takes this save for an interrupted one.
void saveThroughTemporary(const QString &path, const ContentWriter &write, const ContentCheck &check = {});

// Called after each step of saveTogether with the step's name, so that a
// test can see the folder as a crash at that moment would leave it.
using SaveStepObserver = std::function<void(const QString &step)>;

// Saves files that belong together (a picture and its companion, in one
// folder; a file of another folder or of a kind a journal does not name,
// see the rename overload below, takes its name after the others) so that either all of them are replaced or none is, even when the
// program dies on the way:
// - every new file is written to a temporary and flushed to disk first;
// - a journal in the folder names the files and where their old versions
//   are kept aside ("NAME.vorher") until all new files are in place;
// - then the new files take their names, the journal is marked committed,
//   the old versions go, and the journal goes.
// When a step fails, the files already replaced get their old versions
// back, the temporaries go, and the Error says that nothing changed. After
// a crash, recoverInterruptedSaves (save_recovery.h) does the same; every
// call of saveTogether first recovers its folder.
void saveTogether(const QList<FileToSave> &files, const SaveStepObserver &afterStep = {});

// A file of the save's folder that takes a new name in the same folder.
struct FileRename {
    QString from;
    QString to;
};

// saveTogether that also renames files, all or nothing with the writes (a
// name corrected across a client's visits): the renames come first, in
// order, and a file saved may take a renamed file's new name (its old
// version is then the renamed file). Both names of each rename are plain
// names in the folder of the first rename, of the kinds a journal names
// (save_journal.h); the old name must be a regular file and the new one
// free, else Error before anything changes. A file saved into another
// folder is written with the others and takes its name once they are
// saved.
void saveTogether(const QList<FileToSave> &files, const QList<FileRename> &renames,
                  const SaveStepObserver &afterStep = {});

// Writes all `size` bytes to the open file descriptor, going on after an
// interrupted write. Returns 0, or the error number of the write that failed.
int writeAll(int descriptor, const char *data, qint64 size);

// The suffix of an old version kept aside while files are replaced.
QString keptAsideSuffix();

} // namespace velisto
