#pragma once
// Makes thumbnails on worker threads, so a list of pictures stays quick
// while they come: what is on screen first, then the rest in the order
// asked. Finished thumbnails stay in memory for as long as the loader lives
// (and in the desktop's thumbnail cache, see thumbnail_cache.h).
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QThreadPool>

namespace velisto {

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailLoader(QString thumbnailFolder, QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    enum class Urgency { Later, Now };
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
    // Blocks until every request asked so far is done (for measuring).
    void waitForDone();

signals:
    void thumbnailReady(const QString &picturePath);

private:
    struct Request {
        QString picturePath;
        QDateTime modified;
    };
    struct Made {
        QDateTime modified;
        QImage picture;
    };
    void work();
    void deliver(const Request &request, const QImage &picture);

    const QString m_thumbnailFolder;
    QHash<QString, Made> m_made; // user-interface thread only
    QMutex m_mutex;              // guards the four below
    QList<Request> m_waiting;
    QSet<QString> m_working; // pictures being made now
    int m_workers = 0;
    bool m_stopping = false;
    QThreadPool m_pool;
};

} // namespace velisto
