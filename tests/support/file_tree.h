#pragma once
// Folders of files for tests: written in one call, and read back whole to
// compare one tree with another.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

namespace velisto {

// The file's whole content; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes content into path, making the folders above it.
inline void writeFileMakingFolders(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Every file below root, hidden ones too, with its content, by its name
// from root in the file system's bytes.
inline QMap<QByteArray, QByteArray> filesBelow(const QString &root)
{
    QMap<QByteArray, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QFile::encodeName(QDir(root).relativeFilePath(path)), file.readAll());
    }
    return files;
}

} // namespace velisto
