/*
 * Looks for a clash between what a run would write and the photographs it reads, and words the
 * first one found as a message. The photographs go into two tables, one keyed by file identity and
 * one by cleaned path. Then the targets of each photograph, as renderTargets gives them, are
 * looked up in the table that fits. It writes nothing itself, so the answer describes the file
 * system at the moment of the call.
 */
#include "photograph_overwrite.h"

#include "data_sets/data_set_file.h"
#include "render_job.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <sys/stat.h>

namespace {

using FileIdentity = QPair<quint64, quint64>; // device and inode

// The identity of the file at path, which every name of it shares (links
// included), or nothing when it does not exist.
std::optional<FileIdentity> identityOf(const QString &path)
{
    // stat follows symbolic links, so a link gives the device and inode of its target. A failure
    // of another kind than a missing file ends in nullopt as well.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity(quint64(status.st_dev), quint64(status.st_ino));
}

// Works on the text of the path, so it also serves files that do not exist: Fotos/../a.jpg and
// a.jpg give the same key.
QString cleanAbsolutePath(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

} // namespace

QString overwrittenPhotographProblem(const RenderOptions &options)
{
    // An existing photograph is found by its identity; one that is missing
    // (it fails when read) by its path.
    QHash<FileIdentity, QString> photographByIdentity;
    QHash<QString, QString> photographByPath;
    for (const QString &photoPath : options.photoPaths) {
        if (const std::optional<FileIdentity> identity = identityOf(photoPath))
            photographByIdentity.insert(*identity, photoPath);
        else
            photographByPath.insert(cleanAbsolutePath(photoPath), photoPath);
    }
    for (const QString &photoPath : options.photoPaths) {
        const RenderTargets targets = renderTargets(options, photoPath);
        const QList<QPair<QString, QString>> written{{QStringLiteral("Die Ausgabedatei"), targets.output},
                                                     {QStringLiteral("Die Datendatei"),
                                                      velisto::companionName(targets.output)},
                                                     {QStringLiteral("Die Auswertung"), targets.chart},
                                                     {QStringLiteral("Die Seite"), targets.page}};
        for (const auto &[what, path] : written) {
            // A chart or page that was not asked for has an empty path.
            if (path.isEmpty())
                continue;
            const std::optional<FileIdentity> identity = identityOf(path);
            const QString photograph = identity ? photographByIdentity.value(*identity)
                                                : photographByPath.value(cleanAbsolutePath(path));
            // A lookup without a hit gives an empty string.
            if (!photograph.isEmpty())
                return QStringLiteral("%1 %2 würde das Foto %3 überschreiben; es wurde nichts geschrieben.")
                    .arg(what, path, photograph);
        }
    }
    return QString();
}
