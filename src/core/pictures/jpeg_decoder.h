#pragma once
// JPEG decoding through libjpeg's IJG interface: baseline and progressive,
// grey, colour and CMYK, turned upright by the EXIF orientation.
#include <QImage>
#include <QString>
#include <atomic>

class QFile;

namespace velisto {

// Decodes the JPEG file, open for reading, to RGB888. The file is read a
// slice at a time from its start, never whole, and without moving its
// position, so several decodes may read one file at once. `path` only
// names the file in messages. Throws Error with a German message for
// corrupt, truncated or unsupported data, for sides above 65535 and when
// the file cannot be read. Once `cancelled` is set (from any thread), it
// stops within a row and gives a null picture.
QImage decodeJpeg(const QFile &file, const QString &path, const std::atomic_bool *cancelled = nullptr);

// A reduced copy, upright, for showing the whole picture in proportion in
// `shownIn` at once: each side is divided by the largest of 8, 4 or 2 that
// keeps the copy at least as large as it shows there (or by 1). libjpeg
// skips most of the work for such a copy. Checks and messages as decodeJpeg.
struct JpegPreview {
    QImage picture;
    QSize fullSize; // the upright size of the whole picture
};
JpegPreview decodeJpegPreview(const QFile &file, const QString &path, QSize shownIn);

// A reduced copy, upright, of no less than the size the whole picture shows
// at in `shownIn`, that never holds the file or the whole picture: the file
// is read in pieces, libjpeg decodes it reduced (by 8, 4 or 2) and its rows
// are reduced further as they come (RowReducer). libjpeg may take at most
// `memoryLimit` bytes: a progressive JPEG keeps all its coefficients, which
// can be far more, and is then refused. Checks and messages as decodeJpeg,
// except that it takes pictures of any number of pixels.
JpegPreview decodeJpegReduced(const QFile &file, const QString &path, QSize shownIn, qint64 memoryLimit);

} // namespace velisto
