#pragma once
// The record of what was done with clients' data as a whole (an export, a
// deletion, a name correction): one line each in AuraEval/Protokoll.txt,
// Windows-1252 with CR LF like the program's other texts, so that a
// practitioner asked what happened to a client's data can answer. A
// deletion's line names no person: the record must not keep what was
// deleted.
#include <QDateTime>
#include <QString>

namespace velisto {

// FOLDER/Protokoll.txt, FOLDER being the data sets' folder (AuraEval).
QString protocolPath(const QString &dataSetFolder);

// "04.01.2027 05:30 Uhr: what" (characters Windows-1252 cannot hold become "?").
QString protocolLine(const QDateTime &when, const QString &what);

// Appends the line to the protocol through the program's safe save: the
// file is written anew with the line added. Throws Error.
void appendToProtocol(const QString &dataSetFolder, const QString &what,
                      const QDateTime &when = QDateTime::currentDateTime());

// "1 Datei", "12 Dateien".
QString fileCount(int files);

} // namespace velisto
