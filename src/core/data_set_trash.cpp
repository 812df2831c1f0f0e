#include "data_set_trash.h"

#include "dataset_file.h"
#include "error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velisto {
namespace {

// Takes a file back out of the trash: to its place, and its entry in the
// trash's info folder removed.
bool restoreFromTrash(const QString &pathInTrash, const QString &originalPath)
{
    if (!QFile::rename(pathInTrash, originalPath))
        return false;
    const QFileInfo trashed(pathInTrash);
    QFile::remove(trashed.dir().absoluteFilePath(QStringLiteral("../info/%1.trashinfo").arg(trashed.fileName())));
    return true;
}

} // namespace

void moveDataSetToTrash(const QString &picturePath)
{
    QString pictureInTrash;
    if (!QFile::moveToTrash(picturePath, &pictureInTrash))
        throw Error(QStringLiteral("Das Bild %1 konnte nicht in den Papierkorb verschoben werden; der Datensatz "
                                   "bleibt, wo er ist.")
                        .arg(QDir::toNativeSeparators(picturePath)));
    const QString companion = companionName(picturePath);
    if (!QFileInfo::exists(companion) || QFile::moveToTrash(companion))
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
