/*
 * Builds a font sized in pixels, with DejaVu Sans as the fallback where Liberation Sans is
 * missing.
 */
#include "program_font.h"
#include <QStringList>

namespace velisto {

QFont programFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace velisto
