#pragma once
// A save of several files that belong together (a picture and its
// companion, a data set's note, names corrected across visits) writes a
// journal into their folder before it changes any of them: the files it
// renames, the files it replaces and under which names their old versions
// are kept aside, and for each file what proves that it is that file. Once
// every new file is in place, the journal is renamed to its committed name;
// then the old versions go, then the journal. After a crash the recovery
// (save_recovery.h) undoes an uncommitted journal and finishes a committed
// one, acting only on files that still are the ones the journal recorded.
//
// A journal names plain file names of its own folder only, of the kinds the
// program saves, and at most kMostJournalEntries of them: a journal copied
// from elsewhere, or made up, can name nothing outside the folder, and the
// files it names are proven by device and inode, which a copy never keeps.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace velisto {

// What identifies a regular file: it is still the same file when all three match.
struct FileProof {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    bool operator==(const FileProof &) const = default;
};

// The proof of the regular file at `path` (never following a link), or
// nothing for a missing file, a link, a folder or a special file.
std::optional<FileProof> regularFileProof(const QByteArray &path);

struct JournalEntry {
    enum class Kind { Replace, Rename };
    Kind kind = Kind::Replace;
    // Replace: the file saved. Rename: the file's new name.
    QByteArray target;
    // Replace: the new file the save wrote.
    FileProof written;
    // Replace: where the old version is kept aside ("TARGET.vorher" or
    // "TARGET.vorher-N"), empty when there was no old file. Rename: the
    // file's old name.
    QByteArray aside;
    // Replace: the old version kept aside. Rename: the file renamed.
    FileProof kept;
    bool operator==(const JournalEntry &) const = default;
};

// The most entries one journal holds: a name corrected across every visit
// of a client renames and rewrites a few files per visit.
constexpr int kMostJournalEntries = 20000;

// Whether `name` may stand in a journal as a file saved or renamed: a plain
// name in the journal's folder (no "/", no NUL, not "." or "..") of a kind
// the program saves (a picture, a companion, a note, a page).
bool isJournalFileName(const QByteArray &name);

// Whether `aside` may name the old version of `target`: "TARGET.vorher" or
// "TARGET.vorher-N" (N from 2).
bool isOldVersionName(const QByteArray &aside, const QByteArray &target);

class SaveJournal {
public:
    // Writes the journal into `folder` and flushes it and the folder to
    // disk, so that it is there before any file changes. Every entry must
    // pass the rules above. Throws Error.
    SaveJournal(const QString &folder, const QList<JournalEntry> &entries);
    SaveJournal(const SaveJournal &) = delete;
    SaveJournal &operator=(const SaveJournal &) = delete;

    // Every new file is in place: from now on recovery keeps them.
    void commit();
    // The save is finished or completely undone: the journal goes.
    void remove();

private:
    QByteArray m_folder;
    QByteArray m_name;
};

enum class JournalState { Uncommitted, Committed };

// The state of the journal a folder entry named `name` is, if it is one.
std::optional<JournalState> journalState(const QByteArray &name);

struct JournalReading {
    enum class Verdict {
        Incomplete, // it was being written when the save stopped: no file was changed yet
        Trusted,    // every entry passes the rules
        Untrusted   // not a journal the program wrote: set it aside
    };
    Verdict verdict = Verdict::Untrusted;
    // The entries that pass the rules (also of an untrusted journal); only
    // these may be acted on.
    QList<JournalEntry> entries;
};

// Reads the journal file at `path`, a regular file opened without following
// a link and without blocking. Never throws.
JournalReading readJournal(const QByteArray &path);

// The journal's content as SaveJournal writes it.
QByteArray journalContent(const QList<JournalEntry> &entries);

// Renames `from` to `to` unless a file is at `to` already. Where the file
// system cannot rename so, the file is linked under the new name and then
// loses its old one. Returns false, with errno, when it failed.
bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to);

// Flushes a folder's entries (new names, renames, removals) to disk.
void flushFolder(const QByteArray &folder);

} // namespace velisto
