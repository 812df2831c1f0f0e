#include "pictures/picture_io.h"

#include "base/error.h"
#include "files/file_reading.h"
#include "files/save_file.h"
#include "pictures/bmp_layout.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_allocation.h"
#include "pictures/picture_kind.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velisto {
namespace {

QImage decodeWithQt(QFile &file, const QString &path)
{
    const QByteArray firstBytes = file.peek(2); // for the message when no reader knows the file
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        throw Error(pictureTooLargeMessage(path, size));
    QImage picture = reader.read();
    if (picture.isNull())
        throw Error(undecodablePictureMessage(path, firstBytes));
    // The size a reader announces may differ from what it reads (a BMP with a
    // negative height announces no size at all): check the picture itself.
    if (picture.width() > kMaxPictureSide || picture.height() > kMaxPictureSide)
        throw Error(pictureTooLargeMessage(path, picture.size()));
    // In place where Qt can (from 32 bits a pixel), so that the picture is
    // not held twice.
    picture.convertTo(QImage::Format_RGB888);
    return picture;
}

// Turns a row of RGB pixels into BGR, or back: the byte order of BMP rows.
// Four pixels at a time, their twelve bytes as three 32-bit words moved
// with shifts, which is several times faster than byte by byte. `from`
// may be `to`.
void swapRedAndBlue(const uchar *from, uchar *to, int width)
{
    int x = 0;
    for (; x + 4 <= width; x += 4, from += 12, to += 12) {
        // r0 g0 b0 r1 | g1 b1 r2 g2 | b2 r3 g3 b3, each word's first byte lowest.
        const quint32 a = qFromLittleEndian<quint32>(from);
        const quint32 b = qFromLittleEndian<quint32>(from + 4);
        const quint32 c = qFromLittleEndian<quint32>(from + 8);
        // b0 g0 r0 b1 | g1 r1 b2 g2 | r2 b3 g3 r3
        qToLittleEndian<quint32>((a >> 16 & 0xFF) | (a & 0xFF00) | (a & 0xFF) << 16 | (b >> 8 & 0xFF) << 24, to);
        qToLittleEndian<quint32>((b & 0xFF) | (a >> 24) << 8 | (c & 0xFF) << 16 | (b & 0xFF000000), to + 4);
        qToLittleEndian<quint32>((b >> 16 & 0xFF) | (c >> 24) << 8 | (c & 0xFF0000) | (c >> 8 & 0xFF) << 24, to + 8);
    }
    for (; x < width; ++x, from += 3, to += 3) {
        const uchar red = from[0];
        to[1] = from[1];
        to[0] = from[2];
        to[2] = red;
    }
}

// Refuses a BMP by its header alone, before any picture is allocated: a side
// above kMaxPictureSide, or a file too short for the uncompressed pixel rows
// its header claims (a few bytes must not make us allocate gigabytes).
// Compressed BMPs may legally be far smaller than their pixels, and other
// files are left to the readers.
void checkBmpHeader(QFile &file, const QString &path)
{
    uchar header[34] = {};
    const qint64 got = file.peek(reinterpret_cast<char *>(header), sizeof header);
    if (got < 26 || header[0] != 'B' || header[1] != 'M')
        return;
    const quint32 pixelOffset = littleEndian32(header + 10);
    const quint32 infoSize = littleEndian32(header + 14);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bitsPerPixel = 0;
    quint32 compression = 0;
    if (infoSize == 12) { // the old OS/2 header: 16-bit sides
        width = littleEndian16(header + 18);
        height = littleEndian16(header + 20);
        bitsPerPixel = littleEndian16(header + 24);
    } else if (infoSize >= 40 && got == qint64(sizeof header)) {
        width = qint32(littleEndian32(header + 18));
        height = qint32(littleEndian32(header + 22));
        bitsPerPixel = littleEndian16(header + 28);
        compression = littleEndian32(header + 30);
    } else {
        return;
    }
    width = std::abs(width);
    height = std::abs(height); // negative: stored top down
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        throw Error(pictureTooLargeMessage(path, QSize(int(width), int(height))));
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6; // plain or bit fields
    const bool knownDepth = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16
                            || bitsPerPixel == 24 || bitsPerPixel == 32;
    if (!uncompressed || !knownDepth || width == 0 || height == 0)
        return;
    // The last row may lack its padding: some writers leave it off.
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const qint64 needed = qint64(pixelOffset) + rowBytes * (height - 1) + (width * bitsPerPixel + 7) / 8;
    if (file.size() < needed)
        throw Error(QStringLiteral("Die BMP-Datei %1 ist unvollständig: ihr Kopf verspricht %2 x %3 Pixel, "
                                   "die Datei ist aber zu kurz dafür.")
                        .arg(path)
                        .arg(width)
                        .arg(height));
}

// The common camera case, an uncompressed 24-bit BMP, read straight into the
// picture's rows: its rows are laid out as the picture's (BGR, padded to
// whole 32-bit words), so the file goes in with one read and is then turned
// upright and to RGB in place, in one pass. Returns a null picture for
// every other kind of BMP, which Qt's reader then takes.
QImage readTwentyFourBitBmp(QFile &file, const QString &path)
{
    const std::optional<PlainBmpLayout> layout = plainBmpLayout(file, path);
    if (!layout || layout->bytesPerPixel != 3)
        return QImage();
    const auto [width, height, bottomUp, bytesPerPixel, pixelOffset, fileRowBytes] = *layout;
    if (file.size() < qint64(pixelOffset) + fileRowBytes * height)
        return QImage();
    QImage picture = newRgb888Picture(width, height);
    if (picture.isNull() || picture.bytesPerLine() != fileRowBytes)
        return QImage();
    uchar *pixels = picture.bits();
    if (!file.seek(pixelOffset)
        || file.read(reinterpret_cast<char *>(pixels), fileRowBytes * height) != fileRowBytes * height)
        throw Error(cannotOpenMessage(path));
    if (!bottomUp) {
        for (int y = 0; y < height; ++y)
            swapRedAndBlue(pixels + y * fileRowBytes, pixels + y * fileRowBytes, width);
        return picture;
    }
    // Rows from the top and from the bottom change places, turned to RGB on the way.
    std::vector<uchar> spare(static_cast<std::size_t>(fileRowBytes));
    int top = 0;
    for (int bottom = height - 1; top < bottom; ++top, --bottom) {
        uchar *upper = pixels + top * fileRowBytes;
        uchar *lower = pixels + bottom * fileRowBytes;
        std::memcpy(spare.data(), upper, spare.size());
        swapRedAndBlue(lower, upper, width);
        swapRedAndBlue(spare.data(), lower, width);
    }
    if (top == height - 1 - top) // the middle row of an odd height stays where it is
        swapRedAndBlue(pixels + top * fileRowBytes, pixels + top * fileRowBytes, width);
    return picture;
}

// A 24-bit BMP file of the picture: the 54-byte header, then the rows bottom
// up as BGR, each padded to whole 32-bit words. Written in slices of rows so
// no second copy of a large picture is needed.
bool writeTwentyFourBitBmp(QIODevice &device, const QImage &picture)
{
    if (picture.isNull())
        return false;
    const int width = picture.width();
    const int height = picture.height();
    const quint32 rowBytes = quint32((qint64(width) * 3 + 3) / 4 * 4);
    const quint32 pixelBytes = rowBytes * quint32(height);
    uchar header[54] = {};
    auto put16 = [&header](int at, quint32 value) {
        header[at] = uchar(value);
        header[at + 1] = uchar(value >> 8);
    };
    auto put32 = [&header](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = uchar(value >> (8 * i));
    };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54 + pixelBytes);
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, pixelBytes);
    put32(38, quint32(std::max(0, picture.dotsPerMeterX())));
    put32(42, quint32(std::max(0, picture.dotsPerMeterY())));
    if (device.write(reinterpret_cast<const char *>(header), sizeof header) != qint64(sizeof header))
        return false;
    const int rowsPerSlice = std::max(1, int((1 << 20) / std::max<quint32>(rowBytes, 1)));
    std::vector<char> slice(static_cast<std::size_t>(rowBytes) * std::min(rowsPerSlice, std::max(height, 1)), 0);
    for (int y = height - 1; y >= 0;) {
        int filled = 0;
        for (; filled < rowsPerSlice && y >= 0; ++filled, --y)
            swapRedAndBlue(picture.constScanLine(y),
                           reinterpret_cast<uchar *>(slice.data()) + std::size_t(filled) * rowBytes, width);
        const qint64 bytes = qint64(filled) * rowBytes;
        if (device.write(slice.data(), bytes) != bytes)
            return false;
    }
    return true;
}

} // namespace

QString pictureTooLargeMessage(const QString &path, QSize size)
{
    return QStringLiteral("Das Bild %1 ist mit %2 x %3 Pixeln zu groß; jede Seite darf höchstens %4 Pixel haben.")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPictureSide);
}

QString notEnoughMemoryMessage(const QString &path)
{
    return QStringLiteral("Für das Bild %1 reicht der Arbeitsspeicher nicht.").arg(path);
}

void raiseImageAllocationLimit()
{
    QImageReader::setAllocationLimit(int(kPictureMemoryBudget >> 20)); // megabytes
}

PictureFile readPictureFile(const QString &path)
{
    std::shared_ptr<QFile> opened = openRegularFile(path, kMaxPictureFileBytes);
    QFile &file = *opened;
    checkBmpHeader(file, path);
    QImage bmp = readTwentyFourBitBmp(file, path);
    if (!bmp.isNull())
        return {nullptr, bmp};
    if (file.peek(2) == "\xFF\xD8")
        return {opened, QImage()};
    return {nullptr, decodeWithQt(file, path)};
}

QImage loadPicture(const QString &path)
{
    PictureFile file = readPictureFile(path);
    return file.jpeg ? decodeJpeg(*file.jpeg, path) : file.picture;
}

ContentWriter bmpContent(const QImage &picture)
{
    const QImage rgb = picture.format() == QImage::Format_RGB888 ? picture
                                                                 : picture.convertToFormat(QImage::Format_RGB888);
    return [rgb](QIODevice &file) { return writeTwentyFourBitBmp(file, rgb); };
}

void savePictureBmp(const QImage &picture, const QString &path) { saveThroughTemporary(path, bmpContent(picture)); }

} // namespace velisto
