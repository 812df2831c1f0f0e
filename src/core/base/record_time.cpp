/*
 * Formats a moment's date and time as Latin-1 bytes; in the patterns, MM means months and mm
 * minutes.
 */
#include "base/record_time.h"

namespace velisto {

QByteArray formatRecordDate(const QDateTime &moment)
{
    return moment.date().toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
}

QByteArray formatRecordTime(const QDateTime &moment)
{
    return moment.time().toString(QStringLiteral("hh:mm")).toLatin1() + " Uhr";
}

} // namespace velisto
