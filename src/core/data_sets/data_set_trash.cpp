#include "data_sets/data_set_trash.h"

#include "base/error.h"
#include "data_sets/data_set_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace velisto {
namespace {

// Takes a file back out of the trash: to its place, and its entry in the
// trash's info folder removed.
bool restoreFromTrash(const QString &pathInTrash, const QString &originalPath)
{
    if (!QFile::rename(pathInTrash, originalPath))
        return false;
    const QFileInfo trashed(pathInTrash);
    QDir info(trashed.dir().absoluteFilePath(QStringLiteral("../info")));
    info.remove(trashed.fileName() + QStringLiteral(".trashinfo"));
    return true;
}

// Moves one file into the trash: where it lies there, or empty when it
// could not go (the file then stays where it was).
QString moveToTrash(const QString &path)
{
    QString pathInTrash;
    if (!QFile::moveToTrash(path, &pathInTrash))
        return {};
    if (QFileInfo(pathInTrash).isAbsolute())
        return pathInTrash;
    // Qt 6.4 reports success when it finds no trash folder at all, having
    // moved the file into "files" below the current directory: take it back.
    const QFileInfo misplaced(pathInTrash);
    restoreFromTrash(pathInTrash, path);
    QDir folder = misplaced.dir();
    folder.cdUp();
    folder.rmdir(QStringLiteral("files"));
    folder.rmdir(QStringLiteral("info"));
    return {};
}

} // namespace

void moveDataSetToTrash(const QString &picturePath)
{
    // The home trash lies in the data home; Qt makes the trash folder there
    // but not the data home itself, which a fresh account may lack.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));

    const QString pictureInTrash = moveToTrash(picturePath);
    if (pictureInTrash.isEmpty())
        throw Error(QStringLiteral("Das Bild %1 konnte nicht in den Papierkorb verschoben werden; der Datensatz "
                                   "bleibt, wo er ist.")
                        .arg(QDir::toNativeSeparators(picturePath)));
    const QString companion = companionName(picturePath);
    if (!QFileInfo::exists(companion) || !moveToTrash(companion).isEmpty())
        return;
    // A data set goes whole or not at all: the picture comes back.
    if (restoreFromTrash(pictureInTrash, picturePath))
        throw Error(QStringLiteral("Die Datendatei %1 konnte nicht in den Papierkorb verschoben werden; der "
                                   "Datensatz bleibt, wo er ist.")
                        .arg(QDir::toNativeSeparators(companion)));
    throw Error(QStringLiteral("Die Datendatei %1 konnte nicht in den Papierkorb verschoben werden, das Bild liegt "
                               "schon dort: %2")
                    .arg(QDir::toNativeSeparators(companion), QDir::toNativeSeparators(pictureInTrash)));
}

} // namespace velisto
