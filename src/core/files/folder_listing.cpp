/*
 * Reads a folder entry by entry as raw bytes and keeps each entry that leads to a regular file,
 * with its modification time in milliseconds.
 */
#include "files/folder_listing.h"

#include <QFile>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace velisto {

bool FolderFile::hasUtf8Name() const { return QFile::encodeName(QFile::decodeName(name)) == name; }

QList<FolderFile> filesInFolder(const QString &folder, HiddenFiles hidden)
{
    QList<FolderFile> files;
    // Closes the folder on every return; the descriptor from dirfd belongs to it and must not be
    // closed separately.
    const std::unique_ptr<DIR, int (*)(DIR *)> listing(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!listing)
        return files;
    const int folderDescriptor = ::dirfd(listing.get());
    while (const dirent *entry = ::readdir(listing.get())) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == ".." || (name.startsWith('.') && hidden == HiddenFiles::Leave))
            continue;
        // Follows a symbolic link, as a listing of files does.
        struct stat status {};
        // An entry deleted since readdir or a dangling link fails here and is skipped.
        if (::fstatat(folderDescriptor, entry->d_name, &status, 0) != 0 || !S_ISREG(status.st_mode))
            continue;
        // 5 s and 250000000 ns give 5250.
        const qint64 milliseconds = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        files.append({name, QDateTime::fromMSecsSinceEpoch(milliseconds)});
    }
    return files;
}

} // namespace velisto
