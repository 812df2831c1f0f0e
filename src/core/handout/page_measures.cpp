/*
 * Derives one scale from the page's longer side, the same for portrait and landscape, and sizes
 * fonts in whole device pixels.
 */
#include "handout/page_measures.h"

#include "base/program_typeface.h"

#include <algorithm>

namespace velisto {

double pageMillimetre(int pageWidth, int pageHeight) { return std::max(pageWidth, pageHeight) / 297.0; }

QFont pageFont(double pixels, bool bold)
{
    QFont font;
    font.setFamilies(programFontFamilies());
    font.setPixelSize(std::max(1, int(pixels)));
    font.setBold(bold);
    return font;
}

} // namespace velisto
