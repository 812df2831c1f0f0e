#pragma once
// "Wiederherstellen": a backup's files into a new, empty folder, each one
// checked against the backup's checksum list. The archive is outside input:
// an entry whose name climbs out of the folder ("../"), is absolute, or is a
// link or a special file is refused. Whatever fails, the folder is left as
// it was: the files are written into a hidden folder inside it and moved
// into place only once every one of them is checked.
#include "backup/backup_archive.h"

#include <QString>

namespace velisto {

// Throws Error unless `folder` is empty or does not exist yet (its parent
// must): a restore never writes over a data root. A folder that holds
// nothing but the hidden folders of restores killed half-way counts as
// empty (restore_staging.h); the restore removes them first.
void checkRestoreFolder(const QString &folder);

// Restores the archive into folder (made when missing). Throws Error with
// the German message of what failed, or cancelledMessage() when progress
// cancelled; the folder then holds nothing new.
ArchiveSummary restoreDataRoot(const QString &archivePath, const QString &folder, const SecretBytes &password,
                               const ArchiveProgress &progress = {});

} // namespace velisto
