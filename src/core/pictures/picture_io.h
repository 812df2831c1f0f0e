#pragma once
// Loading and saving pictures. In memory every picture is 24-bit RGB
// (QImage::Format_RGB888), whatever the file held.
#include "files/save_file.h"

#include <QImage>
#include <QString>
#include <memory>

class QFile;

namespace velisto {

// Aura points are 16-bit, so no side may exceed this.
constexpr int kMaxPictureSide = 65535;

// The most memory one decoded picture may take (Qt's readers are held to it
// as well) and the largest picture file that is read at all: an
// uncompressed 24-bit bitmap of 700 million pixels stays below it.
constexpr qint64 kPictureMemoryBudget = qint64(4096) << 20;
constexpr qint64 kMaxPictureFileBytes = qint64(2048) << 20;

// Loads a BMP (any kind Qt reads) or a JPEG (through libjpeg), chosen by the
// file's content. Throws Error with a German message when the file cannot
// be read, is no regular file or is larger than kMaxPictureFileBytes, or a
// side exceeds kMaxPictureSide.
QImage loadPicture(const QString &path);

// A picture file as read, under the checks of loadPicture: a JPEG still to
// be decoded, its file open for decodeJpeg, or else the decoded picture.
// No file is held whole in memory: BMP rows go straight into the picture,
// other kinds are read by Qt's readers from the file.
struct PictureFile {
    std::shared_ptr<QFile> jpeg;
    QImage picture;
};
PictureFile readPictureFile(const QString &path);

// Writes the picture as a 24-bit BMP file's content.
ContentWriter bmpContent(const QImage &picture);

// Saves the picture as a 24-bit BMP. The old file stays whole on failure.
void savePictureBmp(const QImage &picture, const QString &path);

// "Das Bild ... ist mit W x H Pixeln zu groß; ..." for a side above kMaxPictureSide.
QString pictureTooLargeMessage(const QString &path, QSize size);

// "Für das Bild ... reicht der Arbeitsspeicher nicht."
QString notEnoughMemoryMessage(const QString &path);

// Lets Qt allocate pictures as large as camera photographs get.
void raiseImageAllocationLimit();

} // namespace velisto
