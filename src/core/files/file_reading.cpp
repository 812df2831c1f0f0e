/*
 * Hands a file on only once its open descriptor has proved to be a regular file within the size
 * limit. Both public functions start with openRegularDescriptor, which throws Error or returns a
 * descriptor its caller must close. One passes that duty to a QFile, the other reads the bytes
 * itself and closes.
 */
#include "files/file_reading.h"

#include "base/error.h"
#include "files/file_errors.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velisto {

namespace {

// An open descriptor of the regular file at path, with its size.
int openRegularDescriptor(const QString &path, qint64 maxBytes, qint64 &size, LinkAtPath link)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDONLY | O_NONBLOCK | O_CLOEXEC | (link == LinkAtPath::Refused ? O_NOFOLLOW : 0));
    // A refused link ends here: O_NOFOLLOW makes open fail when the last part of the path is a
    // symbolic link.
    if (descriptor < 0)
        throw Error(fileErrorMessage(path, errno));
    struct stat status {};
    QString problem;
    // Asks the descriptor, not the path, so the file checked is the one read even if the name is
    // replaced meanwhile.
    if (::fstat(descriptor, &status) != 0)
        problem = fileErrorMessage(path, errno);
    else if (S_ISDIR(status.st_mode))
        problem = fileErrorMessage(path, EISDIR);
    else if (!S_ISREG(status.st_mode))
        problem = QStringLiteral("%1 ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Socket) "
                                 "und wird nicht gelesen.")
                      .arg(QDir::toNativeSeparators(path));
    else if (status.st_size > maxBytes)
        problem = QStringLiteral("Die Datei %1 ist mit %2 MB zu groß; gelesen werden höchstens %3 MB.")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(status.st_size >> 20)
                      .arg(maxBytes >> 20);
    if (!problem.isEmpty()) {
        ::close(descriptor);
        throw Error(problem);
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    size = status.st_size;
    return descriptor;
}

} // namespace

std::unique_ptr<QFile> openRegularFile(const QString &path, qint64 maxBytes, LinkAtPath link)
{
    qint64 size = 0;
    const int descriptor = openRegularDescriptor(path, maxBytes, size, link);
    auto file = std::make_unique<QFile>();
    // The QFile owns the descriptor only after this succeeds.
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw Error(fileErrorMessage(path, EIO));
    }
    return file;
}

QByteArray readRegularFile(const QString &path, qint64 maxBytes)
{
    qint64 size = 0;
    const int descriptor = openRegularDescriptor(path, maxBytes, size, LinkAtPath::Followed);
    QByteArray content(size, Qt::Uninitialized);
    qint64 done = 0;
    int failure = 0;
    // Bytes appended after the size was taken are left out. With size 10, reads of 6 and 4 finish;
    // 6 and then 0 leave done at 6.
    while (done < size) {
        const ssize_t got = ::read(descriptor, content.data() + done, size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failure = errno;
        if (got <= 0)
            break; // an error, or the file shrank meanwhile
        done += got;
    }
    ::close(descriptor);
    // Uses the saved number because close may change errno.
    if (failure != 0)
        throw Error(fileErrorMessage(path, failure));
    // Drops the uninitialized tail after a short read.
    content.truncate(done);
    return content;
}

} // namespace velisto
