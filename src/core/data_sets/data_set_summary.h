#pragma once
// What a list of saved data sets shows of each one: the picture, the
// person, when the aura was recorded and the questions behind it, read from
// the companion file. A folder is scanned into such summaries, newest first,
// and filtered by a typed name.
#include "base/shared_state.h"
#include "data_sets/name_search.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

namespace velisto {

struct DataSetSummary {
    enum class Companion { Present, Missing, Damaged };

    QString picturePath;
    QString companionPath;
    Companion companion = Companion::Missing;
    QString damage;                                       // the reading error of a damaged companion
    QString personName;                                   // as recorded; empty without a readable companion
    QString recordDate;                                   // "15.12.2026" as recorded
    QString recordTime;                                   // "14:05 Uhr" as recorded
    std::array<QByteArray, kChakraCount + 1> questions{}; // 1..7, as recorded
    QDateTime pictureModified;
    // The recorded date and time, or the picture's time where the companion
    // cannot be read or its date is not a date.
    QDateTime sortMoment;

    bool canOpen() const { return companion == Companion::Present; }
    // The person's name, or the picture's file name without its extension
    // when there is none.
    QString displayName() const;
    // "15.12.2026, 14:05 Uhr": as recorded, or the picture's time.
    QString displayMoment() const;
};

// The summary of the data set of one picture. Never throws: a companion that
// cannot be read is marked damaged with the reason.
DataSetSummary readDataSetSummary(const QString &picturePath);

// Every data set (every *.bmp, in any letter case) of the folder, newest
// first. A missing folder gives an empty list.
QList<DataSetSummary> scanDataSets(const QString &folder);

// Newest first by sortMoment; equal moments by picture path.
void sortNewestFirst(QList<DataSetSummary> &summaries);

// The moment a data set records: a date like "15.12.2026" (also "1.2.2026"
// or "15.12.26") and a time like "14:05 Uhr" or "14:05:33"; a date without
// a readable time counts from midnight. Invalid when the date is not one.
QDateTime recordedMoment(const QString &date, const QString &time);

// Whether the data set's name (the person's or the picture's file name)
// contains the searched text.
bool matchesSearch(const DataSetSummary &summary, const NameSearch &search);

// Whether two data sets rest on the same seven questions (exact comparison).
bool sameQuestions(const std::array<QByteArray, kChakraCount + 1> &first,
                   const std::array<QByteArray, kChakraCount + 1> &second);

} // namespace velisto
