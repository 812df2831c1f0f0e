#pragma once
// Finding a person by a typed part of the name, the way people type German
// names: letter case does not matter, and an umlaut matches both its
// spellings ("Müller" is found by "müller", "mueller" and "muller").
#include <QString>

namespace velisto {

// A typed text to search names for, prepared once for many names.
class NameSearch {
public:
    explicit NameSearch(const QString &typed);
    // Whether name contains the typed text, ignoring case and umlaut
    // spelling; an empty typed text matches every name.
    bool matches(const QString &name) const;
    // Whether name is the typed text as a whole by the same rules: the
    // same person, not one whose name only contains it.
    bool matchesWhole(const QString &name) const;

private:
    QString m_spelled; // umlauts spelled out: "ü" -> "ue"
    QString m_plain;   // umlauts reduced to their letter: "ü" -> "u"
};

// Whether name contains typed, as NameSearch(typed).matches(name).
bool nameMatches(const QString &name, const QString &typed);

} // namespace velisto
