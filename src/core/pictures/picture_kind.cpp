/*
 * Sorts a file by its leading bytes and words the German message for one that gave no picture; the
 * message uses the same sorting, so an empty byte array counts as Other.
 */
#include "pictures/picture_kind.h"

#include <QDir>

namespace velisto {

PictureKind pictureKindOf(const QByteArray &firstBytes)
{
    if (firstBytes.startsWith("BM"))
        return PictureKind::Bmp;
    if (firstBytes.startsWith("\xFF\xD8"))
        return PictureKind::Jpeg;
    return PictureKind::Other;
}

QString undecodablePictureMessage(const QString &path, const QByteArray &firstBytes)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (pictureKindOf(firstBytes) == PictureKind::Bmp)
        return QStringLiteral("Die BMP-Datei %1 ist beschädigt oder hat ein nicht unterstütztes Format.").arg(shown);
    return QStringLiteral("Die Datei %1 ist kein BMP- oder JPEG-Bild.").arg(shown);
}

} // namespace velisto
