/*
 * Loads a picture file into an RGB888 image and writes an image out as BMP. Loading takes the
 * file's bytes into memory first, and the two bytes that open a JPEG decide between the JPEG
 * decoder and Qt's reader.
 */
#include "picture_io.h"

#include "error.h"
#include "jpeg_decoder.h"
#include "text_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>

namespace velisto {
namespace {

QString tooLargeMessage(const QString &path, QSize size)
{
    return QStringLiteral("Das Bild %1 ist mit %2 x %3 Pixeln zu groß; jede Seite darf höchstens %4 Pixel haben.")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPictureSide);
}

QImage decodeWithQt(QByteArray &data, const QString &path)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is tested before read(), so an oversized picture is refused without decoding its
    // pixels.
    const QSize size = reader.size();
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        throw Error(tooLargeMessage(path, size));
    QImage picture = reader.read();
    if (picture.isNull())
        throw Error(cannotOpenMessage(path));
    return picture.convertToFormat(QImage::Format_RGB888);
}

} // namespace

void raiseImageAllocationLimit()
{
    // Holds for every QImageReader in the process; a picture that needs more comes back null from
    // read() and ends in an Error.
    QImageReader::setAllocationLimit(4096); // megabytes
}

QImage loadPicture(const QString &path)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw Error(cannotOpenMessage(path));
    QByteArray data = file.readAll();
    if (data.startsWith("\xFF\xD8"))
        return decodeJpeg(data, path);
    return decodeWithQt(data, path);
}

void savePictureBmp(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw Error(fileErrorMessage(errno != 0 ? errno : EIO));
    QImageWriter writer(&file, "bmp");
    // commit() runs only after a successful write. Without it QSaveFile drops its temporary file
    // and the old picture remains. EIO stands in when the failure left errno at 0.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888)) || !file.commit())
        throw Error(fileErrorMessage(errno != 0 ? errno : EIO));
}

} // namespace velisto
