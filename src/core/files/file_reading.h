#pragma once
// Opening a file the user named for reading: only a regular file is read.
// A device such as /dev/zero never ends and a FIFO blocks until someone
// writes into it, so both are refused before a byte is read.
#include <QFile>
#include <QString>
#include <memory>

namespace velisto {

// Opens the regular file at path for reading. Throws Error naming the file
// when it cannot be opened (the system's cause), when it is no regular file
// or when it holds more than maxBytes.
std::unique_ptr<QFile> openRegularFile(const QString &path, qint64 maxBytes);

// The whole content of the regular file at path, under the same checks.
QByteArray readRegularFile(const QString &path, qint64 maxBytes);

} // namespace velisto
