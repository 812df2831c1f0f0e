#pragma once
// The entries of a ZIP archive read with libarchive, for tests that check
// what an archive holds byte for byte.
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <archive.h>
#include <archive_entry.h>

namespace velisto {

// Entry name -> content; empty when the archive cannot be read.
inline QMap<QString, QByteArray> zipEntries(const QString &path)
{
    QMap<QString, QByteArray> entries;
    struct archive *reader = archive_read_new();
    archive_read_support_format_zip(reader);
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 1 << 16) == ARCHIVE_OK) {
        archive_entry *entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
            QByteArray content;
            char piece[1 << 16];
            la_ssize_t read = 0;
            while ((read = archive_read_data(reader, piece, sizeof piece)) > 0)
                content.append(piece, read);
            entries.insert(QString::fromUtf8(archive_entry_pathname_utf8(entry)), content);
        }
    }
    archive_read_free(reader);
    return entries;
}

} // namespace velisto
