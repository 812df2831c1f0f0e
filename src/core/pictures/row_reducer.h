#pragma once
// Makes a picture smaller while its rows are read, so that a huge picture is
// never held whole: each block of whole-number width and height becomes the
// mean of its pixels, and only one row of sums is kept besides the reduced
// picture.
#include <QImage>
#include <QSize>
#include <vector>

namespace velisto {

class RowReducer {
public:
    // For a picture of `source` size, reduced no smaller than it shows, in
    // proportion, within `shownIn` (a picture that fits stays as it is).
    RowReducer(QSize source, QSize shownIn);

    // The next row of the picture, top down, as RGB888 (source width).
    void addRow(const uchar *rgb);
    // The reduced picture (RGB888) once every row is in. Rows added in the
    // file's order of a bottom-up file give it upside down: mirror it.
    QImage take();

    QSize reducedSize() const { return m_reduced.size(); }
    // The memory it holds: the reduced picture and a row of sums.
    qint64 bytesHeld() const;

private:
    void finishRow();

    const QSize m_source;
    int m_blockWidth = 1;
    int m_blockHeight = 1;
    QImage m_reduced;
    std::vector<quint64> m_sums; // per reduced pixel and channel
    int m_rowsInBlock = 0;
    int m_nextReducedRow = 0;
};

} // namespace velisto
