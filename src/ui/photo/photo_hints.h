#pragma once
// The guidance texts of the photo window, one per step, line for line with
// their leading blanks.
#include <QStringList>

namespace velisto {

QStringList HintStart();
QStringList HintName();
QStringList HintPosition();
QStringList HintChakra6();
QStringList HintChakra1();
QStringList HintAura();

} // namespace velisto
