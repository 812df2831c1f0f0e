#pragma once
// A save of several files that belong together (a picture and its
// companion) writes a journal into their folder before it changes any of
// them: which files it replaces and under which names their old versions are
// kept aside. Once every new file is in place, the journal is renamed to its
// committed name; then the old versions go, then the journal. After a crash
// the recovery (save_recovery.h) puts the old versions of an uncommitted
// journal back, and finishes a committed one.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace velisto {

struct JournalEntry {
    QByteArray target; // the file's name relative to the journal's folder, as on disk
    QByteArray aside;  // its old version's name; empty: there was no old file
};

class SaveJournal {
public:
    // Writes the journal into `folder` and flushes it and the folder to
    // disk, so that it is there before any file changes. Throws Error.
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

// The entries of a journal file, or nothing when it is incomplete (it was
// being written when the save stopped, so no file was changed yet).
std::optional<QList<JournalEntry>> readJournal(const QByteArray &path);

// Flushes a folder's entries (new names, renames, removals) to disk.
void flushFolder(const QByteArray &folder);

} // namespace velisto
