#include "pictures/picture_loading.h"

#include "pictures/jpeg_decoder.h"
#include "pictures/picture_io.h"

#include <sys/resource.h>
#include <unistd.h>

namespace velisto {

PictureLoading::PictureLoading(const QString &path, QSize shownIn)
{
    PictureFile file = readPictureFile(path);
    if (!file.jpeg) {
        m_picture = file.picture;
        m_preview = m_picture;
        m_size = m_picture.size();
        return;
    }
    // The full decode starts first, so that a caller that needs the full
    // picture at once (no part to choose) waits no longer than before.
    // Both decodes read the open file, each at its own place.
    m_full = std::async(std::launch::async, [jpeg = file.jpeg, path] {
        // It gives way to what the user waits for meanwhile (the reduced
        // copy, the search for the person): the full picture is needed only
        // once a part is taken. The nice value is the thread's own on
        // Linux, and the thread ends with the decode.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
        return decodeJpeg(*jpeg, path);
    });
    // The reduced decode reads all of the file's coded data, so a corrupt
    // or truncated file is refused here already.
    JpegPreview preview = decodeJpegPreview(*file.jpeg, path, shownIn);
    m_size = preview.fullSize;
    m_preview = preview.picture;
}

QImage PictureLoading::picture()
{
    if (m_full.valid())
        m_picture = m_full.get(); // rethrows the worker's Error
    return m_picture;
}

} // namespace velisto
