#include "pictures/jpeg_decoder.h"

#include "base/error.h"
#include "files/file_errors.h"
#include "pictures/picture_allocation.h"
#include "pictures/picture_io.h"
#include "pictures/row_reducer.h"

#include <QFile>
#include <QTransform>
#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

namespace velisto {
namespace {

// libjpeg reports errors through this manager: it jumps back to the decoder
// with the message code, so a bad file becomes an exception, not an exit.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jumpBack;
    int failedCode = 0;
    bool cancelled = false; // jumped back because the picture is no longer wanted
};

void onError(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    manager->failedCode = manager->base.msg_code;
    std::longjmp(manager->jumpBack, 1);
}

void onMessage(j_common_ptr info, int level)
{
    // A file that ends early, or picture data cut short by the next marker,
    // only gets a warning from libjpeg (it pads the rest with grey, however
    // large the header says the picture is); treat it as the error it is for
    // a photograph.
    if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER))
        onError(info);
}

// Ends the decoding once the caller no longer wants the picture: libjpeg
// calls it for every row it gives and every row of coded data it takes in
// beforehand (a progressive file's), and it jumps back as onError does.
struct CancelWatch {
    jpeg_progress_mgr base;
    const std::atomic_bool *cancelled;
    ErrorManager *errors;
};

void onProgress(j_common_ptr info)
{
    auto *watch = reinterpret_cast<CancelWatch *>(info->progress);
    if (watch->cancelled->load(std::memory_order_relaxed)) {
        watch->errors->cancelled = true;
        std::longjmp(watch->errors->jumpBack, 1);
    }
}

// Feeds libjpeg from an open file a slice at a time, so that the file is
// never held whole beside the picture. Each slice is read at the source's
// own offset (pread), so several decoders may read one file at once.
struct FileSource {
    jpeg_source_mgr base;
    int descriptor;
    off_t offset = 0;
    int failure = 0; // the error number of a failed read
    JOCTET slice[64 * 1024];
};

void startReading(j_decompress_ptr) {}

boolean readSlice(j_decompress_ptr info)
{
    auto *source = reinterpret_cast<FileSource *>(info->src);
    ssize_t got;
    do
        got = ::pread(source->descriptor, source->slice, sizeof source->slice, source->offset);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        source->failure = errno;
        ERREXIT(info, JERR_FILE_READ);
    }
    if (got == 0) {
        // The file ends here: as libjpeg's own sources, warn (which ends
        // the decoding, see onMessage) and hand on an end marker.
        WARNMS(info, JWRN_JPEG_EOF);
        source->slice[0] = 0xFF;
        source->slice[1] = JPEG_EOI;
        got = 2;
    } else {
        source->offset += got;
    }
    source->base.next_input_byte = source->slice;
    source->base.bytes_in_buffer = static_cast<size_t>(got);
    return TRUE;
}

void skipBytes(j_decompress_ptr info, long count)
{
    auto *source = reinterpret_cast<FileSource *>(info->src);
    if (count <= 0)
        return;
    if (static_cast<unsigned long>(count) <= source->base.bytes_in_buffer) {
        source->base.next_input_byte += count;
        source->base.bytes_in_buffer -= static_cast<size_t>(count);
        return;
    }
    // Past the slice: the next read starts beyond the skipped bytes.
    source->offset += count - static_cast<long>(source->base.bytes_in_buffer);
    source->base.bytes_in_buffer = 0;
}

void stopReading(j_decompress_ptr) {}

void useFileSource(j_decompress_ptr info, FileSource &source, int descriptor)
{
    source.base.init_source = startReading;
    source.base.fill_input_buffer = readSlice;
    source.base.skip_input_data = skipBytes;
    source.base.resync_to_restart = jpeg_resync_to_restart;
    source.base.term_source = stopReading;
    source.base.bytes_in_buffer = 0;
    source.base.next_input_byte = nullptr;
    source.descriptor = descriptor;
    info->src = &source.base;
}

QString messageFor(int code, const QString &path)
{
    switch (code) {
    case JERR_BAD_PRECISION:
        return QStringLiteral("Das JPEG-Bild %1 hat mehr als 8 Bit je Farbwert und kann nicht gelesen werden.")
            .arg(path);
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JERR_INPUT_EOF:
    case JERR_INPUT_EMPTY:
        return QStringLiteral("Das JPEG-Bild %1 ist unvollständig und kann nicht gelesen werden.").arg(path);
    default:
        return QStringLiteral("Das JPEG-Bild %1 ist beschädigt oder hat ein nicht unterstütztes Format.").arg(path);
    }
}

// The EXIF orientation (1..8) of an APP1 marker, or 1 when it has none.
int exifOrientation(const jpeg_saved_marker_ptr markers)
{
    for (jpeg_saved_marker_ptr marker = markers; marker; marker = marker->next) {
        const JOCTET *data = marker->data;
        const unsigned length = marker->data_length;
        if (marker->marker != JPEG_APP0 + 1 || length < 14 || std::memcmp(data, "Exif\0\0", 6) != 0)
            continue;
        const JOCTET *tiff = data + 6;
        const unsigned size = length - 6;
        const bool little = tiff[0] == 'I';
        auto read16 = [&](unsigned at) -> unsigned {
            return little ? tiff[at] | tiff[at + 1] << 8 : tiff[at] << 8 | tiff[at + 1];
        };
        auto read32 = [&](unsigned at) -> unsigned {
            return little ? read16(at) | read16(at + 2) << 16 : read16(at) << 16 | read16(at + 2);
        };
        // Offsets come from the file: compare them in 64 bits, so that an
        // offset near 4 GB cannot wrap around and pass the bounds test.
        const std::uint64_t directory = read32(4);
        if (directory + 2 > size)
            return 1;
        const unsigned entries = read16(static_cast<unsigned>(directory));
        for (unsigned i = 0; i < entries; ++i) {
            const std::uint64_t entry = directory + 2 + std::uint64_t{i} * 12;
            if (entry + 12 > size)
                break;
            const auto at = static_cast<unsigned>(entry);
            if (read16(at) == 0x0112) {
                const unsigned value = read16(at + 8);
                return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
            }
        }
    }
    return 1;
}

// Mirroring and turning by 180 degrees happen in place; only a quarter
// turn needs a second picture.
QImage applyOrientation(QImage picture, int orientation)
{
    switch (orientation) {
    case 2: return std::move(picture).mirrored(true, false);
    case 3: return std::move(picture).mirrored(true, true);
    case 4: return std::move(picture).mirrored(false, true);
    case 5: return picture.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6: return picture.transformed(QTransform().rotate(90));
    case 7: return picture.transformed(QTransform().rotate(270)).mirrored(true, false);
    case 8: return picture.transformed(QTransform().rotate(270));
    default: return picture;
    }
}

// CMYK as JPEG stores it (Adobe files hold it inverted) to RGB.
void cmykRowToRgb(const JOCTET *cmyk, uchar *rgb, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const int c = inverted ? cmyk[0] : 255 - cmyk[0];
        const int m = inverted ? cmyk[1] : 255 - cmyk[1];
        const int y = inverted ? cmyk[2] : 255 - cmyk[2];
        const int k = inverted ? cmyk[3] : 255 - cmyk[3];
        rgb[0] = static_cast<uchar>((c * k + 127) / 255);
        rgb[1] = static_cast<uchar>((m * k + 127) / 255);
        rgb[2] = static_cast<uchar>((y * k + 127) / 255);
    }
}

// Whether a picture of `pixels` pixels fits the memory budget (3 bytes a
// pixel) and can come from `fileBytes` bytes of Huffman-coded data, which
// spends at least one bit on every 8 x 8 block of the first component.
// Arithmetic coding can spend less, so only the budget holds it.
bool claimFitsFileAndMemory(quint64 pixels, quint64 fileBytes, bool arithmeticCoded)
{
    if (pixels * 3 > quint64(kPictureMemoryBudget))
        return false;
    return arithmeticCoded || pixels <= fileBytes * 8 * 64;
}

bool swapsSides(int orientation) { return orientation >= 5; }

// The largest divisor libjpeg scales by that keeps the reduced picture at
// least as large as the whole picture shows, in proportion, in `shownIn`;
// 1 for a picture taken whole.
unsigned reductionFor(QSize full, QSize shownIn)
{
    if (shownIn.isEmpty())
        return 1;
    const QSize shown = full.scaled(shownIn, Qt::KeepAspectRatio);
    for (unsigned divisor : {8u, 4u, 2u}) {
        const auto reduced = [divisor](int side) { return (side + int(divisor) - 1) / int(divisor); };
        if (reduced(full.width()) >= shown.width() && reduced(full.height()) >= shown.height())
            return divisor;
    }
    return 1;
}

// What a thumbnail asks of the decoder beyond a reduced copy: its rows
// reduced further as they come, libjpeg's memory limited, and any number
// of pixels taken (no picture of that size is ever made).
struct RowReduction {
    qint64 memoryLimit;
};

// Decodes the JPEG upright; a non-empty `shownIn` asks for a reduced copy
// for showing the picture in that size, `rowReduction` for a thumbnail;
// `cancelled` ends it early with a null picture.
JpegPreview decode(const QFile &file, const QString &path, QSize shownIn,
                   const std::optional<RowReduction> &rowReduction = std::nullopt,
                   const std::atomic_bool *cancelled = nullptr)
{
    jpeg_decompress_struct info{};
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    // Everything that must survive the jump back lives outside this frame's
    // registers: the picture is only assigned after the jump point.
    QImage picture;
    std::optional<RowReducer> reducer;
    std::vector<JOCTET> decodedRow;
    std::vector<uchar> rgbRow;
    const auto source = std::make_unique<FileSource>();
    const qint64 fileBytes = file.size();
    CancelWatch watch{{onProgress, 0, 0, 0, 0}, cancelled, &errors};

    if (setjmp(errors.jumpBack)) {
        jpeg_destroy_decompress(&info);
        if (errors.cancelled)
            return {};
        if (source->failure != 0)
            throw Error(fileErrorMessage(path, source->failure));
        throw Error(messageFor(errors.failedCode, path));
    }
    jpeg_create_decompress(&info);
    if (cancelled)
        info.progress = &watch.base;
    if (rowReduction)
        info.mem->max_memory_to_use = long(rowReduction->memoryLimit);
    useFileSource(&info, *source, file.handle());
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);

    // libjpeg reserves memory for the whole picture as the header claims it:
    // check that claim first, against the sides the program takes, against
    // the memory one picture may take and against what the file can hold.
    const quint64 claimedWidth = info.image_width;
    const quint64 claimedHeight = info.image_height;
    if (claimedWidth > quint64(kMaxPictureSide) || claimedHeight > quint64(kMaxPictureSide)) {
        jpeg_destroy_decompress(&info);
        throw Error(pictureTooLargeMessage(path, QSize(int(claimedWidth), int(claimedHeight))));
    }
    if (!rowReduction && !claimFitsFileAndMemory(claimedWidth * claimedHeight, quint64(fileBytes), info.arith_code)) {
        jpeg_destroy_decompress(&info);
        throw Error(QStringLiteral("Das JPEG-Bild %1 gibt %2 x %3 Pixel an; so viele Bildpunkte kann die Datei "
                                   "mit %4 Bytes nicht enthalten, oder sie brauchen mehr als die %5 MB "
                                   "Arbeitsspeicher, die ein Bild belegen darf.")
                        .arg(path)
                        .arg(claimedWidth)
                        .arg(claimedHeight)
                        .arg(fileBytes)
                        .arg(kPictureMemoryBudget >> 20));
    }

    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    const int orientation = exifOrientation(info.marker_list);
    const QSize fullSize = swapsSides(orientation) ? QSize(int(claimedHeight), int(claimedWidth))
                                                   : QSize(int(claimedWidth), int(claimedHeight));
    const unsigned reduction = reductionFor(fullSize, shownIn);
    if (reduction > 1) {
        info.scale_num = 1;
        info.scale_denom = reduction;
        // Only shown at once: the quicker inverse transform and upsampling
        // suffice (a thumbnail is reduced further and keeps the finer ones).
        if (!rowReduction) {
            info.dct_method = JDCT_IFAST;
            info.do_fancy_upsampling = FALSE;
        }
    }
    jpeg_start_decompress(&info);

    // No larger than the sides checked above: scaling only reduces.
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    if (rowReduction) {
        reducer.emplace(QSize(width, height), swapsSides(orientation) ? shownIn.transposed() : shownIn);
        rgbRow.resize(static_cast<size_t>(width) * 3);
    } else {
        picture = newRgb888Picture(width, height);
        if (picture.isNull()) {
            jpeg_destroy_decompress(&info);
            throw Error(notEnoughMemoryMessage(path));
        }
    }
    if (cmyk)
        decodedRow.resize(static_cast<size_t>(width) * 4);
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        // RGB rows go straight to their place; CMYK rows are turned into it.
        uchar *rgb = reducer ? rgbRow.data() : picture.scanLine(static_cast<int>(info.output_scanline));
        JSAMPROW target = cmyk ? decodedRow.data() : rgb;
        jpeg_read_scanlines(&info, &target, 1);
        if (cmyk)
            cmykRowToRgb(decodedRow.data(), rgb, width, inverted);
        if (reducer)
            reducer->addRow(rgb);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return {applyOrientation(reducer ? reducer->take() : std::move(picture), orientation), fullSize};
}

} // namespace

QImage decodeJpeg(const QFile &file, const QString &path, const std::atomic_bool *cancelled)
{
    return decode(file, path, QSize(), std::nullopt, cancelled).picture;
}

JpegPreview decodeJpegPreview(const QFile &file, const QString &path, QSize shownIn)
{
    return decode(file, path, shownIn);
}

JpegPreview decodeJpegReduced(const QFile &file, const QString &path, QSize shownIn, qint64 memoryLimit)
{
    return decode(file, path, shownIn, RowReduction{memoryLimit});
}

} // namespace velisto
