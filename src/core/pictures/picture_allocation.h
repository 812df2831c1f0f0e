#pragma once
// A new RGB888 picture in one block of memory that the kernel may back with
// huge pages. Touching a camera-sized picture (70 MB and more) page by page
// for the first time costs far more than filling it; with huge pages that
// cost nearly vanishes, and reusing the block of a picture that went saves
// it altogether: such blocks are kept for the next picture of about their
// size (the photograph opened, the rendered one, the two compared), while
// the pictures in use and the blocks kept take no more than kPictureBound
// pictures together. Small pictures are allocated as usual.
#include <QImage>

namespace velisto {

// The most full-size pictures the road holds at once, counting the blocks kept.
constexpr int kPictureBound = 3;

// Whether a picture of this size is large enough for the huge-page block.
bool usesHugePages(int width, int height);

// Uninitialised pixels; bytesPerLine is the width * 3 rounded up to whole
// 32-bit words, as Qt and BMP files lay rows out. A null picture when the
// memory cannot be had.
QImage newRgb888Picture(int width, int height);

// The bytes of the blocks kept for the next pictures.
qsizetype keptPictureBytes();

// Frees the blocks kept (for a measurement that starts from nothing kept).
void releaseKeptPictures();

} // namespace velisto
