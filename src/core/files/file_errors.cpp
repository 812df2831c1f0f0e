/*
 * Turns system error numbers into German messages that name the file, and keeps file names within
 * the length their folder's file system allows. Both name functions take their limit from
 * longestFileName: checkFileNameLength throws the ENAMETOOLONG message of fileErrorMessage, while
 * fittingFileName returns a shortened path instead. Nothing here writes to the disk.
 */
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
    // The number goes in first, so a "%1" or "%2" inside the path is not taken for a placeholder
    // by a later arg.
    default: return QStringLiteral("E/A-Fehler %1 bei %2").arg(systemError).arg(shown);
    }
}

QString asSentence(const QString &text)
{
    static const QString ends = QStringLiteral(".!?…");
    // The empty check comes first because back() needs at least one character.
    return text.isEmpty() || ends.contains(text.back()) ? text : text + QLatin1Char('.');
}

QString namedUnlessInCause(const QString &prefix, const QString &path, const QString &cause)
{
    const QString shown = QDir::toNativeSeparators(path);
    // A cause from fileErrorMessage holds the path in its native form, so the same form is looked
    // for; when found, the prefix is dropped too.
    return cause.contains(shown) ? QString() : prefix + shown;
}

namespace {

// The most bytes a file name may have in the folder of `info`.
qsizetype longestFileName(const QFileInfo &info)
{
    // A folder that is not there yet: the common limit of Linux file systems.
    const long longest = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    // pathconf gives -1 when it fails or the folder sets no limit.
    return longest > 0 ? qsizetype(longest) : qsizetype(255);
}

} // namespace

void checkFileNameLength(const QString &path)
{
    const QFileInfo info(path);
    // Counted in encoded bytes, not characters: in UTF-8, 200 "ü" take 400 bytes and exceed a
    // limit of 255.
    if (QFile::encodeName(info.fileName()).size() > longestFileName(info))
        throw Error(fileErrorMessage(path, ENAMETOOLONG));
}

QString fittingFileName(const QString &path)
{
    const QFileInfo info(path);
    const qsizetype longest = longestFileName(info);
    if (QFile::encodeName(info.fileName()).size() <= longest)
        return path;
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString base = info.fileName().chopped(suffix.size());
    // The extension is kept and the base loses characters from its end: with a limit of 255 and
    // ".bmp", 200 "ü" shrink to 125 (250 + 4 bytes). A surrogate pair goes as a whole, since half
    // of one is no character.
    while (!base.isEmpty() && QFile::encodeName(base + suffix).size() > longest)
        base.chop(base.size() > 1 && base.back().isLowSurrogate() ? 2 : 1);
    return info.dir().filePath(base.trimmed() + suffix);
}

QString nameTooLongMessage()
{
    return QStringLiteral("Der Name ist für einen Dateinamen zu lang. Im nächsten Fenster ist er gekürzt "
                          "vorgeschlagen; Sie können ihn dort ändern.");
}

} // namespace velisto
