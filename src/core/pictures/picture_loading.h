#pragma once
// Loading a photograph so that it can be shown at once: its upright size
// and a reduced copy are there when the constructor returns, while the full
// picture of a camera JPEG (hundreds of milliseconds of decoding) is decoded
// on a worker thread in the meantime.
#include <QImage>
#include <QSize>
#include <QString>
#include <future>

namespace velisto {

class PictureLoading {
public:
    // Reads the file and makes the reduced copy for showing the whole
    // picture in `shownIn`. Throws Error as loadPicture does.
    PictureLoading(const QString &path, QSize shownIn);

    QSize size() const { return m_size; }
    // The whole picture, reduced where it is large enough for that (the
    // picture itself when no JPEG).
    const QImage &preview() const { return m_preview; }
    // The full picture; waits for the worker if it is not done yet. Throws
    // Error as loadPicture does.
    QImage picture();

private:
    QSize m_size;
    QImage m_preview;
    QImage m_picture; // set once decoded
    // Valid while a JPEG is decoded; like every future of std::async, its
    // destruction waits for the worker.
    std::future<QImage> m_full;
};

} // namespace velisto
