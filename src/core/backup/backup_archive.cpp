/*
 * Gives backup and restore their common ground: the texts they show, the checksum list's format
 * and the opening of an archive. An opened archive is a chain in which the ZIP reader pulls its
 * bytes either straight from the file or through the unsealing reader, as startsSealed decides.
 * Callers take entries from the same ZIP reader in both cases.
 */
#include "backup/backup_archive.h"

#include "base/error.h"
#include "files/file_reading.h"

#include <QLocale>

namespace velisto {

QByteArray checksumListName() { return QByteArrayLiteral("Pruefsummen.sha256"); }

QString summaryText(const ArchiveSummary &summary)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    return QStringLiteral("%1 %2, %3 MB")
        .arg(german.toString(summary.files), summary.files == 1 ? QStringLiteral("Datei") : QStringLiteral("Dateien"),
             german.toString(double(summary.dataBytes) / 1e6, 'f', 1));
}

QString cancelledMessage() { return QStringLiteral("Abgebrochen: es wurde nichts geschrieben."); }

bool archiveNeedsPassword(const QString &path)
{
    const std::unique_ptr<QFile> file = openRegularFile(path, std::numeric_limits<qint64>::max());
    return startsSealed(*file);
}

ArchiveReading::ArchiveReading(const QString &path, const SecretBytes &password)
    : m_file(openRegularFile(path, std::numeric_limits<qint64>::max()))
{
    if (startsSealed(*m_file)) {
        if (password.isEmpty())
            throw Error(QStringLiteral("Die Sicherung %1 ist verschlüsselt; sie braucht ihr Passwort.").arg(path));
        m_sealed = std::make_unique<SealedReader>(*m_file, password);
        // The lambda reaches m_sealed through this, so the object must stay at its address while
        // the reader is in use. m_sealed is declared before m_zip and is therefore destroyed after
        // it.
        m_zip = std::make_unique<ZipReader>([this](char *data, qint64 size) { return m_sealed->read(data, size); });
    } else {
        m_zip = std::make_unique<ZipReader>(*m_file);
    }
}

ArchiveReading::~ArchiveReading() = default;

qint64 ArchiveReading::bytesRead() const { return m_file->pos(); }

qint64 ArchiveReading::size() const { return m_file->size(); }

QList<std::pair<QByteArray, QByteArray>> parseChecksumList(const QByteArray &list)
{
    QList<std::pair<QByteArray, QByteArray>> entries;
    for (const QByteArray &line : list.split('\n')) {
        if (line.isEmpty())
            continue;
        // 64 hexadecimal digits, two blanks, the name.
        if (line.size() < 67 || line.mid(64, 2) != "  ")
            throw Error(QStringLiteral("Die Sicherung ist beschädigt: ihre Prüfsummenliste ist unlesbar."));
        entries.append({line.mid(66), line.left(64)});
    }
    return entries;
}

} // namespace velisto
