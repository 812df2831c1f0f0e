#include "data_sets/data_set_trash.h"

#include "base/error.h"
#include "data_sets/data_set_file.h"
#include "data_sets/data_set_members.h"
#include "files/file_errors.h"
#include "files/folder_making.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <unistd.h>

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

// A cause as a clause inside a sentence: without its full stop.
QString clause(QString cause)
{
    if (cause.endsWith(QLatin1Char('.')))
        cause.chop(1);
    return cause;
}

// The message for a picture that could not go into the trash, with the
// cause as far as it can be told afterwards: the home trash cannot be made
// (a file in the way, a read-only place), or the picture's folder lets
// nothing be taken out of it.
QString pictureNotTrashedMessage(const QString &picturePath)
{
    const QString shown = QDir::toNativeSeparators(picturePath);
    // Qt falls back on the home trash when there is no other; making it
    // here names the part of its path that is in the way.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/Trash");
    try {
        makeFolderWithParents(trash + QStringLiteral("/files"), 0700);
        makeFolderWithParents(trash + QStringLiteral("/info"), 0700);
    } catch (const Error &error) {
        return QStringLiteral("Das Bild %1 konnte nicht in den Papierkorb verschoben werden, denn es lässt sich kein "
                              "Papierkorb anlegen (%2). Der Datensatz bleibt, wo er ist.")
            .arg(shown, clause(error.message()));
    }
    const QString folder = QFileInfo(picturePath).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("Das Bild %1 konnte nicht in den Papierkorb verschoben werden (%2). Der Datensatz "
                              "bleibt, wo er ist.")
            .arg(shown, clause(fileErrorMessage(folder, errno)));
    return QStringLiteral("Das Bild %1 konnte nicht in den Papierkorb verschoben werden; der Datensatz bleibt, wo er "
                          "ist.")
        .arg(shown);
}

} // namespace

void moveDataSetToTrash(const QString &picturePath)
{
    // The home trash lies in the data home; Qt makes the trash folder there
    // but not the data home itself, which a fresh account may lack.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));

    const QString pictureInTrash = moveToTrash(picturePath);
    if (pictureInTrash.isEmpty())
        throw Error(pictureNotTrashedMessage(picturePath));
    // The companion and the practitioner's note follow; the set goes whole
    // or not at all: when one cannot move, those moved already come back.
    QList<std::pair<QString, QString>> moved{{picturePath, pictureInTrash}};
    const std::pair<QString, const char *> members[] = {{companionName(picturePath), "Die Datendatei"},
                                                        {dataSetNoteName(picturePath), "Die Notiz"}};
    for (const auto &[member, what] : members) {
        if (member == picturePath || !QFileInfo::exists(member))
            continue;
        const QString inTrash = moveToTrash(member);
        if (!inTrash.isEmpty()) {
            moved.append({member, inTrash});
            continue;
        }
        bool restored = true;
        for (auto file = moved.crbegin(); file != moved.crend(); ++file)
            restored = restoreFromTrash(file->second, file->first) && restored;
        if (restored)
            throw Error(QStringLiteral("%1 %2 konnte nicht in den Papierkorb verschoben werden; der Datensatz "
                                       "bleibt, wo er ist.")
                            .arg(QLatin1String(what), QDir::toNativeSeparators(member)));
        throw Error(
            QStringLiteral("%1 %2 konnte nicht in den Papierkorb verschoben werden, das Bild liegt schon "
                           "dort: %3")
                .arg(QLatin1String(what), QDir::toNativeSeparators(member), QDir::toNativeSeparators(pictureInTrash)));
    }
}

} // namespace velisto
