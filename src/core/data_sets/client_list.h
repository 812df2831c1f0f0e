#pragma once
// The clients of a folder: one entry per person among its data sets, the
// same person as the history finds her (the whole name under the search's
// rules), with her newest set, her name as last written, her number of
// visits and the date of the last one.
#include "data_sets/data_set_summary.h"

#include <QList>
#include <QString>

namespace velisto {

struct ClientEntry {
    QString name;          // as written in her newest set that records one
    DataSetSummary newest; // her newest set, whose picture stands for her
    int visits = 0;        // her data sets, also those that cannot be read
    QString lastDate;      // "15.12.2026": the date of the newest set

    // "1 Besuch, 15.12.2026", "3 Besuche, zuletzt 15.12.2026"
    QString visitsText() const;
};

// The persons among the data sets (newest first as given), newest first:
// each set goes to the person of the newest set before it whose name it is
// as a whole (personOf, NameSearch::matchesWhole).
QList<ClientEntry> listClients(const QList<DataSetSummary> &dataSets);

// Whether the person's name or the date of her last visit contains the
// searched text.
bool matchesSearch(const ClientEntry &client, const NameSearch &search);

} // namespace velisto
