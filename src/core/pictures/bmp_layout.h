#pragma once
// The layout of an uncompressed BMP of 24 or 32 bits a pixel, the kinds
// cameras and this program write, as its header tells it: the program
// reads those rows straight from the file; every other BMP is left to Qt.
#include <QtGlobal>
#include <optional>

class QFile;
class QString;

namespace velisto {

struct PlainBmpLayout {
    int width = 0;
    int height = 0;
    bool bottomUp = true; // the last row first, as most BMPs store them
    int bytesPerPixel = 3;
    quint32 pixelOffset = 0;
    qint64 rowBytes = 0; // a stored row, padded to whole 32-bit words
};

// The layout from the file's first 54 bytes, peeked (the file's position
// stays), or nothing for any other kind of BMP or file. Throws Error for
// sides above the largest the program takes.
std::optional<PlainBmpLayout> plainBmpLayout(QFile &file, const QString &path);

// Reads a little-endian number from a file header.
quint32 littleEndian32(const uchar *bytes);
quint32 littleEndian16(const uchar *bytes);

} // namespace velisto
