#pragma once
// Reading a text file's lines one after the other, keeping only the start of
// each: the rest of a line is read past, never held. A line of hundreds of
// megabytes then costs the time to read it and a few kilobytes of memory,
// and lines after the last one asked for are not read at all.
#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace velisto {

class BoundedLineReader {
public:
    // Reads from the open device; `path` names the file in messages.
    BoundedLineReader(QIODevice &device, QString path);

    struct Line {
        QByteArray text;  // the line's first bytes, without its end
        bool cut = false; // the line was longer than the bytes kept
    };
    // The next line, ended as readTextLines ends lines (CR LF, lone LF or
    // lone CR), of which at most `keptBytes` are kept. After the file's last
    // line, empty lines. Throws Error when the file cannot be read.
    Line next(qsizetype keptBytes);

private:
    // Fills the buffer from the device; false at the file's end.
    bool refill();

    QIODevice &m_device;
    const QString m_path;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    bool m_skipLineFeed = false; // a CR ended the last line: a LF right after it belongs to it
};

} // namespace velisto
