#pragma once
// What a backup of the data root and its restore share: the archive's
// checksum list, the progress and its cancelling, the summary, and reading
// an archive, sealed or not, from its start.
#include "backup/sealing.h"
#include "backup/zip_stream.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>

namespace velisto {

// The last entry of every backup: one line "CHECKSUM  NAME" per file, as
// sha256sum writes and checks them ("sha256sum -c" in the restored folder).
QByteArray checksumListName();

// Told how many bytes of how many are done; returns false to cancel.
using ArchiveProgress = std::function<bool(qint64 done, qint64 total)>;

struct ArchiveSummary {
    int files = 0;
    qint64 dataBytes = 0;    // the files' bytes
    qint64 archiveBytes = 0; // the archive's size
};

// "12 Dateien, 3,4 MB": the files and their size, as the end of a backup
// or a restore tells them.
QString summaryText(const ArchiveSummary &summary);

// The German message of a cancelled backup or restore.
QString cancelledMessage();

// Whether the archive at path is sealed with a password. Throws Error when
// it cannot be read.
bool archiveNeedsPassword(const QString &path);

// An archive file read from its start: unsealed with the password where it
// is sealed, the ZIP read entry by entry.
class ArchiveReading {
public:
    // password: empty for an archive without one. Throws Error when the
    // file cannot be opened, when the password is missing or wrong.
    ArchiveReading(const QString &path, const SecretBytes &password);
    ~ArchiveReading();
    ZipReader &zip() { return *m_zip; }
    // How many bytes of the file have been read so far, and its size.
    qint64 bytesRead() const;
    qint64 size() const;

private:
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<SealedReader> m_sealed;
    std::unique_ptr<ZipReader> m_zip;
};

// Reads the checksum list's lines into (name, checksum) pairs, in order.
// Throws Error when a line is not of the form sha256sum writes.
QList<std::pair<QByteArray, QByteArray>> parseChecksumList(const QByteArray &list);

} // namespace velisto
