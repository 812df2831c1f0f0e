#pragma once
// A client's history as an Excel workbook (.xlsx, through libxlsxwriter,
// the one unit that includes it), which a spreadsheet opens without asking
// how to import it: a title row with the person's name and the period, the
// table's column titles, then one row per visit, newest first, the date and
// the time as real dates and times, the values as numbers.
#include "data_sets/client_history.h"

#include <QByteArray>
#include <QString>

namespace velisto {

// The workbook's bytes. Throws Error.
QByteArray historyWorkbook(const ClientHistory &history);

// Writes historyWorkbook to path through the program's safe save. Throws Error.
void saveHistoryWorkbook(const QString &path, const ClientHistory &history);

} // namespace velisto
