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
    explicit Replacement(const QString &path) : m_path(resolvedTarget(path)) {}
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

    // Writes the new content to a temporary file in the target's folder.
    void write(const ContentWriter &writeContent)
    {
        checkFileNameLength(m_path);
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
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        if (::close(descriptor) != 0)
            fail(errno);
    }

    // Chooses the name the old file, if there is one, is kept under while
    // the new one takes its place: "NAME.vorher", or "NAME.vorher-N" when
    // that name is taken. Returns it, or nothing when there is no old file.
    QString planAside()
    {
        struct stat old {};
        if (::lstat(encoded(m_path).constData(), &old) != 0 || !S_ISREG(old.st_mode))
            return QString();
        const QString base = m_path + keptAsideSuffix();
        m_aside = base;
        for (int number = 2; ::lstat(encoded(m_aside).constData(), &old) == 0; ++number)
            m_aside = base + QLatin1Char('-') + QString::number(number);
        return m_aside;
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
    // A symbolic link is kept: the file it points to is replaced.
    static QString resolvedTarget(const QString &path)
    {
        const QFileInfo info(path);
        return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    }

    void createTemporary()
    {
        const QString folder = QFileInfo(m_path).absolutePath();
        struct stat old {};
        const bool hadOld = ::stat(encoded(m_path).constData(), &old) == 0 && S_ISREG(old.st_mode);
        for (;;) {
            const QString candidate = folder + QLatin1Char('/') + temporaryFilePrefix()
                                      + QString::number(QRandomGenerator::global()->generate(), 36);
            m_descriptor = ::open(encoded(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    QString m_aside; // planned, see planAside
    bool m_asideMade = false;
    bool m_asideIsLink = false;
    bool m_replaced = false;
};

QString nothingChanged(const QString &message) { return message + QStringLiteral(" Es wurde nichts geändert."); }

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

void saveThroughTemporary(const QString &path, const ContentWriter &write)
{
    const FolderLock lock(QFileInfo(path).absolutePath(), FolderLock::Wait::ForOtherSaves);
    writeFileWhole(path, write);
}

void writeFileWhole(const QString &path, const ContentWriter &write)
{
    Replacement file(path);
    file.write(write);
    file.putInPlace();
    flushFolder(QFile::encodeName(QFileInfo(file.path()).absolutePath()));
}

void saveTogether(const QList<FileToSave> &files, const SaveStepObserver &afterStep)
{
    const auto step = [&](const QString &what, const QString &path = QString()) {
        if (afterStep)
            afterStep(path.isEmpty() ? what : what + QLatin1Char(' ') + QFileInfo(path).fileName());
    };
    const QString folder = QFileInfo(files.first().path).absolutePath();
    const FolderLock lock(folder, FolderLock::Wait::ForOtherSaves);
    if (lock.held())
        recoverInterruptedSaves(folder, lock);

    std::vector<std::unique_ptr<Replacement>> replacements;
    try {
        for (const FileToSave &file : files) {
            replacements.push_back(std::make_unique<Replacement>(file.path));
            replacements.back()->write(file.write);
            step(QStringLiteral("geschrieben:"), file.path);
        }
    } catch (const Error &error) {
        throw Error(files.size() > 1 ? nothingChanged(error.message()) : error.message());
    }

    // The journal names every old version before the first one is kept
    // aside, so that recovery can undo whatever happens after it.
    QList<JournalEntry> entries;
    const QDir folderDir(folder);
    for (const auto &replacement : replacements) {
        const QString aside = replacement->planAside();
        entries.append({QFile::encodeName(folderDir.relativeFilePath(replacement->path())),
                        aside.isEmpty() ? QByteArray() : QFile::encodeName(folderDir.relativeFilePath(aside))});
    }
    std::optional<SaveJournal> journal;
    try {
        journal.emplace(folder, entries);
    } catch (const Error &error) {
        throw Error(nothingChanged(error.message()));
    }
    step(QStringLiteral("Journal geschrieben"));

    try {
        for (const auto &replacement : replacements) {
            replacement->keepOldAside();
            step(QStringLiteral("beiseitegelegt:"), replacement->path());
        }
        for (const auto &replacement : replacements) {
            replacement->putInPlace();
            step(QStringLiteral("ersetzt:"), replacement->path());
        }
        flushFolder(QFile::encodeName(folder));
        journal->commit();
    } catch (const Error &error) {
        QString message = error.message();
        bool restored = true;
        for (const auto &replacement : replacements) {
            if (!replacement->restore()) {
                restored = false;
                message += QStringLiteral(" Die alte Fassung von %1 liegt in %2.")
                               .arg(QDir::toNativeSeparators(replacement->path()),
                                    QDir::toNativeSeparators(replacement->aside()));
            }
        }
        // A journal whose old versions are not all back stays for recovery.
        if (!restored)
            throw Error(message);
        journal->remove();
        throw Error(nothingChanged(message));
    }
    step(QStringLiteral("abgeschlossen"));
    for (const auto &replacement : replacements) {
        replacement->dropOldVersion();
        step(QStringLiteral("alte Fassung entfernt:"), replacement->path());
    }
    journal->remove();
}

} // namespace velisto
