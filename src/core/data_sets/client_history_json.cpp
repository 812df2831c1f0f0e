/*
 * Builds each visit's object from two sources, the history entry for the moment and the overall
 * value and the loaded companion for everything recorded as text or per chakra, then joins the
 * finished objects in the order given.
 */
#include "data_sets/client_history_json.h"

#include "base/windows1252.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace velisto {

QJsonObject visitJson(const ClientVisit &visit, const SharedState &loaded, const QStringList &fileNames)
{
    QJsonArray intensities;
    QJsonArray questions;
    // The chakra arrays are used from index 1, the JSON arrays from 0: chakra 1 becomes element 0.
    for (int k = 1; k <= kChakraCount; ++k) {
        intensities.append(int(loaded.ChakraIntensity[k]));
        questions.append(fromWindows1252(loaded.ChakraText[k]));
    }
    // "date" and "time" come from the parsed moment in fixed formats; "recordedDate" and
    // "recordedTime" keep the companion's own wording.
    return {
        {QStringLiteral("name"), fromWindows1252(loaded.PersonName)},
        {QStringLiteral("date"), visit.moment.date().toString(Qt::ISODate)},
        {QStringLiteral("time"), visit.moment.time().toString(QStringLiteral("hh:mm"))},
        {QStringLiteral("recordedDate"), fromWindows1252(loaded.RecordDate)},
        {QStringLiteral("recordedTime"), fromWindows1252(loaded.RecordTime)},
        {QStringLiteral("intensities"), intensities},
        {QStringLiteral("questions"), questions},
        {QStringLiteral("overall"), visit.overall},
        {QStringLiteral("files"), QJsonArray::fromStringList(fileNames)},
    };
}

QByteArray visitsJson(const QList<QJsonObject> &visits)
{
    QJsonArray array;
    for (const QJsonObject &visit : visits)
        array.append(visit);
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace velisto
