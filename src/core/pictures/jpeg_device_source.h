#pragma once
// libjpeg reading its data from a Qt device in pieces of 64 KB, so a JPEG
// file need not be held whole while it is decoded.
#include <QIODevice>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace velisto {

// Makes the decompressor read from the open device (from where it stands).
// The device must outlive the decompression. A file that ends early gives
// libjpeg's JWRN_JPEG_EOF warning, as its own file reader does.
void readJpegFromDevice(j_decompress_ptr info, QIODevice &device);

} // namespace velisto
