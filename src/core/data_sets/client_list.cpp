#include "data_sets/client_list.h"

#include "data_sets/client_history.h"

namespace velisto {

QString ClientEntry::visitsText() const
{
    if (visits == 1)
        return QStringLiteral("1 Besuch, ") + lastDate;
    return QStringLiteral("%1 Besuche, zuletzt %2").arg(visits).arg(lastDate);
}

QList<ClientEntry> listClients(const QList<DataSetSummary> &dataSets)
{
    QList<ClientEntry> clients;
    QList<NameSearch> persons; // one per client, for her first set's name
    QList<bool> nameWritten;   // whether the client's name comes from a companion
    for (const DataSetSummary &set : dataSets) {
        const QString person = personOf(set);
        const bool written = set.canOpen() && !set.personName.trimmed().isEmpty();
        qsizetype found = -1;
        for (qsizetype c = 0; c < clients.size() && found < 0; ++c) {
            if (persons[c].matchesWhole(person))
                found = c;
        }
        if (found < 0) {
            clients.append({person, set, 0, set.displayDate()});
            persons.append(NameSearch(person));
            nameWritten.append(written);
            found = clients.size() - 1;
        } else if (!nameWritten[found] && written) {
            // A name read from a file name stands in until a companion writes one.
            clients[found].name = person;
            nameWritten[found] = true;
        }
        ++clients[found].visits;
    }
    return clients;
}

bool matchesSearch(const ClientEntry &client, const NameSearch &search)
{
    return search.matches(client.name) || search.matches(client.lastDate);
}

} // namespace velisto
