#pragma once
// A client's history: every saved visit of one person in a folder, with the
// recorded moment and the seven intensities and the overall intensity each
// companion gives, and the sets of that person whose companion cannot be
// read, each with the reason.
#include "data_sets/data_set_summary.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace velisto {

struct ClientVisit {
    QString picturePath;
    // The recorded date and time, so that two visits on one day stay apart
    // (a set whose date or time is none is not a visit but unread).
    QDateTime moment;
    std::array<std::uint8_t, kChakraCount + 1> intensities{}; // 1..7, percent
    int overall = 0;                                          // as the evaluation chart computes it

    QString date() const { return moment.toString(QStringLiteral("dd.MM.yyyy")); } // TT.MM.JJJJ
    QString time() const { return moment.toString(QStringLiteral("hh:mm")); }
};

struct UnreadVisit {
    QString fileName; // the picture's file name
    // In plain words: "Datendatei fehlt", "Zeile 5 der Datendatei ist keine
    // Zahl", "Zeile 2 der Datendatei ist kein gültiges Datum: „31.02.2026“".
    QString reason;
    QString picturePath; // empty where Qt cannot name the file (not valid UTF-8)
};

struct ClientHistory {
    QString personName;
    QList<ClientVisit> visits; // newest first
    QList<UnreadVisit> unread; // by file name
};

// The person a data set belongs to: the recorded name, or for a set
// without a readable one the picture's file name without the digits of
// date and time that the save dialog appends ("Anna151220261405" -> "Anna").
QString personOf(const DataSetSummary &summary);

// The visits of the person among the folder's data sets: every set whose
// person (personOf) is personName as a whole under the picker's search
// rules (case, umlauts and ß written out or not), never one whose name
// only contains it.
ClientHistory clientHistory(const QList<DataSetSummary> &dataSets, const QString &personName);

// The same for the data sets of a folder, read afresh.
ClientHistory readClientHistory(const QString &folder, const QString &personName);

// The pictures of every data set of the person whose files can be named:
// the visits', newest first, then the unread sets'. Each set's files are
// filesOfDataSet of its picture.
QStringList picturesOf(const ClientHistory &history);

// The first and the last visit's date, "12.01.2026 bis 15.12.2026" (one
// date for one day); empty without visits.
QString historyPeriod(const ClientHistory &history);

} // namespace velisto
