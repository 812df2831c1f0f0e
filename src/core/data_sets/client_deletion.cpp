#include "data_sets/client_deletion.h"

#include "data_sets/data_set_members.h"
#include "files/file_errors.h"
#include "files/save_journal.h"
#include "pictures/thumbnail_cache.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <unistd.h>

namespace velisto {

QStringList filesOfClient(const ClientHistory &history)
{
    QStringList files;
    for (const QString &picture : picturesOf(history))
        files << filesOfDataSet(picture);
    return files;
}

ClientDeletion deleteClientData(const ClientHistory &history, const QString &thumbnailFolder)
{
    ClientDeletion deletion;
    QSet<QString> folders;
    for (const QString &picture : picturesOf(history)) {
        for (const QString &file : filesOfDataSet(picture)) {
            // unlink removes the name itself: a link goes, never what it points to.
            if (::unlink(QFile::encodeName(file).constData()) != 0) {
                // A picture gone already (deleted elsewhere meanwhile) is no file left.
                if (errno != ENOENT)
                    deletion.left.append({file, fileErrorMessage(file, errno)});
                continue;
            }
            ++deletion.deleted;
            folders.insert(QFileInfo(file).absolutePath());
            if (file == picture)
                removeThumbnails(thumbnailFolder, picture);
        }
    }
    // The removals reach the disk before the protocol records them.
    for (const QString &folder : std::as_const(folders))
        flushFolder(QFile::encodeName(folder));
    return deletion;
}

} // namespace velisto
