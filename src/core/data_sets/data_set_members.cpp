#include "data_sets/data_set_members.h"

#include "data_sets/data_set_file.h"

#include <QFileInfo>

namespace velisto {

QString dataSetNoteName(const QString &picturePath)
{
    const QFileInfo picture(picturePath);
    const QString name = picture.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return picture.dir().filePath(base + QStringLiteral(".txt"));
}

QStringList filesOfDataSet(const QString &picturePath)
{
    QStringList files{picturePath};
    // A symbolic link counts as the set's file too: it is what the folder holds.
    for (const QString &member : {companionName(picturePath), dataSetNoteName(picturePath)}) {
        const QFileInfo info(member);
        if (member != picturePath && (info.exists() || info.isSymLink()))
            files << member;
    }
    return files;
}

} // namespace velisto
