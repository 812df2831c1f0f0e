#include "pictures/picture_loading.h"

#include "base/error.h"
#include "base/worker_guard.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_io.h"
#include "pictures/picture_workers.h"

#include <QFile>
#include <atomic>
#include <new>

namespace velisto {

struct PictureLoading::FullDecode {
    std::shared_ptr<QFile> jpeg;
    QString path;
    std::function<void()> beforeDecode;
    bool started = false; // on the window's thread only
    std::atomic_bool cancelled = false;
    std::promise<QImage> picture;
};

namespace {

// Names the decode in warnings.
const QString kDecodeTask = QStringLiteral("Bild laden");

// What went wrong on the worker, as the Error that picture() throws: the
// decoder's own as it is, anything else after a warning.
std::exception_ptr asError(const std::exception_ptr &thrown, const QString &path)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const Error &) {
        return thrown;
    } catch (const std::bad_alloc &) {
        warnOfException(kDecodeTask, thrown);
        return std::make_exception_ptr(Error(notEnoughMemoryMessage(path)));
    } catch (...) {
        warnOfException(kDecodeTask, thrown);
        return std::make_exception_ptr(
            Error(QStringLiteral("Das Bild %1 kann nicht geladen werden. Unerwarteter Fehler: %2")
                      .arg(path, exceptionText(thrown))));
    }
}

} // namespace

ReducedPicture readPreview(const QString &path, QSize shownIn)
{
    const PictureFile file = readPictureFile(path);
    if (!file.jpeg)
        return {file.picture, file.picture.size()};
    JpegPreview preview = decodeJpegPreview(*file.jpeg, path, shownIn);
    return {std::move(preview.picture), preview.fullSize};
}

PictureLoading::PictureLoading(const QString &path, QSize shownIn, std::function<void()> beforeFullDecode,
                               FullDecodeStart start)
{
    PictureFile file = readPictureFile(path);
    if (!file.jpeg) {
        m_picture = file.picture;
        m_preview = m_picture;
        m_size = m_picture.size();
        return;
    }
    // Both decodes read the open file, each at its own place.
    m_decode = std::make_shared<FullDecode>();
    m_decode->jpeg = file.jpeg;
    m_decode->path = path;
    m_decode->beforeDecode = std::move(beforeFullDecode);
    m_full = m_decode->picture.get_future();
    // Started at once, the full decode goes first, so that a caller that
    // needs the full picture at once (no part to choose) waits no longer
    // than it must.
    if (start == FullDecodeStart::AtOnce)
        startFullDecode();
    // The reduced decode reads all of the file's coded data, so a corrupt
    // or truncated file is refused here already (and its full decode
    // cancelled, as no destructor follows).
    try {
        JpegPreview preview = decodeJpegPreview(*file.jpeg, path, shownIn);
        m_size = preview.fullSize;
        m_preview = preview.picture;
    } catch (...) {
        m_decode->cancelled = true;
        throw;
    }
}

PictureLoading::~PictureLoading()
{
    if (m_decode)
        m_decode->cancelled = true;
}

void PictureLoading::startFullDecode()
{
    if (!m_decode || m_decode->started)
        return;
    m_decode->started = true;
    // It gives way to what the user waits for meanwhile (the search for the
    // person, the frame moved): the full picture is needed only once a part
    // is taken.
    startPictureWork(photographWorkers(), kDecodeTask, [decode = m_decode] {
        try {
            if (decode->beforeDecode)
                decode->beforeDecode();
            decode->picture.set_value(decodeJpeg(*decode->jpeg, decode->path, &decode->cancelled));
        } catch (...) {
            decode->picture.set_exception(asError(std::current_exception(), decode->path));
        }
    });
}

QImage PictureLoading::picture()
{
    startFullDecode();
    if (m_full.valid()) {
        m_decode.reset();
        m_picture = m_full.get(); // throws the worker's Error
    }
    return m_picture;
}

} // namespace velisto
