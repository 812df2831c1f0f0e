#pragma once
// "Sichern": the whole data root (settings, texts, question sets, pictures,
// data sets and everything else below it) in one ZIP archive, sealed with a
// password where one is given. The archive is written through the safe
// save and read back before it takes its name: every file's checksum must
// match, or the old archive (if any) stays and nothing changes.
#include "backup/backup_archive.h"

#include <QString>

namespace velisto {

// Backs up dataRoot into archivePath. Regular files only: links and special
// files are not followed, and the program's lock and temporary files are
// left out. Throws Error with the German message of what failed, or
// cancelledMessage() when progress cancelled.
ArchiveSummary backUpDataRoot(const QString &dataRoot, const QString &archivePath, const SecretBytes &password,
                              const ArchiveProgress &progress = {});

} // namespace velisto
