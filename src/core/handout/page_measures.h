#pragma once
// What the printed pages of the handout and the letterhead measure with:
// millimetres of an A4 page in device pixels, and the program's typeface at
// a size in those pixels.
#include <QFont>

namespace velisto {

// Millimetres on an A4 page (297 mm on its longer side) in device pixels.
double pageMillimetre(int pageWidth, int pageHeight);

// The program's typeface, `pixels` high (at least 1).
QFont pageFont(double pixels, bool bold = false);

} // namespace velisto
