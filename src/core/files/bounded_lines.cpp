/*
 * Cuts a device's bytes into lines while holding one piece of the file and the kept start of the
 * current line. next() walks the buffer from m_at and calls refill() once it is used up, so one
 * line may span many pieces. m_skipLineFeed carries a CR's possible LF over to the next call or
 * piece.
 */
#include "files/bounded_lines.h"

#include "base/error.h"
#include "files/file_errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velisto {
namespace {

constexpr qsizetype kPieceBytes = 64 * 1024;

// The first CR or LF in [begin, end), or end. Two memchr passes: far quicker
// than a test of each byte on lines of megabytes.
const char *lineEndIn(const char *begin, const char *end)
{
    const auto *lineFeed = static_cast<const char *>(std::memchr(begin, '\n', std::size_t(end - begin)));
    const char *bound = lineFeed ? lineFeed : end;
    const auto *carriageReturn = static_cast<const char *>(std::memchr(begin, '\r', std::size_t(bound - begin)));
    return carriageReturn ? carriageReturn : bound;
}

} // namespace

BoundedLineReader::BoundedLineReader(QIODevice &device, QString path) : m_device(device), m_path(std::move(path)) {}

bool BoundedLineReader::refill()
{
    m_buffer.resize(kPieceBytes);
    const qint64 got = m_device.read(m_buffer.data(), kPieceBytes);
    if (got < 0)
        throw Error(fileErrorMessage(m_path, EIO));
    m_buffer.resize(got);
    m_at = 0;
    return got > 0;
}

BoundedLineReader::Line BoundedLineReader::next(qsizetype keptBytes)
{
    Line line;
    for (;;) {
        // At the file's end a last line without a line end is returned as gathered so far.
        if (m_at == m_buffer.size() && !refill())
            return line;
        if (m_skipLineFeed) {
            m_skipLineFeed = false;
            // For "a\r\nb" the LF is passed over here, not returned as an empty line. If it was
            // the piece's last byte, the next piece is fetched first.
            if (m_buffer.at(m_at) == '\n' && ++m_at == m_buffer.size())
                continue;
        }
        const char *begin = m_buffer.constData() + m_at;
        const char *end = m_buffer.constData() + m_buffer.size();
        const char *lineEnd = lineEndIn(begin, end);
        const qsizetype length = lineEnd - begin;
        // With keptBytes 10 and 8 bytes kept already, a rest of 5 bytes adds 2 and marks the line
        // cut.
        const qsizetype kept = std::min(length, keptBytes - line.text.size());
        line.text.append(begin, kept);
        line.cut = line.cut || kept < length;
        m_at += length;
        if (lineEnd == end)
            continue;
        m_skipLineFeed = *lineEnd == '\r';
        ++m_at;
        return line;
    }
}

} // namespace velisto
