#pragma once
// Loading a photograph so that it can be shown at once: its upright size
// and a reduced copy are there when the constructor returns, while the full
// picture of a camera JPEG (hundreds of milliseconds of decoding) is decoded
// on a photograph worker (picture_workers.h) in the meantime, from the
// start or once asked for. Dropping the loading never waits for that
// decode: it is cancelled, ends on its worker within a row, and its
// picture goes nowhere.
#include "pictures/reduced_picture.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <future>
#include <memory>

namespace velisto {

// The reduced copy alone, exactly as PictureLoading makes it for `shownIn`,
// without the full decode (the person finder's copy of a photograph file
// where no window loads it). Throws Error as loadPicture does.
ReducedPicture readPreview(const QString &path, QSize shownIn);

class PictureLoading {
public:
    // Reads the file and makes the reduced copy for showing the whole
    // picture in `shownIn`. Throws Error as loadPicture does.
    // `beforeFullDecode` is for tests only: the worker calls it just before
    // the full decode, so that a test can hold the worker there, or throw
    // there as the decoder might.
    // With FullDecodeStart::Later, the full decode waits for
    // startFullDecode() or picture(), so that it does not compete with what
    // the user waits for first.
    enum class FullDecodeStart { AtOnce, Later };
    PictureLoading(const QString &path, QSize shownIn, std::function<void()> beforeFullDecode = {},
                   FullDecodeStart start = FullDecodeStart::AtOnce);
    ~PictureLoading();
    PictureLoading(const PictureLoading &) = delete;
    PictureLoading &operator=(const PictureLoading &) = delete;

    QSize size() const { return m_size; }
    // The whole picture, reduced where it is large enough for that (the
    // picture itself when no JPEG).
    const QImage &preview() const { return m_preview; }
    // Starts the full decode on its worker, unless it has started.
    void startFullDecode();
    // The full picture; waits for the worker if it is not done yet (and
    // starts it first if need be). Throws Error as loadPicture does, and
    // for anything else that went wrong on the worker.
    QImage picture();

private:
    struct FullDecode;

    QSize m_size;
    QImage m_preview;
    QImage m_picture; // set once decoded
    // While a JPEG is decoded: shared with its worker, which owns what it
    // uses, and the decode's outcome (a future of a promise: dropping it
    // waits for nothing).
    std::shared_ptr<FullDecode> m_decode;
    std::future<QImage> m_full;
};

} // namespace velisto
