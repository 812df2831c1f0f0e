#pragma once
// The files of a folder, named as the file system stores their names: in
// bytes. Qt leaves out every name that is not valid UTF-8 when it lists a
// folder, so files copied from an old system with Latin-1 names would not be
// seen at all; read here with opendir and readdir, every file is found, and
// the names Qt cannot open are told apart.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velisto {

struct FolderFile {
    QByteArray name; // as stored, without the folder
    QDateTime modified;

    // Whether Qt can open the file: its name is valid UTF-8, so that
    // QFile::decodeName gives a path QFile::encodeName turns back into it.
    bool hasUtf8Name() const;
};

enum class HiddenFiles { Leave, Include };

// Every regular file of the folder (also one reached through a symbolic
// link), hidden ones (".name") left out as Qt leaves them out unless asked
// for, in no particular order. An empty list for a folder that cannot be
// read.
QList<FolderFile> filesInFolder(const QString &folder, HiddenFiles hidden = HiddenFiles::Leave);

} // namespace velisto
