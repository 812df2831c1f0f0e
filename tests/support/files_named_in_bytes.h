#pragma once
// Files under names given in bytes, for tests of names that are not valid
// UTF-8 (Latin-1 names from an old copy): Qt can neither make nor remove
// such a file, so they are written and removed here through the system.
#include <QDateTime>
#include <QList>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Removes the files it wrote when it goes.
class FilesNamedInBytes {
public:
    ~FilesNamedInBytes()
    {
        for (const QByteArray &path : std::as_const(m_paths))
            ::unlink(path.constData());
    }
    // Writes the file, last modified at `moment`.
    void write(const QByteArray &path, const QByteArray &content, const QDateTime &moment)
    {
        m_paths << path;
        std::FILE *file = std::fopen(path.constData(), "wb");
        QVERIFY(file);
        QCOMPARE(std::fwrite(content.constData(), 1, std::size_t(content.size()), file), std::size_t(content.size()));
        std::fclose(file);
        const timespec times[2] = {{moment.toSecsSinceEpoch(), 0}, {moment.toSecsSinceEpoch(), 0}};
        QCOMPARE(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    }

private:
    QList<QByteArray> m_paths;
};
