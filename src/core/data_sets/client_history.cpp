/*
 * Picks one person's data sets out of a list of summaries and divides them into visits that can be
 * shown and unread sets with a reason. personOf decides whom a set belongs to, and clientHistory
 * compares that name as a whole and sorts both lists. picturesOf and historyPeriod work on the
 * finished history; the period relies on the visits standing newest first.
 */
#include "data_sets/client_history.h"

#include "charts/evaluation_chart.h"
#include "data_sets/name_search.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace velisto {

QString personOf(const DataSetSummary &summary)
{
    // A recorded name counts only if the set can be opened and the name is not blank; otherwise
    // the file name has to do.
    if (summary.canOpen() && !summary.personName.trimmed().isEmpty())
        return summary.personName.trimmed();
    // Only the digits at the very end go: "Anna 2 Meier151220261405" gives "Anna 2 Meier".
    static const QRegularExpression dateAndTimeDigits(QStringLiteral("\\d+$"));
    QString name = summary.fileBaseName();
    name.remove(dateAndTimeDigits);
    return name.trimmed();
}

ClientHistory clientHistory(const QList<DataSetSummary> &dataSets, const QString &personName)
{
    ClientHistory history;
    history.personName = personName.trimmed();
    const NameSearch person(history.personName);
    for (const DataSetSummary &set : dataSets) {
        if (!person.matchesWhole(personOf(set)))
            continue;
        const QString fileName = set.invalidFileName.isEmpty() ? QFileInfo(set.picturePath).fileName()
                                                               : set.invalidFileName;
        // The first case that applies gives the reason. An invalid file name comes first and
        // leaves the path empty, which makes picturesOf pass over the set.
        if (!set.invalidFileName.isEmpty()) {
            history.unread.append({fileName, QStringLiteral("Dateiname ist kein gültiges UTF-8"), QString()});
        } else if (set.companion == DataSetSummary::Companion::Missing) {
            history.unread.append({fileName, QStringLiteral("Datendatei fehlt"), set.picturePath});
        } else if (set.companion == DataSetSummary::Companion::Damaged) {
            history.unread.append({fileName, set.damageInWords, set.picturePath});
        } else if (!set.momentProblem.isEmpty()) {
            // Never shown at a moment the companion does not record.
            history.unread.append({fileName, set.momentProblem, set.picturePath});
        } else {
            // The overall value is computed once here, so the tables made from the history need
            // not work it out again.
            history.visits.append(
                {set.picturePath, set.sortMoment, set.intensities, overallIntensity(set.intensities)});
        }
    }
    // The summaries come newest first; a caller's own list may not.
    std::stable_sort(history.visits.begin(), history.visits.end(),
                     [](const ClientVisit &a, const ClientVisit &b) { return a.moment > b.moment; });
    // Sorted by name so that the order does not depend on how the summaries came in.
    std::sort(history.unread.begin(), history.unread.end(),
              [](const UnreadVisit &a, const UnreadVisit &b) { return a.fileName < b.fileName; });
    return history;
}

ClientHistory readClientHistory(const QString &folder, const QString &personName)
{
    return clientHistory(recoverAndListDataSets(folder), personName);
}

QStringList picturesOf(const ClientHistory &history)
{
    QStringList pictures;
    for (const ClientVisit &visit : history.visits)
        pictures << visit.picturePath;
    for (const UnreadVisit &set : history.unread) {
        if (!set.picturePath.isEmpty())
            pictures << set.picturePath;
    }
    return pictures;
}

QString historyPeriod(const ClientHistory &history)
{
    // first() and last() must not be called on an empty list.
    if (history.visits.isEmpty())
        return {};
    // Newest first means the earliest visit stands last.
    const QString first = history.visits.last().date();
    const QString last = history.visits.first().date();
    return first == last ? first : first + QStringLiteral(" bis ") + last;
}

} // namespace velisto
