/*
 * Cuts long texts for display by their length alone; the list version sends its lines through the
 * QString version and keeps their number.
 */
#include "charts/shown_text.h"

#include "base/windows1252.h"

namespace velisto {

QString shownText(const QString &text)
{
    // Exactly 4000 characters stay unmarked; 4001 become 4000 and the "…", so a result can be 4001
    // long.
    if (text.size() <= kShownCharacters)
        return text;
    return text.left(kShownCharacters) + QStringLiteral("…");
}

QStringList shownLines(const QStringList &lines)
{
    QStringList shown;
    shown.reserve(lines.size());
    for (const QString &line : lines)
        shown.append(shownText(line));
    return shown;
}

QString shownText(const QByteArray &text)
{
    // Windows-1252 holds one character per byte: decode only what is shown.
    if (text.size() <= kShownCharacters)
        return fromWindows1252(text);
    return fromWindows1252(text.left(kShownCharacters)) + QStringLiteral("…");
}

} // namespace velisto
