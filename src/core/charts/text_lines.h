#pragma once
// Cutting a question text into the display lines of a chart: both charts
// write each question in lines of a fixed number of characters, broken at
// blanks.
#include <QByteArray>
#include <cstdint>

namespace velisto {

// Where successive NextTextLine calls over one text stand: 1-based character
// positions, 16-bit like the positions they stand for.
struct LineCursor {
    std::uint16_t Start = 0;
    std::uint16_t Cut = 0;
};

// The next display line of a Windows-1252 text. Mode 1 begins the text,
// modes 2 and 3 continue after the previous line; any other mode looks at
// the same place again. A line is at most `limit` characters and ends just
// before the last blank within the next limit + 1 characters, unless the
// rest of the text fits. With no blank there the line is empty, and so is
// every further line of that text.
QByteArray NextTextLine(const QByteArray &text, int mode, int limit, LineCursor &cursor);

} // namespace velisto
