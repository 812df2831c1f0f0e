#pragma once
// ZIP archives whose every entry is checked: written as a stream into any
// device, entry by entry, keeping the SHA-256 of every entry as written;
// read back entry by entry, so that an archive is compared with what went
// into it before it is kept. Entry names are UTF-8. Built on
// backup/zip_stream, the one unit that includes libarchive.
#include "backup/zip_stream.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QMap>
#include <QString>

namespace velisto {

// Entry name -> SHA-256 of its content.
using ZipChecksums = QMap<QString, QByteArray>;

class CheckedZipWriter {
public:
    // Starts a ZIP archive (deflated entries) on the open device. Throws Error.
    explicit CheckedZipWriter(QIODevice &device);

    // An entry holding the bytes. Throws Error.
    void addBytes(const QString &name, const QByteArray &bytes, const QDateTime &modified);
    // An entry holding the regular file at path as it lies on disk, copied
    // in pieces, with its modification time. Throws Error naming the file.
    void addFile(const QString &name, const QString &path);
    // Writes the archive's directory; nothing can be added after it. Throws Error.
    void finish();

    const ZipChecksums &checksums() const { return m_checksums; }
    // Whether writing into the device failed: the device's own error then
    // says more than the archive's.
    bool deviceFailed() const { return m_deviceFailed; }

private:
    QIODevice &m_device;
    bool m_deviceFailed = false;
    ZipWriter m_zip;
    ZipChecksums m_checksums;
};

// Every entry of the ZIP archive at path with the SHA-256 of its content,
// read back. Throws Error with a German message for an archive that cannot
// be read whole.
ZipChecksums readZipChecksums(const QString &archivePath);

// Reads the archive back and throws Error unless it holds exactly the
// entries with those checksums.
void checkZipChecksums(const QString &archivePath, const ZipChecksums &expected);

} // namespace velisto
