#pragma once
// The fuzz input as a file, for readers that take a path. One folder per
// process under /dev/shm (memory, so each run stays fast), removed at exit.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace velisto::fuzz {

inline QTemporaryDir &scratchFolder()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/velisto-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/velisto-fuzz-XXXXXX"));
    return folder;
}

// Replaces the file at `path` with the input bytes; aborts when it cannot,
// since a fuzz run without its file tests nothing.
inline void writeInput(const QString &path, const std::uint8_t *data, std::size_t size)
{
    const QByteArray name = path.toLocal8Bit();
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        __builtin_trap();
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n <= 0)
            __builtin_trap();
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

} // namespace velisto::fuzz
