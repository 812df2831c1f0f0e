#pragma once
// ZIP archives through libarchive, the one unit that includes it. Written as
// a stream into any device, entry by entry, keeping the SHA-256 of every
// entry as written; read back entry by entry, so that an archive is compared
// with what went into it before it is kept. Entry names are UTF-8.
#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QMap>
#include <QString>

struct archive;

namespace velisto {

// Entry name -> SHA-256 of its content.
using ZipChecksums = QMap<QString, QByteArray>;

class ZipWriter {
public:
    // Starts a ZIP archive (deflated entries) on the open device. Throws Error.
    explicit ZipWriter(QIODevice &device);
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;
    ~ZipWriter();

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
    void startEntry(const QString &name, qint64 size, const QDateTime &modified);
    void writeData(const char *data, qint64 size);
    [[noreturn]] void fail(const QString &what) const;
    friend struct ZipWriterCallbacks;

    QIODevice &m_device;
    struct archive *m_archive;
    ZipChecksums m_checksums;
    bool m_deviceFailed = false;
    bool m_finished = false;
};

// Every entry of the ZIP archive at path with the SHA-256 of its content,
// read back. Throws Error with a German message for an archive that cannot
// be read whole.
ZipChecksums readZipChecksums(const QString &archivePath);

// Reads the archive back and throws Error unless it holds exactly the
// entries with those checksums.
void checkZipChecksums(const QString &archivePath, const ZipChecksums &expected);

} // namespace velisto
