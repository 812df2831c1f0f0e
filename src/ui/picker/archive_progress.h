#pragma once
// A backup or a restore runs on a worker thread while a progress box shows
// how far it is and offers "Abbrechen"; the window's thread keeps painting.
#include "backup/backup_archive.h"

#include <QString>
#include <functional>

class QWidget;

namespace velisto {

using ArchiveJob = std::function<ArchiveSummary(const ArchiveProgress &progress)>;

// Runs the job, showing `label` above the bar, and returns its summary once
// it has ended; throws its Error on the window's thread (cancelledMessage()
// after "Abbrechen", once the job has stopped and removed what it wrote).
ArchiveSummary runWithProgress(QWidget *parent, const QString &label, const ArchiveJob &job);

} // namespace velisto
