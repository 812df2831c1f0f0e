#include "files/save_recovery.h"

#include "files/folder_listing.h"
#include "files/folder_lock.h"
#include "files/save_journal.h"

#include <QDir>
#include <QFile>
#include <QMultiHash>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace velisto {
namespace {

QByteArray joined(const QByteArray &folder, const QByteArray &name) { return folder + '/' + name; }

bool isMissing(const QByteArray &path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) != 0 && errno == ENOENT;
}

QString quoted(const QByteArray &name) { return QStringLiteral("»%1«").arg(QFile::decodeName(name)); }

// The files a journal's entries allow under each name they use: a name
// holds one of these, or nothing, at every step of a save.
QMultiHash<QByteArray, FileProof> recordedFiles(const QList<JournalEntry> &entries)
{
    QMultiHash<QByteArray, FileProof> recorded;
    for (const JournalEntry &entry : entries) {
        if (entry.kind == JournalEntry::Kind::Replace)
            recorded.insert(entry.target, entry.written);
        else
            recorded.insert(entry.target, entry.kept);
        if (!entry.aside.isEmpty()) {
            recorded.insert(entry.aside, entry.kept);
            if (entry.kind == JournalEntry::Kind::Replace)
                recorded.insert(entry.target, entry.kept);
        }
    }
    return recorded;
}

// What undoing or finishing one journal did.
struct JournalOutcome {
    QByteArray restored; // the first file whose old version is back
    QByteArray removed;  // the first new file removed
    const JournalEntry *renameUndone = nullptr;
};

class FolderRecovery {
public:
    explicit FolderRecovery(const QString &folder)
        : m_shown(QDir::toNativeSeparators(folder)), m_folder(QFile::encodeName(folder))
    {
    }

    // Undoes an uncommitted journal's entries, the last one first: a file
    // written after a rename is undone before the rename.
    void rollBack(const QList<JournalEntry> &entries)
    {
        JournalOutcome outcome;
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            const JournalEntry &entry = entries[i];
            if (entry.kind == JournalEntry::Kind::Rename) {
                if (undoRename(entry))
                    outcome.renameUndone = &entry;
            } else if (entry.aside.isEmpty()) {
                if (proof(entry.target) == entry.written && ::unlink(path(entry.target)) == 0)
                    outcome.removed = entry.target;
            } else if (putBackOldVersion(entry)) {
                outcome.restored = entry.target;
            }
        }
        report(outcome);
    }

    // Finishes a committed journal: every new file and name is in place,
    // the old versions go.
    void finish(const QList<JournalEntry> &entries)
    {
        for (const JournalEntry &entry : entries) {
            if (entry.kind == JournalEntry::Kind::Rename)
                finishRename(entry);
            else if (!entry.aside.isEmpty() && proof(entry.aside) == entry.kept)
                ::unlink(path(entry.aside));
        }
    }

    // The first name of the journal's entries that holds a file which is
    // none of those the journal recorded there (replaced by someone else,
    // or on a medium mounted again under another device number): recovery
    // does not touch it, so the journal is kept for inspection. A missing
    // file is no such name; a crash leaves names empty at several steps.
    QByteArray firstStrangeFile(const QList<JournalEntry> &entries)
    {
        const QMultiHash<QByteArray, FileProof> recorded = recordedFiles(entries);
        for (const JournalEntry &entry : entries)
            for (const QByteArray &name : {entry.target, entry.aside}) {
                if (name.isEmpty() || isMissing(joined(m_folder, name)))
                    continue;
                const std::optional<FileProof> found = proof(name);
                if (!found || !recorded.values(name).contains(*found))
                    return name;
            }
        return {};
    }

    void setAside(const QByteArray &journal, const QByteArray &strangeFile = {})
    {
        const QByteArray prefix = QFile::encodeName(setAsideJournalPrefix());
        QByteArray name = prefix + journal;
        for (int number = 2; !isMissing(joined(m_folder, name)); ++number)
            name = prefix + QByteArray::number(number) + '-' + journal;
        if (::rename(path(journal), joined(m_folder, name).constData()) != 0)
            return;
        if (strangeFile.isEmpty())
            m_notices << QStringLiteral("Eine Speicherliste in %1, die nicht von diesem Programm stammt oder "
                                        "beschädigt ist, wurde nicht ausgeführt und als %2 beiseitegelegt.")
                             .arg(m_shown, quoted(name));
        else
            m_notices << QStringLiteral("Ein unterbrochenes Speichern in %1 ließ sich nicht ganz aufräumen: %2 ist "
                                        "nicht mehr die Datei, die das Programm dort gespeichert hatte (von anderer "
                                        "Hand ersetzt, oder der Datenträger ist anders eingehängt). Die Datei blieb, "
                                        "wie sie ist; die Speicherliste ist als %3 beiseitegelegt.")
                             .arg(m_shown, quoted(strangeFile), quoted(name));
    }

    const QByteArray &folder() const { return m_folder; }
    const QStringList &notices() const { return m_notices; }

private:
    const char *path(const QByteArray &name)
    {
        m_path = joined(m_folder, name);
        return m_path.constData();
    }
    std::optional<FileProof> proof(const QByteArray &name) { return regularFileProof(joined(m_folder, name)); }

    // The old version goes back where the journal's own new file is, or
    // where no file is (a file system without links moved it aside); while
    // the old file is still in place, its second name goes.
    bool putBackOldVersion(const JournalEntry &entry)
    {
        if (proof(entry.aside) != entry.kept)
            return false;
        const std::optional<FileProof> target = proof(entry.target);
        if (target == entry.kept) {
            ::unlink(path(entry.aside));
            return false; // nothing had changed yet
        }
        if (target != entry.written && !isMissing(joined(m_folder, entry.target)))
            return false;
        return ::rename(joined(m_folder, entry.aside).constData(), path(entry.target)) == 0;
    }

    bool undoRename(const JournalEntry &entry)
    {
        if (proof(entry.target) != entry.kept)
            return false;
        if (proof(entry.aside) == entry.kept) { // linked under the new name, the old one not yet gone
            ::unlink(path(entry.target));
            return false;
        }
        return renameWithoutReplacing(joined(m_folder, entry.target), joined(m_folder, entry.aside));
    }

    void finishRename(const JournalEntry &entry)
    {
        if (proof(entry.aside) != entry.kept)
            return;
        if (proof(entry.target) == entry.kept)
            ::unlink(path(entry.aside));
        else
            renameWithoutReplacing(joined(m_folder, entry.aside), joined(m_folder, entry.target));
    }

    void report(const JournalOutcome &outcome)
    {
        if (!outcome.restored.isEmpty())
            m_notices << QStringLiteral("Das Speichern von %1 in %2 wurde unterbrochen und zurückgenommen; "
                                        "die frühere Fassung ist wiederhergestellt.")
                             .arg(quoted(outcome.restored), m_shown);
        else if (!outcome.removed.isEmpty())
            m_notices << QStringLiteral("Das Speichern von %1 in %2 wurde unterbrochen; "
                                        "die unfertig gespeicherte neue Datei wurde entfernt.")
                             .arg(quoted(outcome.removed), m_shown);
        else if (outcome.renameUndone)
            m_notices << QStringLiteral("Die Umbenennung von %1 in %2 in %3 wurde unterbrochen und zurückgenommen.")
                             .arg(quoted(outcome.renameUndone->aside), quoted(outcome.renameUndone->target), m_shown);
    }

    QString m_shown;
    QByteArray m_folder;
    QByteArray m_path;
    QStringList m_notices;
};

} // namespace

QString temporaryFilePrefix() { return QStringLiteral(".velisto-speichern-"); }

QString setAsideJournalPrefix() { return QStringLiteral(".velisto-beiseite-"); }

QStringList recoverInterruptedSaves(const QString &folder)
{
    const FolderLock lock(folder, FolderLock::Wait::No);
    if (!lock.problem().isEmpty())
        return {lock.problem()};
    return lock.held() ? recoverInterruptedSaves(folder, lock) : QStringList();
}

QStringList recoverInterruptedSaves(const QString &folderPath, const FolderLock &)
{
    FolderRecovery recovery(folderPath);
    const QByteArray &folder = recovery.folder();
    const QByteArray temporary = QFile::encodeName(temporaryFilePrefix());
    bool changed = false;

    for (const FolderFile &file : filesInFolder(folderPath, HiddenFiles::Include)) {
        const QByteArray &name = file.name;
        const QByteArray path = joined(folder, name);
        if (const std::optional<JournalState> state = journalState(name)) {
            const JournalReading journal = readJournal(path);
            const QByteArray strangeFile = recovery.firstStrangeFile(journal.entries);
            if (*state == JournalState::Uncommitted)
                recovery.rollBack(journal.entries);
            else
                recovery.finish(journal.entries);
            if (journal.verdict == JournalReading::Verdict::Untrusted)
                recovery.setAside(name);
            else if (!strangeFile.isEmpty())
                recovery.setAside(name, strangeFile);
            else
                ::unlink(path.constData());
            changed = true;
        } else if (name.startsWith(temporary) && regularFileProof(path)) {
            ::unlink(path.constData()); // a symbolic link is not the program's
            changed = true;
        }
    }
    if (changed)
        flushFolder(folder);
    return recovery.notices();
}

} // namespace velisto
