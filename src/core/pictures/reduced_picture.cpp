#include "pictures/reduced_picture.h"

#include "base/error.h"
#include "files/file_reading.h"
#include "pictures/bmp_layout.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_io.h"
#include "pictures/row_reducer.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace velisto {
namespace {

// What reading takes besides the decoded picture: rows, pieces of the file,
// the reduced picture and its sums.
constexpr qint64 kWorkingBytes = qint64(16) << 20;

QString tooLargeForThumbnail(const QString &path, QSize size)
{
    return QStringLiteral("Das Bild %1 ist mit %2 x %3 Pixeln zu groß, um daraus eine Vorschau zu machen.")
        .arg(path)
        .arg(size.width())
        .arg(size.height());
}

// An uncompressed 24- or 32-bit BMP (the kinds cameras and this program
// write), read a slice of rows at a time, each row reduced as it is read.
// Nothing for every other kind of BMP.
std::optional<ReducedPicture> readBmpReduced(QFile &file, const QString &path, QSize shownIn)
{
    const std::optional<PlainBmpLayout> layout = plainBmpLayout(file, path);
    if (!layout)
        return std::nullopt;
    const auto [width, height, bottomUp, bytesPerPixel, pixelOffset, rowBytes] = *layout;
    const qint64 pixelBytes = qint64(width) * bytesPerPixel;
    // The last row may lack its padding: some writers leave it off.
    if (file.size() < qint64(pixelOffset) + rowBytes * (height - 1) + pixelBytes || !file.seek(pixelOffset))
        throw Error(cannotOpenMessage(path));

    RowReducer reducer(QSize(width, height), shownIn);
    const int rowsPerSlice = int(std::clamp<qint64>((qint64(1) << 20) / rowBytes, 1, height));
    std::vector<uchar> slice(std::size_t(rowBytes * rowsPerSlice));
    std::vector<uchar> rgb(std::size_t(width) * 3);
    for (int done = 0; done < height;) {
        const int rows = std::min(rowsPerSlice, height - done);
        const qint64 wanted = std::min(rowBytes * rows, file.size() - file.pos());
        if (file.read(reinterpret_cast<char *>(slice.data()), wanted) != wanted)
            throw Error(cannotOpenMessage(path));
        for (int r = 0; r < rows; ++r) {
            const uchar *bgr = slice.data() + r * rowBytes;
            for (int x = 0; x < width; ++x, bgr += bytesPerPixel) {
                rgb[3 * x] = bgr[2];
                rgb[3 * x + 1] = bgr[1];
                rgb[3 * x + 2] = bgr[0];
            }
            reducer.addRow(rgb.data());
        }
        done += rows;
    }
    // A bottom-up file gives the last row first.
    QImage reduced = reducer.take();
    return ReducedPicture{bottomUp ? reduced.mirrored(false, true) : reduced, QSize(width, height)};
}

// The bytes one pixel takes in the format Qt decodes into; the most any
// format takes when the reader does not tell.
qint64 bytesPerPixel(QImage::Format format)
{
    if (format == QImage::Format_Invalid)
        return 16;
    return std::max(1, QImage::toPixelFormat(format).bitsPerPixel() / 8);
}

// Any other picture Qt reads, decoded whole when that fits into the budget,
// then reduced a slice of rows at a time.
ReducedPicture readWithQtReduced(QFile &file, const QString &path, QSize shownIn)
{
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (!size.isValid())
        throw Error(cannotOpenMessage(path)); // no reader, or one that does not tell the size: cannot be bounded
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        throw Error(pictureTooLargeMessage(path, size));
    if (qint64(size.width()) * size.height() * bytesPerPixel(reader.imageFormat())
        > kThumbnailMemoryBudget - kWorkingBytes)
        throw Error(tooLargeForThumbnail(path, size));
    const QImage picture = reader.read();
    // The size a reader announces may differ from what it reads.
    if (picture.isNull() || picture.size() != size)
        throw Error(cannotOpenMessage(path));

    RowReducer reducer(size, shownIn);
    const int rowsPerSlice = std::max(1, int((qint64(1) << 20) / std::max<qint64>(picture.bytesPerLine(), 1)));
    for (int y = 0; y < size.height(); y += rowsPerSlice) {
        const int rows = std::min(rowsPerSlice, size.height() - y);
        // The slice's rows as they lie in the picture, turned into RGB888.
        QImage slice(picture.constScanLine(y), size.width(), rows, picture.bytesPerLine(), picture.format());
        slice.setColorTable(picture.colorTable());
        const QImage rgb = slice.convertToFormat(QImage::Format_RGB888);
        for (int r = 0; r < rows; ++r)
            reducer.addRow(rgb.constScanLine(r));
    }
    return {reducer.take(), size};
}

} // namespace

ReducedPicture readReducedPicture(const QString &path, QSize shownIn)
{
    const std::unique_ptr<QFile> opened = openRegularFile(path, kMaxPictureFileBytes);
    QFile &file = *opened;
    const QByteArray start = file.peek(2);
    if (start == "\xFF\xD8") {
        const JpegPreview jpeg = decodeJpegReduced(file, path, shownIn, kThumbnailMemoryBudget - kWorkingBytes);
        return {jpeg.picture, jpeg.fullSize};
    }
    if (start == "BM") {
        if (std::optional<ReducedPicture> bmp = readBmpReduced(file, path, shownIn))
            return *bmp;
    }
    return readWithQtReduced(file, path, shownIn);
}

} // namespace velisto
