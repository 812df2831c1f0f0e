#pragma once
// Saves and the recovery of interrupted saves take a lock file in the folder
// they change, so that a save of a second instance of the program or of
// velisto-render at the same moment is never taken for an interrupted one.
// A lock left by a process that died is taken over (QLockFile sees that its
// process is gone).
#include <QLockFile>
#include <QString>

namespace velisto {

class FolderLock {
public:
    enum class Wait {
        No,           // recovery: when another process saves there, it leaves the folder alone
        ForOtherSaves // a save: waits for the other save, and throws Error when that takes too long
    };
    FolderLock(const QString &folder, Wait wait);
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // False when another process holds the lock (Wait::No), or when no lock
    // file can be made there (a folder without write access, where nothing
    // can be saved or recovered either: the save then names that cause).
    bool held() const { return m_held; }
    const QString &folder() const { return m_folder; }

private:
    QString m_folder;
    QLockFile m_lock;
    bool m_held = false;
};

// The name of the lock file in a folder.
QString folderLockName();

} // namespace velisto
