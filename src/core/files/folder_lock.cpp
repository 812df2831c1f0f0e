#include "files/folder_lock.h"

#include "base/error.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace velisto {
namespace {

// How long a save waits while another process saves into the same folder
// (a 200-MB data set takes a few seconds) when no window shows the wait.
constexpr int kWaitForOtherSaveMs = 30000;
// A lock of another computer (a shared folder) whose process cannot be
// checked counts as left behind after this long.
constexpr int kStaleAfterMs = 10 * 60 * 1000;
// How often a waiting save asks the window's function.
constexpr int kAskEveryMs = 50;
// A lock file just made by another process holds its process number within this time.
constexpr int kLockBeingWrittenMs = 200;

thread_local const LockWaitingScope *innermostScope = nullptr;

// What is at the lock file's name when it is not a regular file.
QString whatItIs(const struct stat &info)
{
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("ein Ordner");
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("eine Verknüpfung (ein symbolischer Link)");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("eine Pipe (FIFO)");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("ein Socket");
    return QStringLiteral("ein Gerät");
}

QString noLockMessage(const QString &path, const QString &what)
{
    return QStringLiteral("Die Sperrdatei %1 ist %2, keine Sperrdatei des Programms. In den Ordner wird nicht "
                          "gespeichert, bis sie entfernt ist.")
        .arg(QDir::toNativeSeparators(path), what);
}

} // namespace

LockWaitingScope::LockWaitingScope(LockWaiting waiting) : m_waiting(std::move(waiting)), m_outer(innermostScope)
{
    innermostScope = this;
}

LockWaitingScope::~LockWaitingScope() { innermostScope = m_outer; }

LockWaiting LockWaitingScope::innermost() { return innermostScope ? innermostScope->m_waiting : LockWaiting(); }

QString folderLockName() { return QStringLiteral(".velisto-sperre"); }

FolderLock::FolderLock(const QString &folder, Wait wait)
    : m_folder(folder), m_lock(folder + QLatin1Char('/') + folderLockName())
{
    m_lock.setStaleLockTime(kStaleAfterMs);
    const QString path = folder + QLatin1Char('/') + folderLockName();
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        m_problem = noLockMessage(path, whatItIs(info));
    else
        m_held = m_lock.tryLock(0);
    // A regular file that tells no process is no lock of QLockFile's, once
    // its writer had the time to fill it in.
    if (!m_held && m_problem.isEmpty() && m_lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        if (!m_lock.getLockInfo(&pid, &host, &application)) {
            m_held = m_lock.tryLock(kLockBeingWrittenMs);
            if (!m_held && m_lock.error() == QLockFile::LockFailedError
                && !m_lock.getLockInfo(&pid, &host, &application))
                m_problem = noLockMessage(path, QStringLiteral("eine Datei mit unlesbarem Inhalt"));
        }
    }
    if (wait == Wait::No)
        return;
    if (!m_problem.isEmpty())
        throw Error(m_problem);
    if (!m_held && m_lock.error() == QLockFile::LockFailedError && !waitForOtherSave())
        throw Error(QStringLiteral("In den Ordner %1 speichert gerade ein anderes Programm. "
                                   "Bitte etwas später noch einmal speichern.")
                        .arg(QDir::toNativeSeparators(folder)));
}

bool FolderLock::waitForOtherSave()
{
    const LockWaiting waiting = LockWaitingScope::innermost();
    if (!waiting) {
        m_held = m_lock.tryLock(kWaitForOtherSaveMs);
        return m_held || m_lock.error() != QLockFile::LockFailedError;
    }
    // Asked between short tries, for as long as the user waits.
    while (!m_held) {
        if (!waiting(m_folder))
            throw Error(QStringLiteral("Das Speichern in %1 wurde abgebrochen, weil dort gerade ein anderes "
                                       "Programm speichert. Es wurde nichts geändert.")
                            .arg(QDir::toNativeSeparators(m_folder)));
        m_held = m_lock.tryLock(kAskEveryMs);
        if (!m_held && m_lock.error() != QLockFile::LockFailedError)
            return true; // no lock file can be made: the save names that cause
    }
    return true;
}

} // namespace velisto
