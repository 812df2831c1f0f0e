#include "files/help_texts.h"

#include "base/data_root.h"
#include "files/text_file.h"

#include <QFileInfo>

namespace velisto {

QString helpTextPath(const QString &appDir, int n)
{
    if (n < 1 || n > kHelpTextCount)
        return {};
    return dataFilePath(appDir, QStringLiteral("Hilfe%1.txt").arg(n));
}

QString helpPicturePath(const QString &appDir, int index)
{
    return dataFilePath(appDir, QStringLiteral("bild%1.bmp").arg(index + kFirstHelpPicture));
}

QStringList helpTextLines(const QString &appDir, int n)
{
    QStringList lines{QStringLiteral(" ")};
    const QString path = helpTextPath(appDir, n);
    if (!QFileInfo(path).isFile()) // also for an empty path: no such text
        return lines;
    const QStringList fileLines = readDecodedLines(path);
    // The file is read line by line until its end, at least once: an empty
    // file still gives one empty line.
    if (fileLines.isEmpty())
        lines.append(QString());
    else
        lines.append(fileLines);
    return lines;
}

} // namespace velisto
