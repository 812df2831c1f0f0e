/*
 * Builds a font sized in pixels, not points, so the screen's DPI does not change it.
 */
#include "framework/program_font.h"

#include "base/program_typeface.h"

namespace velisto {

QFont programFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(programFontFamilies());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace velisto
