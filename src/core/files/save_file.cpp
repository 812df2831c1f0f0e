#include "files/save_file.h"

#include "base/error.h"
#include "files/file_errors.h"
#include "files/folder_lock.h"
#include "files/save_journal.h"
#include "files/save_recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velisto {
namespace {

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// An unbuffered device on an open file descriptor that keeps the error
// number of the write that failed, so the message names the real cause.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int descriptor) : m_descriptor(descriptor) { open(WriteOnly | Unbuffered); }
    int failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // The first failure counts: a writer that goes on after a failed write
    // must not hide it behind later writes that succeed.
    qint64 writeData(const char *data, qint64 size) override
    {
        const int failure = writeAll(m_descriptor, data, size);
        if (m_failure == 0)
            m_failure = failure;
        return failure == 0 ? size : -1;
    }

private:
    int m_descriptor;
    int m_failure = 0;
};

// One file of a save: its new content in a temporary beside it, then put in
// place. The destructor removes what a failed save left behind.
class Replacement {
public:
    Replacement(const QString &path, LinkAtTarget link)
        : m_path(link == LinkAtTarget::Followed ? resolvedTarget(path) : path)
    {
    }
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;
    ~Replacement()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_temporary.isEmpty())
            ::unlink(encoded(m_temporary).constData());
        // A second link to an old file that is still in place goes; an old
        // version that could not be put back stays aside.
        if (m_asideMade && m_asideIsLink && !m_replaced)
            ::unlink(encoded(m_aside).constData());
    }

    const QString &path() const { return m_path; }
    // The temporary holding the new content until putInPlace.
    const QString &temporary() const { return m_temporary; }

    // Writes the new content to a temporary file in the target's folder.
    void write(const ContentWriter &writeContent)
    {
        checkFileNameLength(m_path);
        checkReplaceable();
        createTemporary();
        DescriptorDevice device(m_descriptor);
        const bool written = writeContent(device);
        if (device.failure() != 0)
            fail(device.failure());
        if (!written)
            fail(EIO);
        // The data reach the disk before the name does: after a power cut
        // the name never points at an empty or partly written file.
        if (::fsync(m_descriptor) != 0 && errno != EINVAL)
            fail(errno);
        struct stat made {};
        if (::fstat(m_descriptor, &made) != 0)
            fail(errno);
        m_written = {quint64(made.st_dev), quint64(made.st_ino), qint64(made.st_size)};
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        if (::close(descriptor) != 0)
            fail(errno);
    }

    // Chooses the name the old file, if there is one, is kept under while
    // the new one takes its place: "NAME.vorher", or "NAME.vorher-N" when
    // that name is taken. `oldFile` is where that file is now (another name
    // when a rename of the same save brings it here). Returns the journal's
    // entry for this file.
    JournalEntry planAside(const QString &oldFile)
    {
        JournalEntry entry{JournalEntry::Kind::Replace, encoded(QFileInfo(m_path).fileName()), m_written, {}, {}};
        const std::optional<FileProof> old = regularFileProof(encoded(oldFile));
        if (!old)
            return entry;
        const QString base = m_path + keptAsideSuffix();
        m_aside = base;
        struct stat taken {};
        for (int number = 2; ::lstat(encoded(m_aside).constData(), &taken) == 0; ++number)
            m_aside = base + QLatin1Char('-') + QString::number(number);
        entry.aside = encoded(QFileInfo(m_aside).fileName());
        entry.kept = *old;
        return entry;
    }

    // Keeps the old file under the planned name: a second link to it while
    // the new one takes its name, or (where the file system has no links)
    // the file itself moved aside.
    void keepOldAside()
    {
        if (m_aside.isEmpty())
            return;
        m_asideIsLink = ::link(encoded(m_path).constData(), encoded(m_aside).constData()) == 0;
        if (!m_asideIsLink
            && (errno == EEXIST || ::rename(encoded(m_path).constData(), encoded(m_aside).constData()) != 0))
            fail(errno);
        m_asideMade = true;
    }

    // Renames the new content over the target.
    void putInPlace()
    {
        if (::rename(encoded(m_temporary).constData(), encoded(m_path).constData()) != 0)
            fail(errno);
        m_temporary.clear();
        m_replaced = true;
    }

    // Undoes putInPlace and keepOldAside: the old file (or none) is back.
    // Returns false when that failed, leaving the old version aside.
    bool restore()
    {
        if (m_asideMade && (m_replaced || !m_asideIsLink)) {
            if (::rename(encoded(m_aside).constData(), encoded(m_path).constData()) != 0)
                return false;
            m_asideMade = false;
        } else if (!m_asideMade && m_replaced) { // there was no old file
            if (::unlink(encoded(m_path).constData()) != 0)
                return false;
        }
        m_replaced = false;
        return true;
    }

    // After a successful save: the old version kept aside is no longer needed.
    void dropOldVersion()
    {
        if (m_asideMade)
            ::unlink(encoded(m_aside).constData());
        m_asideMade = false;
    }

    const QString &aside() const { return m_aside; }

private:
    // A symbolic link is kept: the file it points to is replaced (and
    // checked like any target). A link that leads nowhere stays the target.
    static QString resolvedTarget(const QString &path)
    {
        const QFileInfo info(path);
        return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    }

    // Only a regular file is replaced: renaming over a device or a FIFO
    // would turn it into a file that other programs then read, and a link
    // left here leads where the caller said not to write.
    void checkReplaceable() const
    {
        struct stat target {};
        if (::lstat(encoded(m_path).constData(), &target) != 0 || S_ISREG(target.st_mode))
            return;
        const QString shown = QDir::toNativeSeparators(m_path);
        if (S_ISDIR(target.st_mode))
            fail(EISDIR);
        if (S_ISLNK(target.st_mode))
            throw Error(QStringLiteral("%1 ist eine Verknüpfung (ein symbolischer Link). Das Programm schreibt "
                                       "nicht durch sie hindurch; sie bleibt, wie sie ist.")
                            .arg(shown));
        throw Error(QStringLiteral("%1 ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket, "
                                   "und wird nicht überschrieben.")
                        .arg(shown));
    }

    void createTemporary()
    {
        const QString folder = QFileInfo(m_path).absolutePath();
        struct stat old {};
        const bool hadOld = ::stat(encoded(m_path).constData(), &old) == 0 && S_ISREG(old.st_mode);
        for (;;) {
            const QString candidate = folder + QLatin1Char('/') + temporaryFilePrefix()
                                      + QString::number(QRandomGenerator::global()->generate(), 36);
            m_descriptor = ::open(encoded(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                  0666);
            if (m_descriptor >= 0) {
                m_temporary = candidate;
                break;
            }
            if (errno != EEXIST)
                fail(errno);
        }
        // The new file keeps the old one's permissions.
        if (hadOld)
            ::fchmod(m_descriptor, old.st_mode & 07777);
    }

    [[noreturn]] void fail(int systemError) const { throw Error(fileErrorMessage(m_path, systemError)); }

    QString m_path;
    QString m_temporary;
    int m_descriptor = -1;
    FileProof m_written;
    QString m_aside; // planned, see planAside
    bool m_asideMade = false;
    bool m_asideIsLink = false;
    bool m_replaced = false;
};

QString nothingChanged(const QString &message)
{
    return asSentence(message) + QStringLiteral(" Es wurde nichts geändert.");
}

QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

// A rename of a save: both names plain names of the save's folder, the old
// one a regular file, the new one free.
void checkRename(const FileRename &rename, const QString &folder)
{
    const auto plain = [&](const QString &path) {
        return folderOf(path) == folder && isJournalFileName(encoded(QFileInfo(path).fileName()));
    };
    if (!plain(rename.from) || !plain(rename.to))
        throw Error(QStringLiteral("%1 kann nicht in %2 umbenannt werden: beide müssen Bilder, Datendateien oder "
                                   "Notizen im Ordner %3 sein.")
                        .arg(QDir::toNativeSeparators(rename.from), QFileInfo(rename.to).fileName(),
                             QDir::toNativeSeparators(folder)));
    if (!regularFileProof(encoded(rename.from)))
        throw Error(fileErrorMessage(rename.from, ENOENT));
    struct stat taken {};
    if (::lstat(encoded(rename.to).constData(), &taken) == 0)
        throw Error(QStringLiteral("%1 kann nicht in %2 umbenannt werden: diesen Namen trägt schon eine Datei.")
                        .arg(QDir::toNativeSeparators(rename.from), QFileInfo(rename.to).fileName()));
}

// The folders' locks, taken in the order of their paths, so that two saves
// into the same two folders never wait for each other.
std::vector<std::unique_ptr<FolderLock>> lockFolders(QStringList folders)
{
    folders.sort();
    folders.removeDuplicates();
    std::vector<std::unique_ptr<FolderLock>> locks;
    for (const QString &folder : folders)
        locks.push_back(std::make_unique<FolderLock>(folder, FolderLock::Wait::ForOtherSaves));
    return locks;
}

} // namespace

QString keptAsideSuffix() { return QStringLiteral(".vorher"); }

int writeAll(int descriptor, const char *data, qint64 size)
{
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::write(descriptor, data + done, static_cast<size_t>(size - done));
        if (written >= 0)
            done += written;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

void saveThroughTemporary(const QString &path, const ContentWriter &write, const ContentCheck &check)
{
    const FolderLock lock(QFileInfo(path).absolutePath(), FolderLock::Wait::ForOtherSaves);
    writeFileWhole(path, write, LinkAtTarget::Followed, check);
}

void writeFileWhole(const QString &path, const ContentWriter &write, LinkAtTarget link, const ContentCheck &check)
{
    Replacement file(path, link);
    file.write(write);
    if (check)
        check(file.temporary());
    file.putInPlace();
    flushFolder(QFile::encodeName(QFileInfo(file.path()).absolutePath()));
}

void saveTogether(const QList<FileToSave> &files, const SaveStepObserver &afterStep)
{
    saveTogether(files, {}, afterStep);
}

void saveTogether(const QList<FileToSave> &files, const QList<FileRename> &renames, const SaveStepObserver &afterStep)
{
    const auto step = [&](const QString &what, const QString &path = QString()) {
        if (afterStep)
            afterStep(path.isEmpty() ? what : what + QLatin1Char(' ') + QFileInfo(path).fileName());
    };
    if (files.isEmpty() && renames.isEmpty())
        return;
    std::vector<std::unique_ptr<Replacement>> replacements;
    for (const FileToSave &file : files)
        replacements.push_back(std::make_unique<Replacement>(file.path, file.link));
    const QString folder = renames.isEmpty() ? folderOf(replacements.front()->path()) : folderOf(renames.first().from);

    // The journal covers the files of the first one's folder that are of
    // the kinds the program saves; any other file (a chart saved into
    // another folder) is written with the others, and takes its name once
    // they are saved: a crash in between leaves that one old.
    QStringList folders{folder};
    std::vector<Replacement *> inJournal;
    std::vector<Replacement *> besides;
    for (const auto &replacement : replacements) {
        const bool journaled = folderOf(replacement->path()) == folder
                               && isJournalFileName(encoded(QFileInfo(replacement->path()).fileName()));
        (journaled ? inJournal : besides).push_back(replacement.get());
        folders << folderOf(replacement->path());
    }
    const std::vector<std::unique_ptr<FolderLock>> locks = lockFolders(folders);
    for (const auto &lock : locks)
        if (lock->folder() == folder && lock->held())
            recoverInterruptedSaves(folder, *lock);

    try {
        for (const FileRename &rename : renames)
            checkRename(rename, folder);
        for (qsizetype i = 0; i < files.size(); ++i) {
            replacements[size_t(i)]->write(files[i].write);
            step(QStringLiteral("geschrieben:"), files[i].path);
        }
    } catch (const Error &error) {
        throw Error(files.size() + renames.size() > 1 ? nothingChanged(error.message()) : error.message());
    }

    // The journal names every rename and old version before the first
    // change, so that recovery can undo whatever happens after it.
    QList<JournalEntry> entries;
    for (const FileRename &rename : renames)
        entries.append({JournalEntry::Kind::Rename,
                        encoded(QFileInfo(rename.to).fileName()),
                        {},
                        encoded(QFileInfo(rename.from).fileName()),
                        *regularFileProof(encoded(rename.from))});
    for (Replacement *replacement : inJournal) {
        QString oldFile = replacement->path();
        for (const FileRename &rename : renames)
            if (QFileInfo(rename.to).absoluteFilePath() == QFileInfo(oldFile).absoluteFilePath())
                oldFile = rename.from;
        entries.append(replacement->planAside(oldFile));
    }
    std::optional<SaveJournal> journal;
    if (!entries.isEmpty()) {
        try {
            journal.emplace(folder, entries);
        } catch (const Error &error) {
            throw Error(nothingChanged(error.message()));
        }
        step(QStringLiteral("Journal geschrieben"));
    }

    qsizetype renamed = 0;
    try {
        for (; renamed < renames.size(); ++renamed) {
            const FileRename &rename = renames[renamed];
            if (!renameWithoutReplacing(encoded(rename.from), encoded(rename.to)))
                throw Error(fileErrorMessage(rename.to, errno));
            step(QStringLiteral("umbenannt:"), rename.to);
        }
        for (Replacement *replacement : inJournal) {
            replacement->keepOldAside();
            step(QStringLiteral("beiseitegelegt:"), replacement->path());
        }
        for (Replacement *replacement : inJournal) {
            replacement->putInPlace();
            step(QStringLiteral("ersetzt:"), replacement->path());
        }
        flushFolder(encoded(folder));
        if (journal)
            journal->commit();
    } catch (const Error &error) {
        QString message = asSentence(error.message());
        bool restored = true;
        for (auto replacement = inJournal.rbegin(); replacement != inJournal.rend(); ++replacement) {
            if (!(*replacement)->restore()) {
                restored = false;
                message += QStringLiteral(" Die alte Fassung von %1 liegt in %2.")
                               .arg(QDir::toNativeSeparators((*replacement)->path()),
                                    QDir::toNativeSeparators((*replacement)->aside()));
            }
        }
        while (restored && renamed > 0) {
            const FileRename &rename = renames[--renamed];
            restored = renameWithoutReplacing(encoded(rename.to), encoded(rename.from));
        }
        // A journal whose changes are not all undone stays for recovery.
        if (!restored)
            throw Error(message);
        if (journal)
            journal->remove();
        throw Error(nothingChanged(message));
    }
    step(QStringLiteral("abgeschlossen"));
    for (Replacement *replacement : inJournal) {
        replacement->dropOldVersion();
        step(QStringLiteral("alte Fassung entfernt:"), replacement->path());
    }
    if (journal)
        journal->remove();

    try {
        for (Replacement *replacement : besides) {
            replacement->putInPlace();
            flushFolder(encoded(folderOf(replacement->path())));
        }
    } catch (const Error &error) {
        throw Error(asSentence(error.message()) + QStringLiteral(" Die übrigen Dateien sind gespeichert."));
    }
}

} // namespace velisto
