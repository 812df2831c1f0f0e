#pragma once
// Texts that a box or chart only shows are cut to what any of them has room
// for: a data set, settings file or question of megabytes (a shared file is
// enough) is then shown at once. What is stored stays whole.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velisto {

// More characters than any box or chart of the program can show at once.
constexpr qsizetype kShownCharacters = 4000;

// The text cut after kShownCharacters characters, marked with "…".
QString shownText(const QString &text);

// Each line cut the same way.
QStringList shownLines(const QStringList &lines);

// The Windows-1252 text decoded and cut the same way.
QString shownText(const QByteArray &text);

} // namespace velisto
