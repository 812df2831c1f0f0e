/*
 * Looks up a chakra's name in a fixed table.
 */
#include "base/chakra_names.h"

namespace velisto {

QString chakraName(int chakra)
{
    // The empty entry 0 lets the chakra number serve as the index; the range check must come
    // before the access.
    static const char *const names[8] = {
        "",
        "Muladhara- oder Wurzel-Chakra",
        "Svadhistahana- oder Sakral-Chakra",
        "Manipura- oder Solarplexus-Chakra",
        "Anahata- oder Herz-Chakra",
        "Vishuddha- oder Hals-Chakra",
        "Anja- oder Stirn-Chakra",
        "Sahasrara- oder Kronen-Chakra",
    };
    if (chakra < 1 || chakra > 7)
        return QString();
    return QString::fromUtf8(names[chakra]);
}

} // namespace velisto
