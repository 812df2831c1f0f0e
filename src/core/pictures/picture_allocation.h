#pragma once
// A new RGB888 picture in one block of memory that the kernel may back with
// huge pages. Touching a camera-sized picture (70 MB and more) page by page
// for the first time costs far more than filling it; with huge pages that
// cost nearly vanishes. Small pictures are allocated as usual.
#include <QImage>

namespace velisto {

// Whether a picture of this size is large enough for the huge-page block.
bool usesHugePages(int width, int height);

// Uninitialised pixels; bytesPerLine is the width * 3 rounded up to whole
// 32-bit words, as Qt and BMP files lay rows out. A null picture when the
// memory cannot be had.
QImage newRgb888Picture(int width, int height);

} // namespace velisto
