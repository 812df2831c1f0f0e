#include "files/save_recovery.h"

#include "files/folder_listing.h"
#include "files/folder_lock.h"
#include "files/save_file.h"
#include "files/save_journal.h"

#include <QFile>
#include <QMap>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace velisto {
namespace {

QByteArray joined(const QByteArray &folder, const QByteArray &name) { return folder + '/' + name; }

bool exists(const QByteArray &path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

bool isRegularFile(const QByteArray &path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Puts an old version back under its name. When the crash came before the
// new file took that name, both names are links to the old file and
// rename() leaves both: the second link then goes.
void putBack(const QByteArray &aside, const QByteArray &target)
{
    if (::rename(aside.constData(), target.constData()) == 0 && exists(aside))
        ::unlink(aside.constData());
}

void rollBack(const QByteArray &folder, const QList<JournalEntry> &entries)
{
    for (const JournalEntry &entry : entries) {
        const QByteArray target = joined(folder, entry.target);
        if (!entry.aside.isEmpty()) {
            if (exists(joined(folder, entry.aside)))
                putBack(joined(folder, entry.aside), target);
        } else if (isRegularFile(target)) {
            ::unlink(target.constData()); // a new file of the unfinished save
        }
    }
}

void dropOldVersions(const QByteArray &folder, const QList<JournalEntry> &entries)
{
    for (const JournalEntry &entry : entries)
        if (!entry.aside.isEmpty())
            ::unlink(joined(folder, entry.aside).constData());
}

// Whether a file is of the kinds saved in pairs (a picture and its
// companion): only those get an old version back that no journal names,
// so that a user's own "Brief.txt.vorher" in a folder the picker reads
// stays what it is.
bool savedInPairs(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    for (const char *suffix : {".bmp", ".dat", ".png", ".jpg", ".jpeg"})
        if (lower.endsWith(suffix))
            return true;
    return false;
}

// The number of an old version's name ("NAME.vorher" 1, "NAME.vorher-N"
// N), or 0 when the name is none.
int oldVersionNumber(const QByteArray &name, QByteArray *target)
{
    const QByteArray suffix = QFile::encodeName(keptAsideSuffix());
    const qsizetype at = name.lastIndexOf(suffix);
    if (at <= 0)
        return 0;
    const QByteArray rest = name.mid(at + suffix.size());
    int number = 1;
    if (!rest.isEmpty()) {
        bool ok = false;
        number = rest.startsWith('-') ? rest.mid(1).toInt(&ok) : 0;
        if (!ok || number < 2)
            return 0;
    }
    *target = name.left(at);
    return number;
}

} // namespace

QString temporaryFilePrefix() { return QStringLiteral(".velisto-speichern-"); }

void recoverInterruptedSaves(const QString &folder)
{
    const FolderLock lock(folder, FolderLock::Wait::No);
    if (lock.held())
        recoverInterruptedSaves(folder, lock);
}

void recoverInterruptedSaves(const QString &folderPath, const FolderLock &)
{
    const QByteArray folder = QFile::encodeName(folderPath);
    const QByteArray temporary = QFile::encodeName(temporaryFilePrefix());
    bool changed = false;

    // First the journals: they say which old versions belong to which save.
    for (const FolderFile &file : filesInFolder(folderPath, HiddenFiles::Include)) {
        const QByteArray &name = file.name;
        const std::optional<JournalState> state = journalState(name);
        if (!state)
            continue;
        const QByteArray path = joined(folder, name);
        if (const std::optional<QList<JournalEntry>> entries = readJournal(path))
            *state == JournalState::Uncommitted ? rollBack(folder, *entries) : dropOldVersions(folder, *entries);
        ::unlink(path.constData());
        changed = true;
    }

    // Then the temporaries of unfinished saves go, and old versions of
    // pictures and companions that no journal names (an older version of
    // the program saved without one) go back, the most recent one last.
    QMap<QByteArray, QMap<int, QByteArray>> oldVersions; // target -> number -> name
    for (const FolderFile &file : filesInFolder(folderPath, HiddenFiles::Include)) {
        const QByteArray &name = file.name;
        if (!isRegularFile(joined(folder, name)))
            continue; // a symbolic link is not the program's
        QByteArray target;
        if (name.startsWith(temporary)) {
            ::unlink(joined(folder, name).constData());
            changed = true;
        } else if (const int number = oldVersionNumber(name, &target); number > 0 && savedInPairs(target)) {
            oldVersions[target][number] = name;
        }
    }
    for (auto target = oldVersions.cbegin(); target != oldVersions.cend(); ++target) {
        for (const QByteArray &name : target.value())
            putBack(joined(folder, name), joined(folder, target.key()));
        changed = true;
    }
    if (changed)
        flushFolder(folder);
}

} // namespace velisto
