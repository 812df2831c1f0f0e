#include "files/file_errors.h"

#include "base/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace velisto {

QString fileErrorMessage(const QString &path, int systemError)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (systemError) {
    case ENOENT: {
        // Opening a file for writing reports a missing folder as a missing file.
        const QFileInfo info(path);
        if (!info.absoluteDir().exists())
            return QStringLiteral("Der Ordner %1 für %2 existiert nicht.")
                .arg(QDir::toNativeSeparators(info.absolutePath()), shown);
        return cannotOpenMessage(shown);
    }
    case ENOTDIR: return QStringLiteral("Der Pfad %1 führt durch eine Datei, die kein Ordner ist.").arg(shown);
    case ELOOP:
        return QStringLiteral("%1 ist eine Verknüpfung (ein symbolischer Link) und wird nicht benutzt.").arg(shown);
    case EISDIR: return QStringLiteral("%1 ist ein Ordner, keine Datei.").arg(shown);
    case ENAMETOOLONG: return QStringLiteral("Der Dateiname %1 ist zu lang für das Dateisystem.").arg(shown);
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("Dateizugriff verweigert: %1").arg(shown);
    case ENOSPC:
    case EDQUOT: return QStringLiteral("Kein Speicherplatz mehr auf dem Datenträger für %1").arg(shown);
    case EFBIG: return QStringLiteral("Die Datei %1 wird zu groß für den Datenträger").arg(shown);
    default: return QStringLiteral("E/A-Fehler %1 bei %2").arg(systemError).arg(shown);
    }
}

QString asSentence(const QString &text)
{
    static const QString ends = QStringLiteral(".!?…");
    return text.isEmpty() || ends.contains(text.back()) ? text : text + QLatin1Char('.');
}

QString namedUnlessInCause(const QString &prefix, const QString &path, const QString &cause)
{
    const QString shown = QDir::toNativeSeparators(path);
    return cause.contains(shown) ? QString() : prefix + shown;
}

void checkFileNameLength(const QString &path)
{
    const QFileInfo info(path);
    errno = 0;
    const long longest = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    if (longest > 0 && QFile::encodeName(info.fileName()).size() > longest)
        throw Error(fileErrorMessage(path, ENAMETOOLONG));
}

} // namespace velisto
