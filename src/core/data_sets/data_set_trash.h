#pragma once
// Removing a saved data set the way desktops remove files: its picture, its
// companion and its note go into the desktop's trash together, from where
// the user can put them back. Nothing is ever deleted.
#include <QString>

namespace velisto {

// Moves the picture, its companion and its note (where there are) into the
// trash. Throws Error with a German message when that fails; the data set
// is then where it was, whole.
void moveDataSetToTrash(const QString &picturePath);

} // namespace velisto
