#include "pictures/picture_allocation.h"

#include <QMutex>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace velisto {
namespace {

constexpr qsizetype kHugePage = qsizetype(2) << 20;
// A block kept is taken for a picture that needs at least this part of it.
constexpr qsizetype kLeastUseOfBlock = 2;

qsizetype bytesPerLineOf(int width) { return (qsizetype(width) * 3 + 3) / 4 * 4; }

// The blocks of the pictures that went, kept for the next ones: their pages
// are the kernel's already, where a fresh block costs a page fault for every
// page it touches first. What the pictures in use and the blocks kept take
// together stays within kPictureBound pictures of the size asked for last.
class BlockPool {
public:
    struct Block {
        void *memory;
        qsizetype bytes;
    };

    // A kept block of at least `bytes` (the smallest that fits), or a new
    // one; nullptr when there is no memory for it.
    Block take(qsizetype bytes)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_lastBytes = bytes;
            auto best = m_kept.end();
            for (auto block = m_kept.begin(); block != m_kept.end(); ++block)
                if (block->bytes >= bytes && block->bytes <= bytes * kLeastUseOfBlock
                    && (best == m_kept.end() || block->bytes < best->bytes))
                    best = block;
            if (best != m_kept.end()) {
                const Block taken = *best;
                m_kept.erase(best);
                m_keptBytes -= taken.bytes;
                m_usedBytes += taken.bytes;
                return taken;
            }
            // None fits: the kept ones give way to the new one as far as
            // the bound needs it.
            while (!m_kept.empty() && m_usedBytes + m_keptBytes + bytes > kPictureBound * bytes)
                freeKept(m_kept.begin());
            m_usedBytes += bytes;
        }
        void *memory = std::aligned_alloc(static_cast<std::size_t>(kHugePage), static_cast<std::size_t>(bytes));
        if (!memory) {
            give({nullptr, bytes});
            return {nullptr, 0};
        }
#if defined(__linux__)
        madvise(memory, static_cast<std::size_t>(bytes), MADV_HUGEPAGE);
#endif
        return {memory, bytes};
    }

    // A picture went: its block is kept while the bound allows it.
    void give(Block block)
    {
        QMutexLocker lock(&m_mutex);
        m_usedBytes -= block.bytes;
        if (!block.memory)
            return;
        m_kept.push_back(block);
        m_keptBytes += block.bytes;
        const qsizetype bound = kPictureBound * std::max(m_lastBytes, block.bytes);
        while (!m_kept.empty() && m_usedBytes + m_keptBytes > bound)
            freeKept(std::min_element(m_kept.begin(), m_kept.end(),
                                      [](const Block &a, const Block &b) { return a.bytes < b.bytes; }));
    }

    qsizetype keptBytes()
    {
        QMutexLocker lock(&m_mutex);
        return m_keptBytes;
    }

    void releaseKept()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_kept.empty())
            freeKept(m_kept.begin());
    }

private:
    void freeKept(std::vector<Block>::iterator block)
    {
        std::free(block->memory);
        m_keptBytes -= block->bytes;
        m_kept.erase(block);
    }

    QMutex m_mutex;
    std::vector<Block> m_kept;
    qsizetype m_keptBytes = 0;
    qsizetype m_usedBytes = 0; // blocks of pictures in use
    qsizetype m_lastBytes = 0;
};

// Made once and never destroyed: a picture may go after the program's end
// has begun, and its block comes back here.
BlockPool &blockPool()
{
    static BlockPool *const pool = new BlockPool;
    return *pool;
}

// The picture's cleanup: its block back to the pool.
void giveBack(void *block)
{
    auto *owned = static_cast<BlockPool::Block *>(block);
    blockPool().give(*owned);
    delete owned;
}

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
    const qsizetype rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    const BlockPool::Block block = blockPool().take(rounded);
    if (!block.memory)
        return QImage();
    // The bytes past each row's pixels go into BMP files as they are: zero,
    // as in fresh memory, not what a block's earlier picture left there.
    auto *pixels = static_cast<uchar *>(block.memory);
    const qsizetype rowBytes = qsizetype(width) * 3;
    if (rowBytes != bytesPerLine)
        for (int y = 0; y < height; ++y)
            std::memset(pixels + y * bytesPerLine + rowBytes, 0, std::size_t(bytesPerLine - rowBytes));
    return QImage(pixels, width, height, bytesPerLine, QImage::Format_RGB888, giveBack, new BlockPool::Block(block));
}

qsizetype keptPictureBytes() { return blockPool().keptBytes(); }

void releaseKeptPictures() { blockPool().releaseKept(); }

} // namespace velisto
