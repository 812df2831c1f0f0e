#pragma once
// Whole-file reading and writing of the program's text files: lines of
// Windows-1252 bytes, each ended by CR LF, numbers as decimal integers.
#include "files/save_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace velisto {

// All lines of the file, without their line ends. A line ends at CR LF, at a
// lone LF or at a lone CR. When lastLineEnded is given, it tells whether the
// file's last line has its line end (true for an empty file), so that a
// caller can tell a file cut inside a line. Throws Error when the file
// cannot be read.
QList<QByteArray> readTextLines(const QString &path, bool *lastLineEnded = nullptr);
// The same lines turned from Windows-1252 into text to show and edit.
QStringList readDecodedLines(const QString &path);

// Whether the file holds exactly the given lines as writeTextLines writes
// them. Compares in pieces, without keeping the file's content: a caller
// that still has the lines of a large file need not split it again. False
// also when the file cannot be read.
bool fileHoldsTextLines(const QString &path, const QList<QByteArray> &lines);

// The file content of the given lines, as writeTextLines writes it.
ContentWriter textLinesContent(const QList<QByteArray> &lines);

// Replaces the file with the given lines, each followed by CR LF. A line
// break inside a value is written as one blank, so one value stays one line.
// Writes to a temporary file renamed over the old one: a failed write leaves
// the old file whole. Throws Error on failure.
void writeTextLines(const QString &path, const QList<QByteArray> &lines);

// A decimal integer line ("-12", "255") as a signed 32-bit value; anything
// else (also an empty line) throws "'%s' ist kein gültiger Integerwert",
// quoting at most the line's first 50 characters.
std::int32_t parseInteger(const QByteArray &line);

} // namespace velisto
