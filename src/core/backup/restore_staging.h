#pragma once
// The hidden folder a restore writes into, inside the chosen folder, before
// its files take their places (".velisto-wiederherstellen-XXXXXX"). While
// the restore runs it holds a lock on that folder; a restore that was
// killed leaves the folder unlocked, and the next restore into the same
// folder removes it: a folder holding nothing but such leftovers counts as
// empty.
#include <QByteArrayList>
#include <QString>
#include <optional>

namespace velisto {

// A new staging folder inside `folder`, locked until this goes. Throws
// Error when it cannot be made.
class RestoreStaging {
public:
    explicit RestoreStaging(const QString &folder);
    ~RestoreStaging();
    RestoreStaging(const RestoreStaging &) = delete;
    RestoreStaging &operator=(const RestoreStaging &) = delete;

    const QString &path() const { return m_path; }

private:
    QString m_path;
    int m_descriptor = -1;
};

// The names of the earlier restores' leftovers when `folder` holds nothing
// else (none when it is empty), or nothing when it holds anything else: a
// leftover is a real folder (not a link) with a staging folder's name that
// no running restore holds. Throws Error when the folder cannot be read.
std::optional<QByteArrayList> onlyRestoreLeftovers(const QString &folder);

// Removes those leftovers, never following a link inside them. Throws
// Error when one cannot be removed.
void removeRestoreLeftovers(const QString &folder, const QByteArrayList &leftovers);

} // namespace velisto
