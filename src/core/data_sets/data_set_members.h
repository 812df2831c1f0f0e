#pragma once
// The files a data set is made of beside its picture and companion: the
// practitioner's note on the visit.
#include <QString>

namespace velisto {

// The note of a data set: the picture's file name without its extension,
// then ".txt" (Anna151220261405.bmp -> Anna151220261405.txt), in its folder.
QString dataSetNoteName(const QString &picturePath);

} // namespace velisto
