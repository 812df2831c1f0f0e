#pragma once
// Finding a person by a typed part of the name, the way people type German
// names: letter case does not matter, and an umlaut matches both its
// spellings ("Müller" is found by "müller", "mueller" and "muller").
#include <QString>

namespace velisto {

// Whether name contains typed, ignoring case and umlaut spelling; an empty
// typed text matches every name.
bool nameMatches(const QString &name, const QString &typed);

} // namespace velisto
