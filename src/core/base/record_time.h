#pragma once
// How a data set records when its aura was made: the date as dd.MM.yyyy and
// the time as hh:mm followed by " Uhr".
#include <QByteArray>
#include <QDateTime>

namespace velisto {

// "15.12.2026"
QByteArray formatRecordDate(const QDateTime &moment);
// "14:05 Uhr" (seconds dropped)
QByteArray formatRecordTime(const QDateTime &moment);

} // namespace velisto
