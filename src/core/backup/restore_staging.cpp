/*
 * Manages the hidden folder a restore unpacks into and clears away those that killed restores left
 * behind. A running restore holds an exclusive lock on its folder through an open descriptor; the
 * system drops that lock when the process ends, however it ends. A folder with a matching name and
 * no such lock is thus known to be abandoned. Deleting works relative to open folder descriptors
 * and does not follow links inside the tree.
 */
#include "backup/restore_staging.h"

#include "base/error.h"
#include "files/file_errors.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velisto {
namespace {

const QByteArray kPrefix = ".velisto-wiederherstellen-";
constexpr int kRandomPart = 6; // the X of mkdtemp's pattern

bool isStagingName(const QByteArray &name)
{
    // The prefix must be followed by exactly six letters or digits: an ending "aB3x9Z" fits,
    // "aB3x9" and "aB3x9_" do not.
    if (!name.startsWith(kPrefix) || name.size() != kPrefix.size() + kRandomPart)
        return false;
    for (qsizetype i = kPrefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Opens the folder `name` in `parent` as a folder, never through a link.
int openFolderAt(int parent, const char *name)
{
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Whether the entry is a staging folder that no running restore holds.
bool isLeftover(int parent, const QByteArray &name)
{
    if (!isStagingName(name))
        return false;
    // A file or a link with a fitting name cannot be opened this way and so does not count as a
    // leftover.
    const int descriptor = openFolderAt(parent, name.constData());
    if (descriptor < 0)
        return false;
    // A shared lock fails at once while a restore holds its exclusive one. Being shared, it lets
    // two such checks run side by side without taking each other for a restore. Closing the
    // descriptor releases it.
    const bool unheld = ::flock(descriptor, LOCK_SH | LOCK_NB) == 0;
    ::close(descriptor);
    return unheld;
}

// Removes the folder `name` in `parent` with all it holds; a link inside
// is removed as a link. Returns errno, 0 when done.
int removeFolderAt(int parent, const char *name)
{
    const int descriptor = openFolderAt(parent, name);
    if (descriptor < 0)
        return errno;
    // On success the listing owns the descriptor and closedir closes it; only the failure branch
    // has to close it itself.
    DIR *listing = ::fdopendir(descriptor);
    if (!listing) {
        const int failure = errno;
        ::close(descriptor);
        return failure;
    }
    int failure = 0;
    while (const dirent *entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat status {};
        // Looks at the entry itself and not at a link's target, so a link to a folder is unlinked
        // rather than entered.
        if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            failure = errno;
        else if (S_ISDIR(status.st_mode))
            failure = removeFolderAt(descriptor, entry->d_name);
        else if (::unlinkat(descriptor, entry->d_name, 0) != 0)
            failure = errno;
        if (failure != 0)
            break;
    }
    ::closedir(listing);
    // A folder can be removed only once it is empty, hence after the loop and only if nothing in
    // it failed.
    if (failure == 0 && ::unlinkat(parent, name, AT_REMOVEDIR) != 0)
        failure = errno;
    return failure;
}

} // namespace

RestoreStaging::RestoreStaging(const QString &folder)
{
    QByteArray pattern = QFile::encodeName(folder) + '/' + kPrefix + QByteArray(kRandomPart, 'X');
    // mkdtemp replaces the six X in place, so afterwards `pattern` holds the name of the folder
    // made.
    if (!::mkdtemp(pattern.data()))
        throw Error(QStringLiteral("Im Ordner %1 kann nichts angelegt werden (%2).")
                        .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(errno))));
    m_path = QFile::decodeName(pattern);
    m_descriptor = ::open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Held for the object's lifetime; this is what makes isLeftover answer false for a folder in
    // use.
    if (m_descriptor >= 0)
        ::flock(m_descriptor, LOCK_EX);
}

RestoreStaging::~RestoreStaging()
{
    const QByteArray path = QFile::encodeName(m_path);
    const qsizetype slash = path.lastIndexOf('/');
    const int parent = ::open(path.left(slash).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent >= 0) {
        // The lock is still held during the removal, so no other restore takes the half-emptied
        // folder for a leftover. The result is ignored, as a destructor has nobody to report it
        // to.
        removeFolderAt(parent, path.mid(slash + 1).constData());
        ::close(parent);
    }
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::optional<QByteArrayList> onlyRestoreLeftovers(const QString &folder)
{
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        throw Error(fileErrorMessage(folder, errno));
    std::optional<QByteArrayList> leftovers = QByteArrayList();
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (!isLeftover(::dirfd(listing), name)) {
            // One foreign entry settles the answer, and the names gathered so far are discarded
            // with it.
            leftovers.reset();
            break;
        }
        leftovers->append(name);
    }
    ::closedir(listing);
    return leftovers;
}

void removeRestoreLeftovers(const QString &folder, const QByteArrayList &leftovers)
{
    const int parent = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        throw Error(fileErrorMessage(folder, errno));
    int failure = 0;
    for (const QByteArray &name : leftovers) {
        failure = removeFolderAt(parent, name.constData());
        if (failure == ENOENT)
            failure = 0; // another restore removed it meanwhile
        if (failure != 0)
            break;
    }
    ::close(parent);
    if (failure != 0)
        throw Error(fileErrorMessage(folder, failure));
}

} // namespace velisto
