#pragma once
// Puts a folder right after saves that were interrupted by a crash, a kill
// or a power cut, as a database recovers its journal: a data set whose save
// did not finish gets its old picture and companion back (the pair matches
// again), a finished one loses the old versions kept aside, and the
// temporaries of unfinished saves are removed. The program does this for
// its folders when it starts and whenever the picker reads a folder; every
// save of several files does it before it begins.
//
// Recovery acts only on what the program itself wrote there: the entries
// of its journals that name files of the folder (save_journal.h) and whose
// files are still the regular files the journal recorded. A journal it does
// not trust, or one naming a file that is there but is none the journal
// recorded (replaced, or on a medium mounted under another device number),
// is set aside under another name for inspection, never deleted; old
// versions that no journal names ("NAME.vorher") are left as they are.
#include <QString>
#include <QStringList>

namespace velisto {

class FolderLock;

// Recovers `folder` unless another process is saving there right now (it
// is then left alone) or the folder cannot be changed. Returns what it did
// that the user must know, one German line each: a save taken back, a new
// data set of an unfinished save removed, a journal set aside (naming the
// file that did not match, if that was why), a lock file
// that is none (the folder is then left alone). Never throws.
QStringList recoverInterruptedSaves(const QString &folder);

// The same for a caller that holds the folder's lock already.
QStringList recoverInterruptedSaves(const QString &folder, const FolderLock &heldLock);

// The prefix of the program's temporary files while it saves.
QString temporaryFilePrefix();

// The prefix a journal that recovery did not trust is renamed with.
QString setAsideJournalPrefix();

} // namespace velisto
