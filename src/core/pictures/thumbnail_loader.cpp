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
    QMutex mutex; // guards the four below
    ThumbnailQueue waiting;
    QSet<QString> working;   // taken by a worker, not yet delivered
    int workers = 0;         // at most as many as the pool has threads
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

    QMutexLocker lock(&m_requests->mutex);
    if (m_requests->working.contains(picturePath) || !m_requests->waiting.ask({picturePath, modified}, urgency))
        return {};
    if (m_requests->workers < thumbnailWorkers().maxThreadCount()) {
        ++m_requests->workers;
        startTask(m_requests);
    }
    return {};
}

void ThumbnailLoader::cancelWaiting()
{
    QMutexLocker lock(&m_requests->mutex);
    m_requests->waiting.clear();
}

void ThumbnailLoader::waitForDone() { thumbnailWorkers().waitForDone(); }

void ThumbnailLoader::startTask(const std::shared_ptr<Requests> &requests)
{
    startPictureWork(thumbnailWorkers(), QStringLiteral("Vorschaubild"), [requests] { makeMostUrgent(requests); });
}

void ThumbnailLoader::makeMostUrgent(const std::shared_ptr<Requests> &requests)
{
    std::optional<ThumbnailRequest> request;
    {
        QMutexLocker lock(&requests->mutex);
        request = requests->waiting.takeMostUrgent();
        if (!request) {
            --requests->workers;
            return;
        }
        requests->working.insert(request->picturePath);
    }
    // Converted here to the format the screen paints fastest.
    const QImage picture = cachedThumbnail(requests->thumbnailFolder, request->picturePath)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QMutexLocker lock(&requests->mutex);
    // Posted while the loader cannot go meanwhile; a loader that goes
    // before it arrives drops it with the rest of its posted events.
    if (ThumbnailLoader *loader = requests->loader)
        QMetaObject::invokeMethod(
            loader, [loader, made = *request, picture] { loader->deliver(made, picture); }, Qt::QueuedConnection);
    // The worker goes on in a new task, behind what else waits for the
    // pool, and takes what is most urgent then.
    startTask(requests);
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
