#include "files/folder_lock.h"

#include "base/error.h"

#include <QDir>

namespace velisto {
namespace {

// How long a save waits while another process saves into the same folder
// (a 200-MB data set takes a few seconds).
constexpr int kWaitForOtherSaveMs = 30000;
// A lock of another computer (a shared folder) whose process cannot be
// checked counts as left behind after this long.
constexpr int kStaleAfterMs = 10 * 60 * 1000;

} // namespace

QString folderLockName() { return QStringLiteral(".velisto-sperre"); }

FolderLock::FolderLock(const QString &folder, Wait wait)
    : m_folder(folder), m_lock(folder + QLatin1Char('/') + folderLockName())
{
    m_lock.setStaleLockTime(kStaleAfterMs);
    m_held = m_lock.tryLock(wait == Wait::No ? 0 : kWaitForOtherSaveMs);
    if (!m_held && wait == Wait::ForOtherSaves && m_lock.error() == QLockFile::LockFailedError)
        throw Error(QStringLiteral("In den Ordner %1 speichert gerade ein anderes Programm. "
                                   "Bitte etwas später noch einmal speichern.")
                        .arg(QDir::toNativeSeparators(folder)));
}

} // namespace velisto
