/*
 * Queues thumbnail requests and works them off on pool threads. A miss in thumbnail() adds a
 * request and, if the pool has room, starts work(), which takes requests from the front until none
 * is left. Each result goes back through a queued call to deliver(), which stores it and emits the
 * signal. The mutex guards the queue and the worker count, while m_made needs no lock as only the
 * loader's own thread touches it.
 */
#include "pictures/thumbnail_loader.h"

#include "pictures/thumbnail_cache.h"

#include <QMutexLocker>
#include <algorithm>

namespace velisto {

ThumbnailLoader::ThumbnailLoader(QString thumbnailFolder, QObject *parent)
    : QObject(parent), m_thumbnailFolder(std::move(thumbnailFolder))
{
    // Below the user-interface thread, so scrolling stays smooth while they are made.
    m_pool.setThreadPriority(QThread::LowPriority);
}

ThumbnailLoader::~ThumbnailLoader()
{
    {
        // The lock must be released before the wait below: workers need it to see m_stopping and
        // end.
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_waiting.clear();
    }
    m_pool.waitForDone();
}

ThumbnailLoader::Thumbnail ThumbnailLoader::thumbnail(const QString &picturePath, const QDateTime &modified,
                                                      Urgency urgency)
{
    const auto made = m_made.constFind(picturePath);
    if (made != m_made.constEnd() && made->modified == modified)
        return {true, made->picture};

    QMutexLocker lock(&m_mutex);
    if (m_working.contains(picturePath))
        return {};
    const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
                                      [&](const Request &request) { return request.picturePath == picturePath; });
    if (waiting != m_waiting.end()) {
        // The latest urgent request goes first: A, then B, both Now, leaves B before A.
        if (urgency == Urgency::Now)
            m_waiting.move(waiting - m_waiting.begin(), 0);
        return {};
    }
    if (urgency == Urgency::Now)
        m_waiting.prepend({picturePath, modified});
    else
        m_waiting.append({picturePath, modified});
    if (m_workers < m_pool.maxThreadCount()) {
        ++m_workers;
        m_pool.start([this] { work(); });
    }
    return {};
}

void ThumbnailLoader::cancelWaiting()
{
    QMutexLocker lock(&m_mutex);
    m_waiting.clear();
}

// Results may still lie in the event queue afterwards; m_made gets them once the event loop runs.
void ThumbnailLoader::waitForDone() { m_pool.waitForDone(); }

void ThumbnailLoader::work()
{
    for (;;) {
        Request request;
        {
            QMutexLocker lock(&m_mutex);
            // Checked and counted down under one lock, so a request added meanwhile is either seen
            // here or starts a new worker.
            if (m_stopping || m_waiting.isEmpty()) {
                --m_workers;
                return;
            }
            request = m_waiting.takeFirst();
            m_working.insert(request.picturePath);
        }
        // Converted here to the format the screen paints fastest.
        const QImage picture = cachedThumbnail(m_thumbnailFolder, request.picturePath)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Handed to the user-interface thread; dropped there if the loader is gone.
        QMetaObject::invokeMethod(
            this, [this, request, picture] { deliver(request, picture); }, Qt::QueuedConnection);
    }
}

void ThumbnailLoader::deliver(const Request &request, const QImage &picture)
{
    {
        // Working on it until it arrives here, so a repaint meanwhile asks for nothing.
        QMutexLocker lock(&m_mutex);
        m_working.remove(request.picturePath);
    }
    // Replaces an entry of an older time. A null picture is kept too, so an unreadable file is not
    // tried again until its time changes.
    m_made.insert(request.picturePath, {request.modified, picture});
    emit thumbnailReady(request.picturePath);
}

} // namespace velisto
