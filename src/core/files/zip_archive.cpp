/*
 * Writes a ZIP archive entry by entry while hashing the content that goes in, and reads a finished
 * archive back to compare it with those hashes. The writer sends its output through a callback
 * into the caller's device. A caller adds its entries, calls finish(), and then hands checksums()
 * and the archive's path to checkZipChecksums, which opens the file anew and so needs the device's
 * data to be on disk by then.
 */
#include "files/zip_archive.h"

#include "base/error.h"
#include "files/file_reading.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <memory>

namespace velisto {
namespace {

constexpr qint64 kPieceBytes = qint64(1) << 20;

} // namespace

// The callback holds this, so the writer has to stay at its address while m_zip can still write.
// m_device and m_deviceFailed are declared before m_zip and so are ready should it write while
// being constructed.
CheckedZipWriter::CheckedZipWriter(QIODevice &device)
    : m_device(device), m_zip([this](const char *data, qint64 size) {
          if (m_device.write(data, size) != size) {
              // Set before the throw, so that deviceFailed() tells a caller who catches the Error
              // that the device was the cause. A short write counts as a failure too.
              m_deviceFailed = true;
              throw Error(
                  QStringLiteral("Das ZIP-Archiv konnte nicht geschrieben werden (%1).").arg(m_device.errorString()));
          }
      })
{
}

void CheckedZipWriter::addBytes(const QString &name, const QByteArray &bytes, const QDateTime &modified)
{
    m_zip.beginFile(name.toUtf8(), bytes.size(), modified.toSecsSinceEpoch());
    m_zip.write(bytes.constData(), bytes.size());
    // The hash is taken from the caller's bytes, not from the archive, so the later comparison
    // covers compression and storage as well.
    m_checksums.insert(name, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}

void CheckedZipWriter::addFile(const QString &name, const QString &path)
{
    const std::unique_ptr<QFile> file = openRegularFile(path, std::numeric_limits<qint64>::max());
    m_zip.beginFile(name.toUtf8(), file->size(), QFileInfo(path).lastModified().toSecsSinceEpoch());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    qint64 copied = 0;
    for (;;) {
        const qint64 read = file->read(piece.data(), piece.size());
        if (read < 0)
            throw Error(QStringLiteral("Die Datei %1 konnte nicht gelesen werden (%2).")
                            .arg(QDir::toNativeSeparators(path), file->errorString()));
        if (read == 0)
            break;
        hash.addData(QByteArrayView(piece.constData(), read));
        m_zip.write(piece.constData(), read);
        copied += read;
    }
    // A file that changed its size while it was copied would leave the entry short or long.
    if (copied != file->size())
        throw Error(QStringLiteral("Die Datei %1 hat sich beim Lesen geändert.").arg(QDir::toNativeSeparators(path)));
    m_checksums.insert(name, hash.result());
}

void CheckedZipWriter::finish() { m_zip.finish(); }

ZipChecksums readZipChecksums(const QString &archivePath)
{
    const QString shown = QDir::toNativeSeparators(archivePath);
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Das ZIP-Archiv %1 lässt sich nicht lesen (%2).").arg(shown, file.errorString()));
    ZipChecksums checksums;
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    try {
        ZipReader reader(file);
        while (const std::optional<ZipEntry> entry = reader.next()) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            // A result of 0 ends the entry; an empty entry thus gets the hash of no bytes and is
            // still listed.
            while (const qint64 read = reader.read(piece.data(), piece.size()))
                hash.addData(QByteArrayView(piece.constData(), read));
            checksums.insert(QString::fromUtf8(entry->name), hash.result());
        }
    } catch (const Error &error) {
        throw Error(QStringLiteral("Das ZIP-Archiv %1 lässt sich nicht lesen: %2").arg(shown, error.message()));
    }
    return checksums;
}
void checkZipChecksums(const QString &archivePath, const ZipChecksums &expected)
{
    const ZipChecksums read = readZipChecksums(archivePath);
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        // A name missing from the archive yields an empty array, which never equals a 32-byte
        // SHA-256, so it fails here like altered content.
        if (read.value(entry.key()) != entry.value())
            throw Error(QStringLiteral("Im geschriebenen ZIP-Archiv stimmt die Datei %1 nicht mit dem Original "
                                       "überein; das Archiv wurde nicht gespeichert.")
                            .arg(entry.key()));
    }
    // Every expected name was found above, so a differing count means extra entries: 4 read
    // against 3 expected is refused.
    if (read.size() != expected.size())
        throw Error(QStringLiteral("Das geschriebene ZIP-Archiv enthält %1 statt %2 Dateien; es wurde nicht "
                                   "gespeichert.")
                        .arg(read.size())
                        .arg(expected.size()));
}

} // namespace velisto
