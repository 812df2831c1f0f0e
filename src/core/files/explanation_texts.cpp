/*
 * Reads and writes one text file per question set, encoding the lines as Windows-1252 on writing.
 * Both ways take their path from explanationTextPath, whose empty result for a number out of range
 * makes reading yield nothing and writing return false.
 */
#include "files/explanation_texts.h"

#include "base/data_root.h"
#include "base/shared_state.h"
#include "base/windows1252.h"
#include "files/text_file.h"

#include <QFileInfo>
#include <algorithm>

namespace velisto {

QString explanationTextPath(const QString &appDir, int n)
{
    if (n < 1 || n > kQuestionSetCount)
        return {};
    return dataFilePath(appDir, QStringLiteral("Erlauter%1.txt").arg(n));
}

std::optional<QStringList> readExplanationText(const QString &appDir, int n)
{
    const QString path = explanationTextPath(appDir, n);
    // An empty path (no such set) is no file either.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return readDecodedLines(path);
}

bool writeExplanationText(const QString &appDir, int n, const QStringList &lines)
{
    const QString path = explanationTextPath(appDir, n);
    if (path.isEmpty())
        return false;
    const bool holdsText = std::any_of(lines.begin(), lines.end(),
                                       [](const QString &line) { return !line.trimmed().isEmpty(); });
    // Blank lines are refused only where they would create a file; over an existing one they are
    // written, so a text can be emptied.
    if (!holdsText && !QFileInfo(path).isFile())
        return false;
    QList<QByteArray> encoded;
    encoded.reserve(lines.size());
    for (const QString &line : lines)
        encoded.append(toWindows1252(line));
    writeTextLines(path, encoded);
    return true;
}

} // namespace velisto
