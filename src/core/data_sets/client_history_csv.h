#pragma once
// A client's history as a CSV file that a German spreadsheet opens
// directly: semicolons, UTF-8 with a byte order mark, dates as TT.MM.JJJJ,
// one row per visit, newest first, the person's name in each, under the
// table's column titles.
#include "data_sets/client_history.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velisto {

// "Datum", "Uhrzeit", the seven chakra names as the charts write them, "Gesamt".
QStringList historyColumnTitles();

// The file's bytes, lines ended with CR LF: "Name", then historyColumnTitles.
QByteArray historyCsv(const ClientHistory &history);

// Writes historyCsv to path through the program's safe save. Throws Error.
void saveHistoryCsv(const QString &path, const ClientHistory &history);

} // namespace velisto
