#pragma once
// Saves and the recovery of interrupted saves take a lock file in the folder
// they change, so that a save of a second instance of the program or of
// velisto-render at the same moment is never taken for an interrupted one.
// A lock left by a process that died is taken over (QLockFile sees that its
// process is gone). A lock file that is none (a folder, a FIFO, a link, a
// file that no QLockFile wrote) is reported at once and never read: a FIFO
// would block forever.
#include <QLockFile>
#include <QString>
#include <functional>

namespace velisto {

// Called again and again while a save waits for another process's lock,
// with the folder; returns false when the user cancels the save.
using LockWaiting = std::function<bool(const QString &folder)>;

// While one lives, a FolderLock on the same thread that has to wait asks
// its function instead of only waiting, so that a window can show a note
// with "Abbrechen" and keep painting. One per command; they nest.
class LockWaitingScope {
public:
    explicit LockWaitingScope(LockWaiting waiting);
    ~LockWaitingScope();
    LockWaitingScope(const LockWaitingScope &) = delete;
    LockWaitingScope &operator=(const LockWaitingScope &) = delete;

    // The function of the innermost scope on this thread; empty without one.
    static LockWaiting innermost();

private:
    LockWaiting m_waiting;
    const LockWaitingScope *m_outer;
};

class FolderLock {
public:
    enum class Wait {
        No,           // recovery: when another process saves there, it leaves the folder alone
        ForOtherSaves // a save: waits for the other save, and throws Error when that takes too long,
                      // when the user cancels, or when the lock file is none
    };
    FolderLock(const QString &folder, Wait wait);
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // False when another process holds the lock (Wait::No), when the lock
    // file is none (problem() says why), or when no lock file can be made
    // there (a folder without write access, where nothing can be saved or
    // recovered either: the save then names that cause).
    bool held() const { return m_held; }
    const QString &folder() const { return m_folder; }
    // The German message about a lock file that is none; empty otherwise.
    const QString &problem() const { return m_problem; }

private:
    bool waitForOtherSave();

    QString m_folder;
    QLockFile m_lock;
    bool m_held = false;
    QString m_problem;
};

// The name of the lock file in a folder.
QString folderLockName();

} // namespace velisto
