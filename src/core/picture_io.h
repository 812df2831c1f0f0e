#pragma once
// Loading and saving pictures. In memory every picture is 24-bit RGB
// (QImage::Format_RGB888), whatever the file held.
#include <QImage>
#include <QString>

namespace velisto {

// Aura points are 16-bit, so no side may exceed this.
constexpr int kMaxPictureSide = 65535;

// Loads a BMP (any kind Qt reads) or a JPEG (through libjpeg), chosen by the
// file's content. Throws Error with a German message when the file cannot
// be read or a side exceeds kMaxPictureSide.
QImage loadPicture(const QString &path);

// Saves the picture as a 24-bit BMP. The old file stays whole on failure.
void savePictureBmp(const QImage &picture, const QString &path);

// "Das Bild ... ist mit W x H Pixeln zu groß; ..." for a side above kMaxPictureSide.
QString pictureTooLargeMessage(const QString &path, QSize size);

// Lets Qt allocate pictures as large as camera photographs get.
void raiseImageAllocationLimit();

} // namespace velisto
