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

// The line above the step's hint while suggested points are shown: which
// ones, and that Ctrl+Return takes them. Empty when none is shown.
QString HintSuggestion(bool chakra6, bool chakra1);
// The line instead while the person was found but the points pass the
// checks only in a part of the photograph: Ctrl+B chooses it.
QString HintSuggestionInPart();
// The line once a photograph is loaded when the person finder's models
// are missing.
QString HintNoSuggestions();

} // namespace velisto
