#pragma once
// Makes thumbnails on the thumbnail workers (picture_workers.h), so that a
// list of pictures stays quick while they come: what is on screen first,
// then the rest in the order asked (thumbnail_queue.h). Its workers, as
// many as the pool has threads, take the most urgent request each time
// they start a task, so the order holds however many cores there are.
// Finished thumbnails stay in memory for as long as the loader lives (and
// in the desktop's thumbnail cache, see thumbnail_cache.h). Destroying the
// loader drops what waits and never waits for a thumbnail being made: its
// worker ends on its own and its thumbnail goes nowhere.
#include "pictures/thumbnail_queue.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <memory>

namespace velisto {

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailLoader(QString thumbnailFolder, QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    using Urgency = ThumbnailUrgency;
    struct Thumbnail {
        bool known = false; // false: not made yet (it is asked for)
        QImage picture;     // null when the picture cannot be read
    };

    // The thumbnail of the picture as it was at `modified`, when it is in
    // memory. Otherwise it is asked for: Now puts it before everything
    // waiting (it is on screen), Later after it; thumbnailReady follows.
    Thumbnail thumbnail(const QString &picturePath, const QDateTime &modified, Urgency urgency);
    // Drops every request not yet started (the list that asked is gone).
    void cancelWaiting();
    // Blocks until the thumbnail workers are idle, this loader's work and
    // any other's (for measuring and tests).
    void waitForDone();

signals:
    void thumbnailReady(const QString &picturePath);

private:
    struct Requests;
    struct Made {
        QDateTime modified;
        QImage picture;
    };
    // A worker is a chain of tasks: each makes the most urgent thumbnail
    // when it starts and then starts the next, until nothing waits.
    static void startTask(const std::shared_ptr<Requests> &requests);
    static void makeMostUrgent(const std::shared_ptr<Requests> &requests);
    void deliver(const ThumbnailRequest &request, const QImage &picture);

    QHash<QString, Made> m_made; // user-interface thread only
    // Shared with the workers, so that it lasts as long as the last of them.
    const std::shared_ptr<Requests> m_requests;
};

} // namespace velisto
