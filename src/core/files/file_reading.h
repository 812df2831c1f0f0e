#pragma once
// Opening a file the user named for reading: only a regular file is read.
// A device such as /dev/zero never ends and a FIFO blocks until someone
// writes into it, so both are refused before a byte is read.
#include <QFile>
#include <QString>
#include <memory>

namespace velisto {

// Whether a symbolic link at the path is followed (a file the user named)
// or refused (a file in a folder the program reads by itself).
enum class LinkAtPath { Followed, Refused };

// Opens the regular file at path for reading. Throws Error naming the file
// when it cannot be opened (the system's cause), when it is no regular file,
// when it holds more than maxBytes, or when it is a refused link.
std::unique_ptr<QFile> openRegularFile(const QString &path, qint64 maxBytes, LinkAtPath link = LinkAtPath::Followed);

// The whole content of the regular file at path, under the same checks.
QByteArray readRegularFile(const QString &path, qint64 maxBytes);

} // namespace velisto
