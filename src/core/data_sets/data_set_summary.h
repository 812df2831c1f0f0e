#pragma once
// What a list of saved data sets shows of each one: the picture, the
// person, when the aura was recorded and the questions behind it, read from
// the companion file. A folder is listed as such summaries, newest first,
// and filtered by a typed name. Only the start of each line is kept, so a
// companion of hundreds of megabytes (or a name of megabytes) is listed,
// shown and searched at once.
#include "base/shared_state.h"
#include "data_sets/name_search.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

namespace velisto {

// The most characters of a name, date or time a summary keeps: more than a
// tile or a confirmation shows. A longer one is cut and ends in "…".
constexpr qsizetype kSummaryTextCharacters = 300;
// The most bytes of a question a summary keeps, for comparing the questions
// of two data sets: more than any chart shows of a question.
constexpr qsizetype kSummaryQuestionBytes = 4000;

struct DataSetSummary {
    enum class Companion { Present, Missing, Damaged };

    QString picturePath; // with invalidFileName: as Qt reads the name, which opens no file
    QString companionPath;
    Companion companion = Companion::Missing;
    QString damage; // the reading error of a damaged companion, as loading reports it
    // The same in plain words, naming the line to blame where one is:
    // "Zeile 5 der Datendatei ist keine Zahl".
    QString damageInWords;
    QString personName;                                   // as recorded (cut); empty without a readable companion
    QString recordDate;                                   // "15.12.2026" as recorded (cut)
    QString recordTime;                                   // "14:05 Uhr" as recorded (cut)
    std::array<QByteArray, kChakraCount + 1> questions{}; // 1..7, as recorded (see summaryQuestions)
    // 1..7, as loading the set reads them.
    std::array<std::uint8_t, kChakraCount + 1> intensities{};
    QDateTime pictureModified;
    // The picture's file name, read as Windows-1252, when it is not valid
    // UTF-8 (Latin-1 bytes from an old copy): Qt can open no such file, so
    // the set is only listed, marked, until the user renames it; its
    // companion is not read. Empty for every other set.
    QString invalidFileName;
    // The recorded date and time, or the picture's time where the companion
    // cannot be read or its date is not a date.
    QDateTime sortMoment;
    // Why the recorded date or time is no moment (see momentProblem); empty
    // when both are readable or the companion is not.
    QString momentProblem;

    bool canOpen() const { return companion == Companion::Present && invalidFileName.isEmpty(); }
    // Whether the set can be moved into the trash (Qt can name its files).
    bool canMoveToTrash() const { return invalidFileName.isEmpty(); }
    // The picture's file name without its extension.
    QString fileBaseName() const;
    // The person's name, or the picture's file name without its extension
    // when there is none.
    QString displayName() const;
    // "15.12.2026, 14:05 Uhr": as recorded, or the picture's time.
    QString displayMoment() const;
    // "15.12.2026": the date of displayMoment.
    QString displayDate() const;
};

// The summary of the data set of one picture. The companion's lines are read
// by the rules loading the set reads them by, but only as far as the last
// question and each line only up to its bound. Never throws: a companion
// that cannot be read is marked damaged with the reason, as loading would
// refuse it.
DataSetSummary readDataSetSummary(const QString &picturePath);

// First recovers the saves that a crash interrupted in the folder
// (recoverInterruptedSaves, which writes there), then lists every data set
// of the folder, newest first: every *.bmp (in any letter case) and every
// *.png, *.jpg and *.jpeg with its companion, also those whose file names
// are not valid UTF-8 (marked, see invalidFileName). A missing folder gives
// an empty list. The one place where the data-set picker reads its folder.
QList<DataSetSummary> recoverAndListDataSets(const QString &folder);

// Newest first by sortMoment; equal moments by picture path.
void sortNewestFirst(QList<DataSetSummary> &summaries);

// The moment a data set records: a date like "15.12.2026" (also "1.2.2026"
// or "15.12.26") and a time like "14:05 Uhr" or "14:05:33"; a date without
// a readable time counts from midnight. Invalid when the date is not one.
QDateTime recordedMoment(const QString &date, const QString &time);

// Why a recorded date and time give no moment, in plain words naming the
// companion's line ("Zeile 2 der Datendatei ist kein gültiges Datum:
// „31.02.2026“"); empty when the date is a date and the time a time of day.
// Stricter than recordedMoment, which counts a missing time from midnight:
// for what is shown over a calendar, where no moment may be made up.
QString momentProblem(const QString &date, const QString &time);

// Whether the data set's name (the person's or the picture's file name) or
// its date as the tile shows it ("04.08.2026", so also "2026") contains the
// searched text.
bool matchesSearch(const DataSetSummary &summary, const NameSearch &search);

// Whether two data sets rest on the same seven questions (exact comparison).
bool sameQuestions(const std::array<QByteArray, kChakraCount + 1> &first,
                   const std::array<QByteArray, kChakraCount + 1> &second);

// The questions as a summary keeps them (each cut to kSummaryQuestionBytes),
// so that a loaded set's questions compare with summaries.
std::array<QByteArray, kChakraCount + 1> summaryQuestions(const std::array<QByteArray, kChakraCount + 1> &recorded);

} // namespace velisto
