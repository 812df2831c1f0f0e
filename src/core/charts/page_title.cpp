/*
 * Joins the stored name, date and time into the document name of a page; the overload for the
 * shared state forwards its fields to the one taking bytes.
 */
#include "charts/page_title.h"

#include "base/windows1252.h"

#include <QStringList>

namespace velisto {

QString pageTitle(const QByteArray &personName, const QByteArray &recordDate, const QByteArray &recordTime)
{
    QStringList parts;
    for (const QByteArray &stored : {personName, recordDate, recordTime}) {
        // simplified() also turns inner line breaks into blanks, and a field of blanks alone
        // becomes empty, so it is left out together with its comma.
        const QString part = fromWindows1252(stored).simplified();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.isEmpty() ? QStringLiteral("Velisto-Fotografie") : parts.join(QStringLiteral(", "));
}

QString pageTitle(const SharedState &state) { return pageTitle(state.PersonName, state.RecordDate, state.RecordTime); }

QString comparisonPageTitle(const QString &first, const QString &second)
{
    return first + QStringLiteral(" – ") + second;
}

} // namespace velisto
