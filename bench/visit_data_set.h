#pragma once
// A data set of the benchmarks' generated folders: data set `index` of
// `person`, recorded 97 hours after the one before from 1 January 2020,
// with intensities that differ from set to set.
#include "base/shared_state.h"
#include "base/windows1252.h"

#include <QDateTime>
#include <cstdint>

inline velisto::SharedState visitDataSet(int index, const QString &person, const QByteArray &question)
{
    velisto::SharedState set;
    set.PersonName = velisto::toWindows1252(person);
    const QDateTime moment = QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(qint64(index) * 97 * 3600);
    set.RecordDate = moment.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    set.RecordTime = moment.toString(QStringLiteral("hh:mm")).toLatin1() + " Uhr";
    for (int k = 1; k <= velisto::kChakraCount; ++k) {
        set.ChakraIntensity[k] = std::uint8_t((index * 7 + k * 13) % 101);
        set.ChakraText[k] = question + QByteArray::number(k);
    }
    return set;
}
