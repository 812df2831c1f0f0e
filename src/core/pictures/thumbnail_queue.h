#pragma once
// The thumbnails asked for and not yet begun, the most urgent first: those
// on screen (asked Now) before all others (Later); of those on screen the
// last asked first, since what was painted last is what is on screen now;
// the others in the order asked. Asking again for a picture that waits
// keeps one request for it, with the time asked last; asked Now, it moves
// to the front. Not thread-safe by itself: its owner guards it.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <map>
#include <optional>

namespace velisto {

enum class ThumbnailUrgency { Later, Now };

struct ThumbnailRequest {
    QString picturePath;
    QDateTime modified; // the picture's time when it was asked for
};

class ThumbnailQueue {
public:
    // Returns whether the picture was not waiting yet.
    bool ask(const ThumbnailRequest &request, ThumbnailUrgency urgency);
    std::optional<ThumbnailRequest> takeMostUrgent();
    bool contains(const QString &picturePath) const { return m_rankOf.contains(picturePath); }
    void clear();

private:
    // Now requests rank below zero, the newest lowest; Later ones above,
    // the oldest lowest: the lowest rank is the most urgent.
    std::map<qint64, ThumbnailRequest> m_byRank;
    QHash<QString, qint64> m_rankOf;
    qint64 m_asked = 0;
};

} // namespace velisto
