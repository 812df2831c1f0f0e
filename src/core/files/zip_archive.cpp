#include "files/zip_archive.h"

#include "base/error.h"
#include "files/file_reading.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <archive.h>
#include <archive_entry.h>
#include <limits>
#include <memory>

namespace velisto {
namespace {

constexpr qint64 kPieceBytes = qint64(1) << 20;

QString archiveError(struct archive *archive)
{
    const char *text = archive_error_string(archive);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unbekannter Fehler");
}

using ArchiveEntry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

} // namespace

// The archive's write callback, which hands each block to the device.
struct ZipWriterCallbacks {
    static la_ssize_t write(struct archive *, void *client, const void *data, size_t size)
    {
        auto *writer = static_cast<ZipWriter *>(client);
        if (writer->m_device.write(static_cast<const char *>(data), qint64(size)) != qint64(size)) {
            writer->m_deviceFailed = true;
            return -1;
        }
        return la_ssize_t(size);
    }
};

ZipWriter::ZipWriter(QIODevice &device) : m_device(device), m_archive(archive_write_new())
{
    // Names in UTF-8 with the flag that says so, whatever the locale.
    if (archive_write_set_format_zip(m_archive) != ARCHIVE_OK
        || archive_write_set_format_option(m_archive, "zip", "hdrcharset", "UTF-8") != ARCHIVE_OK
        || archive_write_set_bytes_in_last_block(m_archive, 1) != ARCHIVE_OK
        || archive_write_open(m_archive, this, nullptr, &ZipWriterCallbacks::write, nullptr) != ARCHIVE_OK)
        fail(QStringLiteral("angelegt"));
}

ZipWriter::~ZipWriter()
{
    // An archive left unfinished after a failure is only let go.
    if (!m_finished)
        archive_write_fail(m_archive);
    archive_write_free(m_archive);
}

void ZipWriter::fail(const QString &what) const
{
    throw Error(QStringLiteral("Das ZIP-Archiv konnte nicht %1 werden (%2).").arg(what, archiveError(m_archive)));
}

void ZipWriter::startEntry(const QString &name, qint64 size, const QDateTime &modified)
{
    const ArchiveEntry entry(archive_entry_new(), &archive_entry_free);
    archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), size);
    archive_entry_set_mtime(entry.get(), modified.toSecsSinceEpoch(), 0);
    if (archive_write_header(m_archive, entry.get()) != ARCHIVE_OK)
        fail(QStringLiteral("geschrieben"));
}

void ZipWriter::writeData(const char *data, qint64 size)
{
    if (size > 0 && archive_write_data(m_archive, data, size_t(size)) != size)
        fail(QStringLiteral("geschrieben"));
}

void ZipWriter::addBytes(const QString &name, const QByteArray &bytes, const QDateTime &modified)
{
    startEntry(name, bytes.size(), modified);
    writeData(bytes.constData(), bytes.size());
    m_checksums.insert(name, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}

void ZipWriter::addFile(const QString &name, const QString &path)
{
    const std::unique_ptr<QFile> file = openRegularFile(path, std::numeric_limits<qint64>::max());
    startEntry(name, file->size(), QFileInfo(path).lastModified());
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
        writeData(piece.constData(), read);
        copied += read;
    }
    // A file that changed its size while it was copied would leave the entry short or long.
    if (copied != file->size())
        throw Error(QStringLiteral("Die Datei %1 hat sich beim Lesen geändert.").arg(QDir::toNativeSeparators(path)));
    m_checksums.insert(name, hash.result());
}

void ZipWriter::finish()
{
    if (archive_write_close(m_archive) != ARCHIVE_OK)
        fail(QStringLiteral("abgeschlossen"));
    m_finished = true;
}

ZipChecksums readZipChecksums(const QString &archivePath)
{
    const std::unique_ptr<struct archive, decltype(&archive_read_free)> reader(archive_read_new(), &archive_read_free);
    const QString shown = QDir::toNativeSeparators(archivePath);
    const auto unreadable = [&] {
        return Error(
            QStringLiteral("Das ZIP-Archiv %1 lässt sich nicht lesen (%2).").arg(shown, archiveError(reader.get())));
    };
    archive_read_support_format_zip(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), size_t(kPieceBytes))
        != ARCHIVE_OK)
        throw unreadable();
    ZipChecksums checksums;
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    for (;;) {
        archive_entry *entry = nullptr;
        const int header = archive_read_next_header(reader.get(), &entry);
        if (header == ARCHIVE_EOF)
            break;
        if (header != ARCHIVE_OK && header != ARCHIVE_WARN)
            throw unreadable();
        const char *name = archive_entry_pathname_utf8(entry);
        if (!name)
            throw unreadable();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (;;) {
            const la_ssize_t read = archive_read_data(reader.get(), piece.data(), size_t(piece.size()));
            if (read < 0)
                throw unreadable();
            if (read == 0)
                break;
            hash.addData(QByteArrayView(piece.constData(), read));
        }
        checksums.insert(QString::fromUtf8(name), hash.result());
    }
    return checksums;
}

void checkZipChecksums(const QString &archivePath, const ZipChecksums &expected)
{
    const ZipChecksums read = readZipChecksums(archivePath);
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        if (read.value(entry.key()) != entry.value())
            throw Error(QStringLiteral("Im geschriebenen ZIP-Archiv stimmt die Datei %1 nicht mit dem Original "
                                       "überein; das Archiv wurde nicht gespeichert.")
                            .arg(entry.key()));
    }
    if (read.size() != expected.size())
        throw Error(QStringLiteral("Das geschriebene ZIP-Archiv enthält %1 statt %2 Dateien; es wurde nicht "
                                   "gespeichert.")
                        .arg(read.size())
                        .arg(expected.size()));
}

} // namespace velisto
