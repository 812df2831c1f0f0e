#pragma once
// The practitioner's note on a visit: a UTF-8 text file beside the data set
// (dataSetNoteName), saved with the set and shown where the set is.
#include "files/save_file.h"

#include <QString>

namespace velisto {

// The most a note file may hold; a larger one is refused as no note.
constexpr qint64 kLargestNoteBytes = 1 << 20;

// The note of the data set whose picture is at picturePath; empty when it
// has none. Throws Error when the note exists but cannot be read.
QString readVisitNote(const QString &picturePath);

// The note's file to save together with the set: written when there is a
// note, and also when an old note lies there, so that a set saved under
// that name never keeps another visit's note. Nothing when neither, nor
// for a picture whose own name is the note's.
QList<FileToSave> visitNoteFiles(const QString &picturePath, const QString &note);

// Saves the note of a set that is saved already, through the safe save.
// Throws Error.
void saveVisitNote(const QString &picturePath, const QString &note);

} // namespace velisto
