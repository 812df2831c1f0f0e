/*
 * Unpacks an archive into a hidden folder inside the target, checks the result against the
 * archive's checksum list and then moves it into place by renaming. The archive is opened before
 * anything is created, so a missing password or an unreadable file leaves no trace on the disk.
 * Each entry passes the name check, then the check of its kind, and only then reaches the file
 * system. The checksums computed while writing are kept by name and compared once the list, which
 * has to be the last entry, has been read. Until the move is complete, a scope guard undoes what
 * was made.
 */
#include "backup/data_root_restore.h"

#include "backup/restore_staging.h"
#include "base/error.h"
#include "files/file_errors.h"
#include "files/folder_making.h"
#include "files/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velisto {
namespace {

constexpr qint64 kBlock = 64 * 1024;

QString nothingRestored(const QString &message)
{
    return message + QStringLiteral(" Es wurde nichts wiederhergestellt.");
}

QString shown(const QByteArray &name) { return QString::fromUtf8(name); }

// The parts of an entry's name, refused unless it stays inside the folder:
// not absolute, no "..", "." or empty part (a folder's trailing "/" aside),
// no backslash, which another system takes for a separator.
QList<QByteArray> safeParts(const QByteArray &name)
{
    // Just one trailing slash is dropped: "a/b/" gives the parts "a" and "b", while "a//" keeps an
    // empty part and is refused below.
    QByteArray trimmed = name;
    if (trimmed.endsWith('/'))
        trimmed.chop(1);
    // Only builds the Error; the callers throw it, so each refusal is visible as a throw where it
    // happens.
    const auto refused = [&name](const QString &why) {
        return Error(QStringLiteral("Die Sicherung enthält den Eintrag „%1“, %2.").arg(shown(name), why));
    };
    if (name.startsWith('/'))
        throw refused(QStringLiteral("einen absoluten Pfad außerhalb des Zielordners"));
    if (trimmed.isEmpty() || trimmed.contains('\\') || trimmed.contains('\0'))
        throw refused(QStringLiteral("keinen gültigen Dateinamen"));
    const QList<QByteArray> parts = trimmed.split('/');
    for (const QByteArray &part : parts) {
        // Refused even where the path would end up inside again, as in "a/../b"; no path is ever
        // resolved here.
        if (part == "..")
            throw refused(QStringLiteral("einen Namen, der aus dem Zielordner hinausführt"));
        if (part.isEmpty() || part == ".")
            throw refused(QStringLiteral("keinen gültigen Dateinamen"));
    }
    return parts;
}

// Makes the folders of `parts` below root, none of them through a link
// (root is the restore's own new folder, so none can be one).
void makeFolders(const QByteArray &root, const QList<QByteArray> &parts)
{
    QByteArray path = root;
    for (const QByteArray &part : parts) {
        path += '/' + part;
        // An existing folder is normal, since many entries share their parents. EEXIST is also
        // reported for a file of that name, which the lstat below tells apart: an entry "a"
        // followed by "a/b" ends there.
        if (::mkdir(path.constData(), 0777) != 0 && errno != EEXIST)
            throw Error(fileErrorMessage(QFile::decodeName(path), errno));
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
            throw Error(
                QStringLiteral("Der Ordner %1 der Sicherung ist auch eine Datei.").arg(QFile::decodeName(path)));
    }
}

// Writes the entry's bytes into a new file, returning its checksum; counts
// the bytes into `bytes`.
QByteArray writeEntry(ZipReader &zip, const QByteArray &path, qint64 modified, std::vector<char> &block, qint64 &bytes,
                      const std::function<void()> &advanced)
{
    // O_EXCL lets the file system find duplicates: a second entry of the same name fails with
    // EEXIST instead of overwriting the first.
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        if (errno == EEXIST)
            throw Error(QStringLiteral("Die Sicherung enthält die Datei %1 zweimal.").arg(QFile::decodeName(path)));
        throw Error(fileErrorMessage(QFile::decodeName(path), errno));
    }
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    Checksum checksum;
    for (qint64 read; (read = zip.read(block.data(), kBlock)) > 0;) {
        checksum.add(block.data(), read);
        if (const int failure = writeAll(descriptor, block.data(), read); failure != 0)
            throw Error(fileErrorMessage(QFile::decodeName(path), failure));
        bytes += read;
        advanced();
    }
    // Set after the last write, because each write would move the modification time to the present
    // again. The access time is left alone.
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(modified), 0}};
    ::futimens(descriptor, times);
    // Forces the data to the disk before the file can be moved into place. EINVAL comes from file
    // systems that do not offer fsync for such a file, and is no reason to fail.
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        throw Error(fileErrorMessage(QFile::decodeName(path), errno));
    return checksum.hex();
}

// Moves what the hidden folder holds into the restore's folder; when one
// cannot be moved, those moved already go back.
void moveIntoPlace(const QString &hidden, const QString &folder)
{
    const QDir from(hidden);
    QList<std::pair<QByteArray, QByteArray>> moved;
    // Hidden and System are needed for a complete move: names starting with a dot would otherwise
    // stay behind and be deleted with the hidden folder.
    for (const QString &name : from.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QByteArray source = QFile::encodeName(from.filePath(name));
        const QByteArray target = QFile::encodeName(folder + QLatin1Char('/') + name);
        // The hidden folder lies inside the target, so this only renames within one folder tree
        // and copies no data.
        if (::rename(source.constData(), target.constData()) != 0) {
            // Saved first, as the renames back may overwrite errno.
            const int failure = errno;
            for (const auto &[back, there] : moved)
                ::rename(there.constData(), back.constData());
            throw Error(fileErrorMessage(QFile::decodeName(target), failure));
        }
        moved.append({source, target});
    }
}

} // namespace

void checkRestoreFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists()) {
        if (!info.absoluteDir().exists())
            throw Error(QStringLiteral("Der Ordner %1 für die Wiederherstellung existiert nicht.")
                            .arg(QDir::toNativeSeparators(info.absolutePath())));
        return;
    }
    if (!info.isDir())
        throw Error(QStringLiteral("%1 ist eine Datei, kein Ordner.").arg(QDir::toNativeSeparators(folder)));
    // An empty folder yields an empty list, which still counts as true; only a foreign entry
    // yields no value.
    if (!onlyRestoreLeftovers(folder))
        throw Error(QStringLiteral("Der Ordner %1 ist nicht leer. Eine Sicherung wird nur in einen neuen, leeren "
                                   "Ordner wiederhergestellt, nie über vorhandene Daten.")
                        .arg(QDir::toNativeSeparators(folder)));
}

ArchiveSummary restoreDataRoot(const QString &archivePath, const QString &folder, const SecretBytes &password,
                               const ArchiveProgress &progress)
{
    checkRestoreFolder(folder);
    // An optional, so that it can be constructed inside the try and still be used after it.
    std::optional<ArchiveReading> reading;
    try {
        reading.emplace(archivePath, password);
    } catch (const Error &error) {
        throw Error(nothingRestored(error.message()));
    }
    // Recorded before anything is created: only a folder that did not exist at this point may be
    // removed after a failure.
    const bool madeFolder = !QFileInfo::exists(folder);
    std::optional<RestoreStaging> hidden;
    try {
        if (madeFolder)
            makeFolderWithParents(folder);
        else if (const std::optional<QByteArrayList> leftovers = onlyRestoreLeftovers(folder))
            removeRestoreLeftovers(folder, *leftovers); // of a restore killed half-way
        else
            checkRestoreFolder(folder); // something came in meanwhile
        hidden.emplace(folder);
    } catch (const Error &error) {
        // rmdir takes away only an empty folder, so anything another program has put there
        // meanwhile survives.
        if (madeFolder)
            QDir().rmdir(folder);
        throw Error(nothingRestored(error.message()));
    }
    // A folder made here goes again when the restore fails, after the
    // hidden folder.
    auto removeMadeFolder = qScopeGuard([&] {
        // The hidden folder has to go first; while it exists the made folder is not empty and
        // rmdir would fail.
        hidden.reset();
        if (madeFolder)
            QDir().rmdir(folder);
    });
    const QByteArray root = QFile::encodeName(hidden->path());

    const auto advanced = [&] {
        // Measured by the position in the archive file, not by the bytes written, since the
        // unpacked size is not known beforehand.
        if (progress && !progress(reading->bytesRead(), reading->size()))
            throw Error(cancelledMessage());
    };
    QHash<QByteArray, QByteArray> written; // name -> checksum
    QByteArray list;
    std::vector<char> block(kBlock);
    ArchiveSummary summary;
    try {
        // Reports the starting position, which also lets the caller cancel before the first entry
        // is read.
        advanced();
        while (const std::optional<ZipEntry> entry = reading->zip().next()) {
            // A null `list` means that the checksum list has not come yet; after it no entry of
            // any kind is accepted.
            if (!list.isNull())
                throw Error(QStringLiteral("Die Sicherung ist beschädigt: nach ihrer Prüfsummenliste folgt "
                                           "„%1“.")
                                .arg(shown(entry->name)));
            // Comes before the checks of the kind, so folder names are held to the same rules as
            // file names.
            QList<QByteArray> parts = safeParts(entry->name);
            if (entry->kind == ZipEntry::Kind::Link || entry->kind == ZipEntry::Kind::Special)
                throw Error(
                    QStringLiteral("Die Sicherung enthält „%1“, %2; nur Dateien und Ordner werden wiederhergestellt.")
                        .arg(shown(entry->name), entry->kind == ZipEntry::Kind::Link
                                                     ? QStringLiteral("eine Verknüpfung")
                                                     : QStringLiteral("eine Gerätedatei oder andere Sonderdatei")));
            if (entry->kind == ZipEntry::Kind::Folder) {
                makeFolders(root, parts);
                continue;
            }
            if (entry->name == checksumListName()) {
                // No longer null from here on, so a list without any bytes is still told apart
                // from a missing one.
                list = QByteArray("");
                for (qint64 read; (read = reading->zip().read(block.data(), kBlock)) > 0;)
                    list.append(block.data(), read);
                continue;
            }
            const QByteArray name = parts.join('/');
            // What remains are the parents: "a/b/c.txt" makes "a" and "a/b" below the hidden
            // folder. For a file at the top nothing remains and no folder is made.
            parts.removeLast();
            makeFolders(root, parts);
            // writeEntry also adds to summary.dataBytes. The checksum list never gets here, so it
            // is neither written to the disk nor counted.
            written.insert(name, writeEntry(reading->zip(), root + '/' + name, entry->modified, block,
                                            summary.dataBytes, advanced));
            ++summary.files;
        }
        if (list.isNull())
            throw Error(QStringLiteral("Die Sicherung hat keine Prüfsummenliste (%1); sie stammt nicht von diesem "
                                       "Programm oder ist unvollständig.")
                            .arg(shown(checksumListName())));
        const auto checksums = parseChecksumList(list);
        for (const auto &[name, checksum] : checksums) {
            // For a name that was not written, value() gives an empty array, which cannot equal
            // the 64 characters parseChecksumList supplies; a missing file therefore fails here as
            // well.
            if (written.value(name) != checksum)
                throw Error(QStringLiteral("Die Sicherung ist beschädigt: die Datei %1 %2.")
                                .arg(shown(name), written.contains(name)
                                                      ? QStringLiteral("stimmt nicht mit ihrer Prüfsumme überein")
                                                      : QStringLiteral("fehlt")));
        }
        if (qsizetype(checksums.size()) != written.size())
            throw Error(QStringLiteral("Die Sicherung ist beschädigt: sie enthält Dateien, die ihre "
                                       "Prüfsummenliste nicht nennt."));
        moveIntoPlace(hidden->path(), folder);
    } catch (const Error &error) {
        // The text of a cancelled restore already says that nothing was written, so it passes
        // unchanged and callers can still recognise it by comparison.
        throw Error(error.message() == cancelledMessage() ? error.message() : nothingRestored(error.message()));
    }
    // The moved files are final now. The emptied hidden folder is removed when `hidden` goes out
    // of scope.
    removeMadeFolder.dismiss();
    summary.archiveBytes = reading->size();
    return summary;
}

} // namespace velisto
