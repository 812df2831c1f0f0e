#pragma once
// Puts a folder right after saves that were interrupted by a crash, a kill
// or a power cut, as a database recovers its journal: a data set whose save
// did not finish gets its old picture and companion back (the pair matches
// again), a finished one loses the old versions kept aside, and the
// temporaries of unfinished saves are removed. The program does this for
// its folders when it starts and whenever the picker reads a folder; every
// save of several files does it before it begins.
#include <QString>

namespace velisto {

class FolderLock;

// Recovers `folder` unless another process is saving there right now (it
// is then left alone) or the folder cannot be changed. Never throws.
void recoverInterruptedSaves(const QString &folder);

// The same for a caller that holds the folder's lock already.
void recoverInterruptedSaves(const QString &folder, const FolderLock &heldLock);

// The prefix of the program's temporary files while it saves.
QString temporaryFilePrefix();

} // namespace velisto
