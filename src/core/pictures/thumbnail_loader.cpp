#include "pictures/thumbnail_loader.h"

#include "pictures/picture_workers.h"
#include "pictures/thumbnail_cache.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace velisto {

// What the loader and its workers share. The mutex is held for the
// bookkeeping only, never while a thumbnail is made.
struct ThumbnailLoader::Requests {
    Requests(QString folder, ThumbnailLoader *owner) : thumbnailFolder(std::move(folder)), loader(owner) {}

    const QString thumbnailFolder;
    QMutex mutex; // guards the three below
    ThumbnailQueue waiting;
    QSet<QString> working;   // taken by a worker, not yet delivered
    ThumbnailLoader *loader; // null once the loader is gone
};

ThumbnailLoader::ThumbnailLoader(QString thumbnailFolder, QObject *parent)
    : QObject(parent), m_requests(std::make_shared<Requests>(std::move(thumbnailFolder), this))
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    QMutexLocker lock(&m_requests->mutex);
    m_requests->loader = nullptr;
    m_requests->waiting.clear();
}

ThumbnailLoader::Thumbnail ThumbnailLoader::thumbnail(const QString &picturePath, const QDateTime &modified,
                                                      Urgency urgency)
{
    const auto made = m_made.constFind(picturePath);
    if (made != m_made.constEnd() && made->modified == modified)
        return {true, made->picture};

    bool asked = false;
    {
        QMutexLocker lock(&m_requests->mutex);
        if (!m_requests->working.contains(picturePath))
            asked = m_requests->waiting.ask({picturePath, modified}, urgency);
    }
    // One task for each request, which takes whatever is most urgent when
    // it starts; a task that finds nothing (cancelled meanwhile) just ends.
    if (asked)
        startPictureWork(thumbnailWorkers(), QStringLiteral("Vorschaubild"),
                         [requests = m_requests] { makeMostUrgent(requests); });
    return {};
}

void ThumbnailLoader::cancelWaiting()
{
    QMutexLocker lock(&m_requests->mutex);
    m_requests->waiting.clear();
}

void ThumbnailLoader::waitForDone() { thumbnailWorkers().waitForDone(); }

void ThumbnailLoader::makeMostUrgent(const std::shared_ptr<Requests> &requests)
{
    std::optional<ThumbnailRequest> request;
    {
        QMutexLocker lock(&requests->mutex);
        request = requests->waiting.takeMostUrgent();
        if (!request)
            return;
        requests->working.insert(request->picturePath);
    }
    // Converted here to the format the screen paints fastest.
    const QImage picture = cachedThumbnail(requests->thumbnailFolder, request->picturePath)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Posted while the loader cannot go meanwhile; a loader that goes
    // before it arrives drops it with the rest of its posted events.
    QMutexLocker lock(&requests->mutex);
    if (ThumbnailLoader *loader = requests->loader)
        QMetaObject::invokeMethod(
            loader, [loader, made = *request, picture] { loader->deliver(made, picture); }, Qt::QueuedConnection);
}

void ThumbnailLoader::deliver(const ThumbnailRequest &request, const QImage &picture)
{
    {
        // Working on it until it arrives here, so a repaint meanwhile asks for nothing.
        QMutexLocker lock(&m_requests->mutex);
        m_requests->working.remove(request.picturePath);
    }
    m_made.insert(request.picturePath, {request.modified, picture});
    emit thumbnailReady(request.picturePath);
}

} // namespace velisto
