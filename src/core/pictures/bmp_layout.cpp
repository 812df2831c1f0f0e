/*
 * Works out from a BMP header where the rows lie and how long each is. The kind of file is settled
 * before the side limit, so only an otherwise acceptable header can lead to the Error about size.
 */
#include "pictures/bmp_layout.h"

#include "base/error.h"
#include "pictures/picture_io.h"

#include <QFile>
#include <QSize>
#include <climits>

namespace velisto {

quint32 littleEndian32(const uchar *bytes)
{
    // Each byte is widened before its shift; as a plain int, a top byte of 128 or more would reach
    // the sign bit.
    return quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
}

quint32 littleEndian16(const uchar *bytes) { return quint32(bytes[0]) | quint32(bytes[1]) << 8; }

std::optional<PlainBmpLayout> plainBmpLayout(QFile &file, const QString &path)
{
    uchar header[54];
    if (file.peek(reinterpret_cast<char *>(header), sizeof header) != qint64(sizeof header))
        return std::nullopt;
    const quint32 pixelOffset = littleEndian32(header + 10);
    const quint32 infoSize = littleEndian32(header + 14);
    const qint32 width = qint32(littleEndian32(header + 18));
    const qint32 signedHeight = qint32(littleEndian32(header + 22));
    const quint32 planes = littleEndian16(header + 26);
    const quint32 bitsPerPixel = littleEndian16(header + 28);
    const quint32 compression = littleEndian32(header + 30);
    // INT_MIN is refused because negating it below would overflow.
    if (header[0] != 'B' || header[1] != 'M' || infoSize < 40 || planes != 1
        || (bitsPerPixel != 24 && bitsPerPixel != 32) || compression != 0 || width <= 0 || signedHeight == 0
        || signedHeight == INT_MIN || pixelOffset < 14 + infoSize)
        return std::nullopt;
    PlainBmpLayout layout;
    layout.width = width;
    layout.bottomUp = signedHeight > 0;
    // A negative height marks rows stored top first: -600 gives height 600 with bottomUp false.
    layout.height = layout.bottomUp ? signedHeight : -signedHeight;
    if (layout.width > kMaxPictureSide || layout.height > kMaxPictureSide)
        throw Error(pictureTooLargeMessage(path, QSize(layout.width, layout.height)));
    layout.bytesPerPixel = int(bitsPerPixel / 8);
    layout.pixelOffset = pixelOffset;
    // Rounds up to a multiple of 4: five pixels of 3 bytes need 15 bytes and are stored in 16.
    layout.rowBytes = (qint64(width) * layout.bytesPerPixel + 3) / 4 * 4;
    return layout;
}

} // namespace velisto
