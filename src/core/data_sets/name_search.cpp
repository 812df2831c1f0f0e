#include "data_sets/name_search.h"

namespace velisto {
namespace {

enum class Umlauts { Spelled, Plain };

// The name in lower case with single blanks, accents dropped, umlauts
// either spelled out ("ü" -> "ue") or reduced to their letter ("ü" -> "u").
QString searchKey(const QString &text, Umlauts umlauts)
{
    QString key = text.simplified().normalized(QString::NormalizationForm_C).toCaseFolded();
    key.replace(QChar(0xDF), QStringLiteral("ss"));
    if (umlauts == Umlauts::Spelled) {
        key.replace(QChar(0xE4), QStringLiteral("ae"));
        key.replace(QChar(0xF6), QStringLiteral("oe"));
        key.replace(QChar(0xFC), QStringLiteral("ue"));
    }
    // Other accents (and the remaining umlauts) lose their marks: é -> e.
    const QString decomposed = key.normalized(QString::NormalizationForm_D);
    key.clear();
    for (const QChar ch : decomposed) {
        if (ch.category() != QChar::Mark_NonSpacing)
            key.append(ch);
    }
    return key;
}

} // namespace

NameSearch::NameSearch(const QString &typed)
    : m_spelled(searchKey(typed, Umlauts::Spelled)), m_plain(searchKey(typed, Umlauts::Plain))
{
}

bool NameSearch::matches(const QString &name) const
{
    return searchKey(name, Umlauts::Spelled).contains(m_spelled) || searchKey(name, Umlauts::Plain).contains(m_plain);
}

bool NameSearch::matchesWhole(const QString &name) const
{
    return searchKey(name, Umlauts::Spelled) == m_spelled || searchKey(name, Umlauts::Plain) == m_plain;
}

bool nameMatches(const QString &name, const QString &typed) { return NameSearch(typed).matches(name); }

} // namespace velisto
