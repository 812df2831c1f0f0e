/*
 * Chooses a picture format from a file name and turns a picture into a function that writes it.
 * pictureContent hands a BMP to bmpContent; for PNG and JPEG it returns a lambda holding the
 * pixels, so nothing is written until that is called with a device. A failure then shows as a
 * thrown Error or as false.
 */
#include "pictures/picture_writer.h"

#include "base/error.h"
#include "files/save_file.h"
#include "pictures/picture_io.h"

#include <QFileInfo>
#include <QImageWriter>

namespace velisto {

std::optional<PictureFormat> pictureFormatFor(const QString &path)
{
    // Only what follows the last dot counts: "a.png.JPG" gives "jpg" and so Jpeg.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("bmp"))
        return PictureFormat::Bmp;
    if (extension == QLatin1String("png"))
        return PictureFormat::Png;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return PictureFormat::Jpeg;
    return std::nullopt;
}

QString pictureExtension(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp: return QStringLiteral("bmp");
    case PictureFormat::Png: return QStringLiteral("png");
    case PictureFormat::Jpeg: break;
    }
    return QStringLiteral("jpg");
}

ContentWriter pictureContent(const QImage &picture, PictureFormat format, int jpegQuality)
{
    if (format == PictureFormat::Bmp)
        return bmpContent(picture);
    const QByteArray qtFormat = format == PictureFormat::Png ? QByteArrayLiteral("png") : QByteArrayLiteral("jpeg");
    // Converted once, before any writing; an alpha channel is dropped here.
    const QImage rgb = picture.format() == QImage::Format_RGB888 ? picture
                                                                 : picture.convertToFormat(QImage::Format_RGB888);
    return [rgb, qtFormat, format, jpegQuality](QIODevice &file) {
        QImageWriter writer(&file, qtFormat);
        if (!writer.canWrite())
            throw Error(QStringLiteral("Diese Qt-Installation kann kein %1 schreiben.")
                            .arg(QString::fromLatin1(qtFormat.toUpper())));
        // For PNG, Qt would take the number as a compression setting.
        if (format == PictureFormat::Jpeg)
            writer.setQuality(jpegQuality);
        return writer.write(rgb);
    };
}

} // namespace velisto
