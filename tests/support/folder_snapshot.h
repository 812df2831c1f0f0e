#pragma once
// A folder as a crash at one moment of a save leaves it, for the tests of
// interrupted saves: its files and their contents, and a copy of that moment
// taken with hard links (a save never changes a file it has written, so the
// links keep the moment, and the journal's proofs of the files still hold).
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

// The folder's entries as a crash at this moment would leave them. The lock
// file is left out: a dead process's lock is taken over anyway.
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
