#pragma once
// The companion text file of a saved aura picture (62 lines): person, date,
// time, the nine aura colours, the seven intensities, the nine aura points
// and the seven texts the chakra values rest on.
#include "base/shared_state.h"
#include "files/save_file.h"
#include "pictures/picture_writer.h"

#include <QString>

namespace velisto {

constexpr int kDataSetLineCount = 62;

// The companion of a picture: its name with the last three characters
// replaced by "dat" (Anna.bmp -> Anna.dat). Where the file's own name is
// shorter than three characters, "dat" is appended instead, so the
// companion always stays in the picture's folder.
QString companionName(const QString &imagePath);

// The name a data set's picture is saved under, from the name chosen in the
// save dialog: unchanged when it ends in "." and three letters or digits
// ("Anna.BMP", "x.png"), otherwise with ".bmp" added ("Dr. Test151220261257"
// -> "Dr. Test151220261257.bmp"), so that its companion gets a name of its
// own and the set can be loaded again.
QString dataSetPictureName(const QString &chosen);

// The name the save dialog offers for a data set: the person's name, then
// the first 10 characters of the date without ".", then the first 5 of the
// time without ":" ("Anna" 15.12.2026 14:05 Uhr -> "Anna151220261405").
// Every "/" and "\" becomes "-", so the name stays in the offered folder.
QByteArray defaultDataSetName(const SharedState &state);

// Writes the companion of the picture from the state. Throws Error.
void EvalSpeichern(const QString &imagePath, const SharedState &state);

// The picture at imagePath, its companion and the state's VisitNote
// (visitNoteFiles) as files to save together.
// Throws Error, before anything is written, for a name whose companion is
// the picture itself (one ending in "dat", in any case).
QList<FileToSave> dataSetFiles(const QImage &picture, const QString &imagePath, const SharedState &state,
                               PictureFormat format, int jpegQuality = kDefaultJpegQuality);

// Saves a data set: the picture as a 24-bit BMP at imagePath, its
// companion and its note, all or none (see saveTogether). Throws Error.
void saveDataSet(const QImage &picture, const QString &imagePath, const SharedState &state);

// Reads the companion of the picture into the state; returns false and
// changes nothing when there is none. A bad number line throws Error, with
// the values before it already stored.
bool EvalLaden(const QString &imagePath, SharedState &state);

} // namespace velisto
