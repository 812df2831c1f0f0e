#include "pictures/row_reducer.h"

#include <algorithm>

namespace velisto {
namespace {

// The size the picture shows at in `shownIn`, in proportion, at least one
// pixel a side; the picture's own size when it fits.
QSize shownSize(QSize source, QSize shownIn)
{
    if (source.width() <= shownIn.width() && source.height() <= shownIn.height())
        return source;
    return source.scaled(shownIn, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

RowReducer::RowReducer(QSize source, QSize shownIn) : m_source(source)
{
    const QSize shown = shownSize(source, shownIn);
    // Whole blocks no larger than one shown pixel, so the result never gets
    // smaller than shown.
    m_blockWidth = std::max(1, source.width() / shown.width());
    m_blockHeight = std::max(1, source.height() / shown.height());
    m_reduced = QImage((source.width() + m_blockWidth - 1) / m_blockWidth,
                       (source.height() + m_blockHeight - 1) / m_blockHeight, QImage::Format_RGB888);
    m_sums.assign(std::size_t(m_reduced.width()) * 3, 0);
}

qint64 RowReducer::bytesHeld() const { return m_reduced.sizeInBytes() + qint64(m_sums.size() * sizeof(quint64)); }

void RowReducer::addRow(const uchar *rgb)
{
    if (m_nextReducedRow >= m_reduced.height())
        return;
    const int width = m_source.width();
    quint64 *sum = m_sums.data();
    for (int x = 0; x < width; x += m_blockWidth, sum += 3) {
        const int end = std::min(width, x + m_blockWidth);
        for (const uchar *pixel = rgb + 3 * x; pixel < rgb + 3 * end; pixel += 3) {
            sum[0] += pixel[0];
            sum[1] += pixel[1];
            sum[2] += pixel[2];
        }
    }
    if (++m_rowsInBlock == m_blockHeight || m_nextReducedRow * m_blockHeight + m_rowsInBlock == m_source.height())
        finishRow();
}

void RowReducer::finishRow()
{
    uchar *target = m_reduced.scanLine(m_nextReducedRow);
    const int width = m_source.width();
    for (int x = 0, i = 0; x < width; x += m_blockWidth, i += 3) {
        const quint64 pixels = quint64(std::min(m_blockWidth, width - x)) * quint64(m_rowsInBlock);
        for (int c = 0; c < 3; ++c)
            target[i + c] = uchar((m_sums[std::size_t(i + c)] + pixels / 2) / pixels);
    }
    std::fill(m_sums.begin(), m_sums.end(), 0);
    m_rowsInBlock = 0;
    ++m_nextReducedRow;
}

QImage RowReducer::take()
{
    if (m_rowsInBlock > 0)
        finishRow();
    // Rows never delivered (a file cut short) stay black.
    for (int y = m_nextReducedRow; y < m_reduced.height(); ++y)
        std::fill_n(m_reduced.scanLine(y), m_reduced.width() * 3, uchar(0));
    return std::move(m_reduced);
}

} // namespace velisto
