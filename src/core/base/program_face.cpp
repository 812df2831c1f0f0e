/*
 * Supplies the font families, with Liberation Sans ahead of DejaVu Sans.
 */
#include "base/program_face.h"

namespace velisto {

QStringList programFontFamilies()
{
    return QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

} // namespace velisto
