#pragma once
// Texts are held as the files hold them: Windows-1252 bytes. This codec turns
// them into QString for showing and editing and back. It maps all 256 byte
// values one to one (the five bytes Windows-1252 leaves unassigned become
// U+0081, U+008D, U+008F, U+0090, U+009D), so any byte read is written back.
#include <QByteArray>
#include <QString>

namespace velisto {

QString fromWindows1252(const QByteArray &bytes);
QByteArray toWindows1252(const QString &text);
// One line of a text file: every line break (CR LF, CR, LF, or a line or
// paragraph separator) becomes one blank, so the text stays on one line.
QByteArray toWindows1252Line(const QString &text);
// True when every character of the text has a Windows-1252 byte.
bool fitsWindows1252(const QString &text);
// The text without the characters Windows-1252 cannot hold, for what is
// typed or pasted into a box of several lines: line and paragraph
// separators (U+2028, U+2029) stay, as the box's line breaks, which the
// file holds as CR LF or, in a one-line text, as a blank.
QString dropNonWindows1252(const QString &text);

} // namespace velisto
