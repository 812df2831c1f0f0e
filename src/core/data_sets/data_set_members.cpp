#include "data_sets/data_set_members.h"

#include <QDir>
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

} // namespace velisto
