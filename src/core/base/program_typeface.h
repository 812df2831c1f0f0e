#pragma once
// The program's typeface: the nearest available typefaces to the classic
// dialog font, in the order they are tried. Windows and drawings both use it.
#include <QStringList>

namespace velisto {

QStringList programFontFamilies();

} // namespace velisto
