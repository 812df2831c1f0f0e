#pragma once
// Deleting everything of one client, as data-protection law means it: every
// file of every data set of the person is removed (not moved into the
// trash), and the desktop's thumbnails of the pictures go too. A file that
// cannot be removed does not stop the others.
#include "data_sets/client_history.h"

#include <QList>
#include <QString>

namespace velisto {

struct FileLeft {
    QString path;
    QString reason; // the German message of the failed removal
};

struct ClientDeletion {
    int deleted = 0;
    QList<FileLeft> left; // in the order they were tried
};

// Every file of the person's data sets (picturesOf, filesOfDataSet).
QStringList filesOfClient(const ClientHistory &history);

// Removes every file of filesOfClient, and the thumbnails below
// thumbnailFolder of each picture removed. Never throws.
ClientDeletion deleteClientData(const ClientHistory &history, const QString &thumbnailFolder);

} // namespace velisto
