/*
 * Feeds libjpeg from a QIODevice through one reusable buffer. readJpegFromDevice hangs a source
 * manager on the decompressor; from then on libjpeg calls back into fillPiece when the buffer is
 * used up and into skipBytes to pass over data. The callbacks share the DeviceSource behind
 * info->src.
 */
#include "pictures/jpeg_device_source.h"

extern "C" {
#include <jerror.h>
}

namespace velisto {
namespace {

constexpr qint64 kPieceBytes = 64 * 1024;

struct DeviceSource {
    // Must stay the first member: the callbacks cast info->src, which points here, back to the
    // whole DeviceSource.
    jpeg_source_mgr base;
    QIODevice *device;
    JOCTET *piece;
};

void startSource(j_decompress_ptr) {}

boolean fillPiece(j_decompress_ptr info)
{
    auto *source = reinterpret_cast<DeviceSource *>(info->src);
    qint64 got = source->device->read(reinterpret_cast<char *>(source->piece), kPieceBytes);
    if (got <= 0) {
        // As libjpeg's own readers do: warn, and end the picture here.
        WARNMS(info, JWRN_JPEG_EOF);
        source->piece[0] = JOCTET(0xFF);
        source->piece[1] = JOCTET(JPEG_EOI);
        got = 2;
    }
    source->base.next_input_byte = source->piece;
    source->base.bytes_in_buffer = std::size_t(got);
    return TRUE;
}

void skipBytes(j_decompress_ptr info, long count)
{
    auto *source = reinterpret_cast<DeviceSource *>(info->src);
    if (count <= 0)
        return;
    // A skip may reach past the buffer: with 65536 bytes left and 100000 to skip, one full refill
    // leaves 34464 to step over below.
    while (count > long(source->base.bytes_in_buffer)) {
        count -= long(source->base.bytes_in_buffer);
        fillPiece(info);
    }
    source->base.next_input_byte += count;
    source->base.bytes_in_buffer -= std::size_t(count);
}

void endSource(j_decompress_ptr) {}

} // namespace

void readJpegFromDevice(j_decompress_ptr info, QIODevice &device)
{
    // In the decompressor's own memory, freed with it.
    auto *source = static_cast<DeviceSource *>(
        (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(DeviceSource)));
    source->piece = static_cast<JOCTET *>(
        (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, kPieceBytes));
    source->device = &device;
    source->base.init_source = startSource;
    source->base.fill_input_buffer = fillPiece;
    source->base.skip_input_data = skipBytes;
    source->base.resync_to_restart = jpeg_resync_to_restart;
    source->base.term_source = endSource;
    // An empty buffer makes libjpeg call fillPiece before it reads through the null pointer.
    source->base.bytes_in_buffer = 0;
    source->base.next_input_byte = nullptr;
    info->src = &source->base;
}

} // namespace velisto
