#pragma once
// The files a data set is made of, for everything that handles a set as a
// whole (exporting, deleting, renaming a person's visits): its picture, its
// companion and the practitioner's note beside it.
#include <QString>
#include <QStringList>

namespace velisto {

// The note of a data set: the picture's file name without its extension,
// then ".txt" (Anna151220261405.bmp -> Anna151220261405.txt), in its folder.
QString dataSetNoteName(const QString &picturePath);

// The picture, its companion (companionName) and its note, as far as they
// exist, in this order; the picture also when it is gone.
QStringList filesOfDataSet(const QString &picturePath);

} // namespace velisto
