#include "files/folder_making.h"

#include "base/error.h"
#include "files/file_errors.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace velisto {
namespace {

// Whether `path` names a folder now; otherwise `problem` says why not
// (nothing when the path does not exist yet).
bool isFolder(const QString &path, QString &problem)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno != ENOENT)
            problem = fileErrorMessage(path, errno);
        return false;
    }
    if (!S_ISDIR(status.st_mode))
        problem = QStringLiteral("%1 ist eine Datei, kein Ordner.").arg(QDir::toNativeSeparators(path));
    return S_ISDIR(status.st_mode);
}

} // namespace

void makeFolderWithParents(const QString &path, unsigned mode)
{
    // Walk down from the top, so the message names the first part in the way.
    const QStringList parts = QDir::fromNativeSeparators(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder = QDir::fromNativeSeparators(path).startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (const QString &part : parts) {
        folder += folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? part : QLatin1Char('/') + part;
        QString problem;
        if (isFolder(folder, problem))
            continue;
        if (!problem.isEmpty())
            throw Error(problem);
        if (::mkdir(QFile::encodeName(folder).constData(), mode_t(mode)) == 0)
            continue;
        const int failure = errno;
        if (failure == EEXIST && isFolder(folder, problem))
            continue; // made meanwhile by someone else
        throw Error(problem.isEmpty() ? fileErrorMessage(folder, failure) : problem);
    }
}

} // namespace velisto
