/*
 * Walks the data root into a sorted list of files, streams them into a ZIP archive and compares
 * that archive with what was read. The list of BackedUpFile is the shared state: collecting fills
 * in names and sizes, writing adds the checksums, and checking compares against them, so the three
 * steps must run in this order. File data passes in blocks from the source through the checksum
 * and the ZIP writer to the sealing writer or the output. Failures and cancelling leave as
 * exceptions through the save that encloses writing and checking.
 */
#include "backup/data_root_backup.h"

#include "base/error.h"
#include "files/file_errors.h"
#include "files/folder_lock.h"
#include "files/save_file.h"
#include "files/save_recovery.h"

#include <QFileInfo>
#include <QIODevice>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velisto {
namespace {

constexpr qint64 kBlock = 64 * 1024;

struct BackedUpFile {
    QByteArray name; // below the data root, in the file system's bytes
    qint64 size = 0;
    qint64 modified = 0;
    QByteArray checksum; // filled while it is written
};

// The program's own files of a save in progress are not data.
bool isSaveBookkeeping(const QByteArray &name)
{
    // Compares the bare name, so such files are left out at every depth and not only at the top of
    // the data root.
    return name == QFile::encodeName(folderLockName()) || name.startsWith(QFile::encodeName(temporaryFilePrefix()));
}

// Every regular file below folder (named from the data root), not
// following links, sorted so that the archive's order is the same each time.
void collectFiles(const QByteArray &root, const QByteArray &below, const QByteArray &leftOut,
                  std::vector<BackedUpFile> &files)
{
    // Two paths are carried along: the full one for system calls and the one below the root for
    // the archive. For root "/d" and below "a", the file "x" is opened as "/d/a/x" and stored as
    // "a/x".
    const QByteArray folder = below.isEmpty() ? root : root + '/' + below;
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        throw Error(fileErrorMessage(QFile::decodeName(folder), errno));
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != ".." && !isSaveBookkeeping(name))
            names.push_back(name);
    }
    ::closedir(listing);
    // Sorted by bytes within each folder, and a folder's contents are inserted where its name
    // falls: folder "a" and file "b" give "a/x", then "b".
    std::sort(names.begin(), names.end());
    for (const QByteArray &name : names) {
        const QByteArray path = folder + '/' + name;
        const QByteArray named = below.isEmpty() ? name : below + '/' + name;
        struct stat status {};
        // An entry deleted since the listing is passed over. The target archive is left out too,
        // as it may lie below the data root and would otherwise become part of its own backup.
        if (::lstat(path.constData(), &status) != 0 || path == leftOut)
            continue;
        // The archive and its checksum list name files in UTF-8, one a line.
        if (name.contains('\n') || name.contains('\\') || !QUtf8StringView(name).isValidUtf8())
            throw Error(QStringLiteral("Der Dateiname %1 ist kein gültiges UTF-8 oder enthält einen Zeilenumbruch "
                                       "oder einen Backslash; bitte umbenennen, dann lässt sich der Datenordner "
                                       "sichern.")
                            .arg(QString::fromUtf8(path)));
        // Only the top level matters: "sub/" plus this name is a different entry name and does not
        // collide with the list.
        if (below.isEmpty() && name == checksumListName())
            throw Error(QStringLiteral("Im Datenordner liegt eine Datei %1; die Sicherung braucht diesen Namen für "
                                       "ihre Prüfsummen. Bitte umbenennen.")
                            .arg(QString::fromUtf8(path)));
        // A folder gets no entry of its own and shows only in the names of the files below it, so
        // an empty folder leaves nothing in the archive.
        if (S_ISDIR(status.st_mode))
            collectFiles(root, named, leftOut, files);
        else if (S_ISREG(status.st_mode))
            files.push_back({named, qint64(status.st_size), qint64(status.st_mtim.tv_sec), {}});
    }
}

// Writes the files into the archive on `out`, sealed where a password is given.
class ArchiveWriting {
public:
    ArchiveWriting(QIODevice &out, const SecretBytes &password)
    {
        if (!password.isEmpty())
            m_sealed = std::make_unique<SealedWriter>(out, password);
        // The ZIP writer keeps this lambda, which refers to both this object and `out`; `out` must
        // therefore outlive the ArchiveWriting. Without a password m_sealed stays null and the
        // bytes go straight to `out`, where a short write counts as a failure.
        m_zip = std::make_unique<ZipWriter>([this, &out](const char *data, qint64 size) {
            if (m_sealed)
                m_sealed->write(data, size);
            else if (out.write(data, size) != size)
                throw Error(QStringLiteral("Die Sicherung kann nicht geschrieben werden."));
        });
    }

    void addFile(const QByteArray &root, BackedUpFile &file, const std::function<void(qint64)> &advanced)
    {
        const QByteArray path = root + '/' + file.name;
        // O_NOFOLLOW makes the open fail if the file was replaced by a link after collectFiles
        // looked at it.
        const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0)
            throw Error(fileErrorMessage(QFile::decodeName(path), errno));
        const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
        // The size from the listing is announced before any data, so exactly that many bytes must
        // follow. The loop below never reads past it, and the test after the loop rejects a file
        // that no longer fits.
        m_zip->beginFile(file.name, file.size, file.modified);
        Checksum checksum;
        qint64 left = file.size;
        while (left > 0) {
            const ssize_t read = ::read(descriptor, m_block.data(), size_t(std::min(left, kBlock)));
            // A signal interrupted the read before any data arrived; nothing is lost and the read
            // is repeated.
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0)
                throw Error(fileErrorMessage(QFile::decodeName(path), errno));
            if (read == 0)
                break;
            checksum.add(m_block.data(), read);
            m_zip->write(m_block.data(), read);
            left -= read;
            advanced(read);
        }
        char more = 0;
        // A file that shrank leaves `left` above 0, and one that grew still yields a byte here. A
        // file listed with 100000 bytes is read as 65536 + 34464, and then this extra read has to
        // return 0.
        if (left != 0 || ::read(descriptor, &more, 1) != 0)
            throw Error(QStringLiteral("Die Datei %1 hat sich während der Sicherung geändert; bitte noch einmal "
                                       "sichern.")
                            .arg(QFile::decodeName(path)));
        file.checksum = checksum.hex();
    }

    void addChecksumList(const QByteArray &list)
    {
        m_zip->beginFile(checksumListName(), list.size(), QDateTime::currentSecsSinceEpoch());
        m_zip->write(list.constData(), list.size());
    }

    void finish()
    {
        // The ZIP goes first, because the bytes that close it still have to pass through the
        // sealing writer before that one is finished.
        m_zip->finish();
        if (m_sealed)
            m_sealed->finish();
    }

private:
    std::unique_ptr<SealedWriter> m_sealed;
    std::unique_ptr<ZipWriter> m_zip;
    std::vector<char> m_block = std::vector<char>(kBlock);
};

QByteArray checksumList(const std::vector<BackedUpFile> &files)
{
    // Needs the checksums that addFile stores, so it may be called only after every file has been
    // added. Without files the list is empty, but it still gets its entry.
    QByteArray list;
    for (const BackedUpFile &file : files)
        list += file.checksum + "  " + file.name + '\n';
    return list;
}

QString notAsWritten(const QString &what)
{
    return QStringLiteral("Beim Nachlesen der Sicherung stimmte %1 nicht mit dem Original überein; die Sicherung "
                          "wurde nicht gespeichert.")
        .arg(what);
}

// Reads the written archive back: every file in order, with its checksum,
// then the checksum list.
void checkArchive(const QString &temporary, const SecretBytes &password, const std::vector<BackedUpFile> &files,
                  const QByteArray &list, const std::function<void(qint64)> &advanced)
{
    ArchiveReading reading(temporary, password);
    std::vector<char> block(kBlock);
    // One round more than there are files: the last, with i == files.size(), expects the checksum
    // list. With 3 files, rounds 0 to 2 check files and round 3 the list.
    for (std::size_t i = 0; i <= files.size(); ++i) {
        const bool isList = i == files.size();
        const QByteArray expectedName = isList ? checksumListName() : files[i].name;
        const std::optional<ZipEntry> entry = reading.zip().next();
        if (!entry || entry->name != expectedName || entry->kind != ZipEntry::Kind::File)
            throw Error(notAsWritten(QStringLiteral("die Datei %1").arg(QFile::decodeName(expectedName))));
        Checksum checksum;
        QByteArray content;
        for (qint64 read; (read = reading.zip().read(block.data(), kBlock)) > 0;) {
            checksum.add(block.data(), read);
            // The list is kept whole for a comparison byte by byte. Its bytes are not reported,
            // since the total counts file data only and the progress would otherwise run past its
            // end.
            if (isList)
                content.append(block.data(), read);
            else
                advanced(read);
        }
        if (isList ? content != list : checksum.hex() != files[i].checksum)
            throw Error(notAsWritten(QStringLiteral("die Datei %1").arg(QFile::decodeName(expectedName))));
    }
    // A further entry means that the archive holds something that was never put into it.
    if (reading.zip().next())
        throw Error(notAsWritten(QStringLiteral("das Ende des Archivs")));
}

} // namespace

ArchiveSummary backUpDataRoot(const QString &dataRoot, const QString &archivePath, const SecretBytes &password,
                              const ArchiveProgress &progress)
{
    const QByteArray root = QFile::encodeName(QDir(dataRoot).absolutePath());
    const QByteArray archive = QFile::encodeName(QFileInfo(archivePath).absoluteFilePath());
    std::vector<BackedUpFile> files;
    collectFiles(root, QByteArray(), archive, files);

    qint64 total = 0;
    for (const BackedUpFile &file : files)
        total += file.size;
    // Writing and reading back each count for one half.
    qint64 done = 0;
    // With files of 3 and 1 MB the total is 4 MB: writing takes `done` to 4 of 8, reading back to
    // 8 of 8. Cancelling throws, which ends whichever of the two phases is running.
    const auto advanced = [&](qint64 bytes) {
        done += bytes;
        if (progress && !progress(done, 2 * total))
            throw Error(cancelledMessage());
    };
    if (progress && !progress(0, 2 * total))
        throw Error(cancelledMessage());

    QByteArray list;
    // The first callback fills `list` and the checksums in `files`, and the second compares the
    // finished temporary file with them. Both hold references to these locals, which outlive the
    // call.
    saveThroughTemporary(
        archivePath,
        [&](QIODevice &out) {
            ArchiveWriting writing(out, password);
            for (BackedUpFile &file : files)
                writing.addFile(root, file, advanced);
            list = checksumList(files);
            writing.addChecksumList(list);
            writing.finish();
            return true;
        },
        [&](const QString &temporary) { checkArchive(temporary, password, files, list, advanced); });

    ArchiveSummary summary;
    summary.files = int(files.size());
    summary.dataBytes = total;
    // Asked only now, when the new archive stands under its final name.
    summary.archiveBytes = QFileInfo(archivePath).size();
    return summary;
}

} // namespace velisto
