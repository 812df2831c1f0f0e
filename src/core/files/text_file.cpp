/*
 * Turns files into lists of byte lines and back, and leaves decoding to text as a separate step.
 * Reading accepts CR LF, CR or LF as a line end but writing puts out CR LF, so a file read and
 * saved again can change its bytes. The comparison checks against the written form, so a file with
 * lone LF ends does not match even when its lines are equal. Integer parsing takes one such line
 * and throws on bad input.
 */
#include "files/text_file.h"

#include "base/error.h"
#include "base/windows1252.h"
#include "files/file_reading.h"
#include "files/save_file.h"

#include <QFile>
#include <algorithm>
#include <limits>

namespace velisto {

QList<QByteArray> readTextLines(const QString &path, bool *lastLineEnded)
{
    const QByteArray content = readRegularFile(path, std::numeric_limits<qint64>::max());

    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = content.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char ch = content[i];
        if (ch != '\r' && ch != '\n')
            continue;
        lines.append(content.mid(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise end a second, empty line:
        // "a\r\nb" gives two lines, not three.
        if (ch == '\r' && i + 1 < size && content[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Bytes after the last line end form a line without an end. For "a\r\n" start equals size
    // here, so no empty line is added and the last line counts as ended.
    if (start < size)
        lines.append(content.mid(start));
    if (lastLineEnded)
        *lastLineEnded = start == size;
    return lines;
}

QStringList readDecodedLines(const QString &path)
{
    const QList<QByteArray> lines = readTextLines(path);
    QStringList result;
    result.reserve(lines.size());
    for (const QByteArray &line : lines)
        result.append(fromWindows1252(line));
    return result;
}

bool fileHoldsTextLines(const QString &path, const QList<QByteArray> &lines)
{
    static constexpr QByteArrayView kLineEnd("\r\n");
    qint64 size = 0;
    for (const QByteArray &line : lines) {
        // writeTextLines changes such a line: it cannot be in the file as it is.
        if (line.contains('\r') || line.contains('\n'))
            return false;
        size += line.size() + kLineEnd.size();
    }
    std::unique_ptr<QFile> file;
    try {
        file = openRegularFile(path, size);
    } catch (const Error &) {
        return false;
    }
    // A different total length settles the answer before any content is read.
    if (file->size() != size)
        return false;

    static constexpr qsizetype kPiece = 1 << 20;
    QByteArray piece;
    auto follows = [&file, &piece](QByteArrayView expected) {
        for (qsizetype done = 0; done < expected.size();) {
            const qsizetype length = std::min(expected.size() - done, kPiece);
            piece.resize(length);
            if (file->read(piece.data(), length) != length || QByteArrayView(piece) != expected.sliced(done, length))
                return false;
            done += length;
        }
        return true;
    };
    for (const QByteArray &line : lines)
        if (!follows(line) || !follows(kLineEnd))
            return false;
    return true;
}

ContentWriter textLinesContent(const QList<QByteArray> &lines)
{
    QByteArray content;
    for (QByteArray line : lines) {
        // CR LF has to go first: replacing the single characters first would turn one break into
        // two blanks.
        line.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
        content.append(line).append("\r\n");
    }
    return [content](QIODevice &file) { return file.write(content) == content.size(); };
}

void writeTextLines(const QString &path, const QList<QByteArray> &lines)
{
    saveThroughTemporary(path, textLinesContent(lines));
}

std::int32_t parseInteger(const QByteArray &line)
{
    bool valid = !line.isEmpty();
    qsizetype pos = 0;
    bool negative = false;
    if (valid && (line[0] == '-' || line[0] == '+')) {
        negative = line[0] == '-';
        pos = 1;
        valid = line.size() > 1;
    }
    long long value = 0;
    for (; valid && pos < line.size(); ++pos) {
        const char ch = line[pos];
        if (ch < '0' || ch > '9') {
            valid = false;
            break;
        }
        value = value * 10 + (ch - '0');
        // Ends the loop at the first excess digit, long before the 64-bit value could overflow.
        // The bound is one above the largest positive result so that -2147483648 gets through; a
        // positive 2147483648 is refused after the sign is applied.
        if (value > 2147483648LL)
            valid = false;
    }
    if (negative)
        value = -value;
    if (!valid || value > std::numeric_limits<std::int32_t>::max()) {
        // A damaged file may hold megabytes on one line: quote only its start.
        constexpr qsizetype kQuoted = 50;
        const QString shown = line.size() > kQuoted ? fromWindows1252(line.left(kQuoted)) + QStringLiteral("…")
                                                    : fromWindows1252(line);
        throw Error(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(shown));
    }
    return static_cast<std::int32_t>(value);
}

} // namespace velisto
