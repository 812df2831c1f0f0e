/*
 * Hands out RGB888 pictures: small ones from Qt's own allocation, those of 4 MiB and more in an
 * aligned block that the QImage frees through freeBlock.
 */
#include "pictures/picture_allocation.h"

#include <cstdlib>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace velisto {
namespace {

constexpr qsizetype kHugePage = qsizetype(2) << 20;

void freeBlock(void *block) { std::free(block); }

qsizetype bytesPerLineOf(int width) { return (qsizetype(width) * 3 + 3) / 4 * 4; }

} // namespace

bool usesHugePages(int width, int height)
{
    return width > 0 && height > 0 && bytesPerLineOf(width) * height >= 2 * kHugePage;
}

QImage newRgb888Picture(int width, int height)
{
    if (!usesHugePages(width, height))
        return QImage(width, height, QImage::Format_RGB888);
    const qsizetype bytesPerLine = bytesPerLineOf(width);
    const qsizetype size = bytesPerLine * height;
    // aligned_alloc wants a multiple of the alignment, so 5 MiB become 6.
    const qsizetype rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    void *block = std::aligned_alloc(static_cast<std::size_t>(kHugePage), static_cast<std::size_t>(rounded));
    if (!block)
        return QImage();
#if defined(__linux__)
    // Only a hint: if it is refused, the block still works with ordinary pages, so the result is
    // ignored.
    madvise(block, static_cast<std::size_t>(rounded), MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar *>(block), width, height, bytesPerLine, QImage::Format_RGB888, freeBlock, block);
}

} // namespace velisto
