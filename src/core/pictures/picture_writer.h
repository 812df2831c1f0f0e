#pragma once
// Saving a picture in the format its file name asks for: a 24-bit BMP as the
// program saves it, or PNG or JPEG through Qt's image writers.
#include "files/save_file.h"

#include <QImage>
#include <QString>
#include <optional>

namespace velisto {

enum class PictureFormat { Bmp, Png, Jpeg };

constexpr int kDefaultJpegQuality = 90;

// The format the file name's extension names (.bmp, .png, .jpg or .jpeg, in
// any case), or nothing for any other extension.
std::optional<PictureFormat> pictureFormatFor(const QString &path);

// The usual extension of the format, without the dot: "bmp", "png", "jpg".
QString pictureExtension(PictureFormat format);

// Writes the picture in the format as a file's content.
ContentWriter pictureContent(const QImage &picture, PictureFormat format, int jpegQuality = kDefaultJpegQuality);

} // namespace velisto
