#pragma once
// JPEG decoding through libjpeg's IJG interface: baseline and progressive,
// grey, colour and CMYK, turned upright by the EXIF orientation.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace velisto {

// Decodes JPEG data to RGB888. `path` only names the file in messages.
// Throws Error with a German message for corrupt, truncated or unsupported
// data and for sides above 65535.
QImage decodeJpeg(const QByteArray &data, const QString &path);

} // namespace velisto
