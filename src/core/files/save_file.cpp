#include "files/save_file.h"

#include "base/error.h"
#include "files/file_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <memory>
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
    qint64 writeData(const char *data, qint64 size) override
    {
        m_failure = writeAll(m_descriptor, data, size);
        return m_failure == 0 ? size : -1;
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
        if (!m_aside.isEmpty() && m_asideIsLink && !m_replaced)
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
        const int failure = device.failure();
        if (!written)
            fail(failure != 0 ? failure : EIO);
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        if (::close(descriptor) != 0)
            fail(errno);
    }

    // Keeps the old file, if there is one, under a name of its own: a
    // second link to it while the new one takes its name, or (where the
    // file system has no links) the file itself moved aside.
    void keepOldAside()
    {
        struct stat old {};
        if (::lstat(encoded(m_path).constData(), &old) != 0 || !S_ISREG(old.st_mode))
            return;
        const QString base = m_path + keptAsideSuffix();
        for (int number = 1;; ++number) {
            const QString candidate = number == 1 ? base : base + QLatin1Char('-') + QString::number(number);
            if (::link(encoded(m_path).constData(), encoded(candidate).constData()) == 0) {
                m_aside = candidate;
                m_asideIsLink = true;
                return;
            }
            if (errno == EEXIST)
                continue;
            if (::rename(encoded(m_path).constData(), encoded(candidate).constData()) != 0)
                fail(errno);
            m_aside = candidate;
            m_asideIsLink = false;
            return;
        }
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
        if (m_aside.isEmpty()) {
            if (m_replaced && ::unlink(encoded(m_path).constData()) != 0)
                return false;
        } else if (m_replaced || !m_asideIsLink) {
            if (::rename(encoded(m_aside).constData(), encoded(m_path).constData()) != 0)
                return false;
            m_aside.clear();
        }
        m_replaced = false;
        return true;
    }

    // After a successful save: the old version kept aside is no longer needed.
    void dropOldVersion()
    {
        if (!m_aside.isEmpty())
            ::unlink(encoded(m_aside).constData());
        m_aside.clear();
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
            const QString candidate = folder + QStringLiteral("/.velisto-speichern-")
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
    QString m_aside;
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
    Replacement file(path);
    file.write(write);
    file.putInPlace();
}

void saveTogether(const QList<FileToSave> &files)
{
    std::vector<std::unique_ptr<Replacement>> replacements;
    try {
        for (const FileToSave &file : files) {
            replacements.push_back(std::make_unique<Replacement>(file.path));
            replacements.back()->write(file.write);
        }
    } catch (const Error &error) {
        throw Error(files.size() > 1 ? nothingChanged(error.message()) : error.message());
    }
    // The last file needs no old version aside: when it cannot be put in
    // place, it was not touched.
    std::size_t placed = 0;
    try {
        for (std::size_t i = 0; i + 1 < replacements.size(); ++i)
            replacements[i]->keepOldAside();
        for (; placed < replacements.size(); ++placed)
            replacements[placed]->putInPlace();
    } catch (const Error &error) {
        QString message = error.message();
        bool restored = true;
        for (std::size_t i = 0; i < replacements.size(); ++i) {
            if (!replacements[i]->restore()) {
                restored = false;
                message += QStringLiteral(" Die alte Fassung von %1 liegt in %2.")
                               .arg(QDir::toNativeSeparators(replacements[i]->path()),
                                    QDir::toNativeSeparators(replacements[i]->aside()));
            }
        }
        throw Error(restored ? nothingChanged(message) : message);
    }
    for (const auto &replacement : replacements)
        replacement->dropOldVersion();
}

} // namespace velisto
