/*
 * Builds the paths of numbered texts and pictures in the data folder, and reads or replaces the
 * texts. A text number outside the range gives an empty path, which the existence check treats
 * like a missing file, so both cases end the same way for the caller. Texts are Windows-1252 bytes
 * on disk and QString in memory, converted line by line in each direction.
 */
#include "help_texts.h"

#include "data_root.h"
#include "text_file.h"
#include "windows1252.h"

#include <QFileInfo>

namespace velisto {
namespace {

QString numberedDataFile(const QString &appDir, const char *stem, int n)
{
    if (n < 1 || n > kHelpTextCount)
        return {};
    return dataFilePath(appDir, QStringLiteral("%1%2.txt").arg(QLatin1String(stem)).arg(n));
}

bool isExistingFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

QStringList decodedLines(const QList<QByteArray> &lines)
{
    QStringList result;
    result.reserve(lines.size());
    for (const QByteArray &line : lines)
        result.append(fromWindows1252(line));
    return result;
}

} // namespace

QString helpTextPath(const QString &appDir, int n) { return numberedDataFile(appDir, "Hilfe", n); }

QString explanationTextPath(const QString &appDir, int n) { return numberedDataFile(appDir, "Erlauter", n); }

QString helpPicturePath(const QString &appDir, int index)
{
    return dataFilePath(appDir, QStringLiteral("bild%1.bmp").arg(index + kFirstHelpPicture));
}

QStringList helpTextLines(const QString &appDir, int n)
{
    QStringList lines{QStringLiteral(" ")};
    const QString path = helpTextPath(appDir, n);
    if (!isExistingFile(path))
        return lines;
    const QStringList fileLines = decodedLines(readTextLines(path));
    // The file is read line by line until its end, at least once: an empty
    // file still gives one empty line.
    if (fileLines.isEmpty())
        lines.append(QString());
    else
        lines.append(fileLines);
    return lines;
}

std::optional<QStringList> readExplanationText(const QString &appDir, int n)
{
    const QString path = explanationTextPath(appDir, n);
    // Nothing is returned for a missing file only; an existing empty file gives an empty list.
    if (!isExistingFile(path))
        return std::nullopt;
    return decodedLines(readTextLines(path));
}

bool writeExplanationText(const QString &appDir, int n, const QStringList &lines)
{
    const QString path = explanationTextPath(appDir, n);
    // Number 8, for example, has an empty path and returns false here, before any line is encoded
    // or written.
    if (!isExistingFile(path))
        return false;
    QList<QByteArray> encoded;
    encoded.reserve(lines.size());
    for (const QString &line : lines)
        encoded.append(toWindows1252(line));
    writeTextLines(path, encoded);
    return true;
}

} // namespace velisto
