/*
 * Lists Liberation Sans first, so DejaVu Sans serves only where it is missing.
 */
#include "base/program_typeface.h"

namespace velisto {

QStringList programFontFamilies()
{
    return QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

} // namespace velisto
