#pragma once
// Correcting a client's misspelt name across all her visits: the name line
// of every companion and the file names of every data set ("Anna Müler
// 151220261405.bmp" -> "Anna Müller151220261405.bmp", the digits of date
// and time kept), saved together with the renames through one journal, so
// that a crash leaves every visit under the old or under the new name,
// never a set split between them.
#include "data_sets/client_history.h"
#include "files/save_file.h"

#include <QString>

namespace velisto {

// The set's file name under the corrected name: the name (any "/" or "\"
// made "-"), then the digits the old name ends in before its extension,
// then the rest of the old name after them ("Anna Müler151220261405.dat",
// "Anna Müller" -> "Anna Müller151220261405.dat").
QString correctedFileName(const QString &fileName, const QString &pictureBaseName, const QString &newName);

// Writes newName into every companion of the person's sets and renames
// every file of them (filesOfDataSet). Refused with a German Error before
// anything changes when the name is empty or has a character Windows-1252
// cannot store, when a new file name is taken already, or when two sets
// would get the same name. Returns how many files were renamed or
// rewritten. afterStep is saveTogether's.
int correctClientName(const ClientHistory &history, const QString &newName, const SaveStepObserver &afterStep = {});

} // namespace velisto
