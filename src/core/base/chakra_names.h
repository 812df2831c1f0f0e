#pragma once
// The names of the seven chakras as the charts write them.
#include <QString>

namespace velisto {

// Chakra c (1..7), such as "Muladhara- oder Wurzel-Chakra" for 1; empty
// outside 1..7.
QString chakraName(int chakra);

} // namespace velisto
