// Fuzzes the picture loader (BMP of any kind, the direct 24-bit BMP reader,
// JPEG through libjpeg with its EXIF orientation, and what else Qt reads):
// any content either gives an RGB888 picture no side of which exceeds the
// limit, or throws Error. The same for the picture read reduced for a
// thumbnail, which is no larger than the picture, nor than twice what it
// shows in.
#include "base/error.h"
#include "fuzz_input_file.h"
#include "pictures/picture_io.h"
#include "pictures/reduced_picture.h"

#include <QImageReader>

using namespace velisto;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // What the program allows; keeps the fuzzer's memory limit the judge of
    // allocations, not Qt's smaller default.
    raiseImageAllocationLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchFolder().filePath(QStringLiteral("Foto.jpg"));
    fuzz::writeInput(path, data, size);
    try {
        const QImage picture = loadPicture(path);
        if (picture.isNull() || picture.format() != QImage::Format_RGB888 || picture.width() > kMaxPictureSide
            || picture.height() > kMaxPictureSide)
            __builtin_trap();
    } catch (const Error &) {
    }
    try {
        const ReducedPicture reduced = readReducedPicture(path, QSize(256, 256));
        if (reduced.picture.isNull() || reduced.picture.format() != QImage::Format_RGB888
            || reduced.picture.width() > std::min(512, reduced.fullSize.width())
            || reduced.picture.height() > std::min(512, reduced.fullSize.height()))
            __builtin_trap();
    } catch (const Error &) {
    }
    return 0;
}
