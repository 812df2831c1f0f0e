#pragma once
// A folder as a crash at one moment of a save leaves it: its files taken
// with hard links (a save never changes a file it has written, so the links
// keep that moment), and a folder's files with their content to compare.
#include "files/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <unistd.h>

namespace velisto {

using Folder = QMap<QString, QByteArray>; // file name -> content, hidden files included

inline Folder folderContent(const QString &path)
{
    Folder content;
    const QDir folder(path);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            content[name] = file.readAll();
    }
    return content;
}

// The folder's entries linked into `to`. The lock file is left out: a dead
// process's lock is taken over anyway.
inline void linkSnapshot(const QString &from, const QString &to)
{
    QVERIFY(QDir().mkpath(to));
    for (const QString &name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        if (name != folderLockName())
            QCOMPARE(::link(QFile::encodeName(from + QLatin1Char('/') + name).constData(),
                            QFile::encodeName(to + QLatin1Char('/') + name).constData()),
                     0);
}

} // namespace velisto
