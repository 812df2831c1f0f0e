#include "data_sets/data_protocol.h"

#include "base/windows1252.h"
#include "files/file_reading.h"
#include "files/folder_lock.h"
#include "files/save_file.h"

#include <QDir>
#include <QFileInfo>

namespace velisto {
namespace {

// Far more than a protocol of decades: a larger file is no protocol of ours.
constexpr qint64 kMostProtocolBytes = qint64(64) << 20;

} // namespace

QString protocolPath(const QString &dataSetFolder)
{
    return QDir(dataSetFolder).filePath(QStringLiteral("Protokoll.txt"));
}

QString protocolLine(const QDateTime &when, const QString &what)
{
    QString line = when.toString(QStringLiteral("dd.MM.yyyy hh:mm 'Uhr: '")) + what;
    for (QChar &ch : line) {
        if (!fitsWindows1252(QString(ch)))
            ch = QLatin1Char('?');
    }
    return line;
}

void appendToProtocol(const QString &dataSetFolder, const QString &what, const QDateTime &when)
{
    const QString path = protocolPath(dataSetFolder);
    QByteArray content = QFileInfo::exists(path) ? readRegularFile(path, kMostProtocolBytes) : QByteArray();
    if (!content.isEmpty() && !content.endsWith('\n'))
        content += "\r\n";
    content += toWindows1252Line(protocolLine(when, what)) + "\r\n";
    // A name the program gives itself: never written through a link.
    const FolderLock lock(dataSetFolder, FolderLock::Wait::ForOtherSaves);
    writeFileWhole(
        path, [&content](QIODevice &file) { return file.write(content) == content.size(); }, LinkAtTarget::Refused);
}

QString fileCount(int files)
{
    return files == 1 ? QStringLiteral("1 Datei") : QStringLiteral("%1 Dateien").arg(files);
}

} // namespace velisto
