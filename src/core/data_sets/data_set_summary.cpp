#include "data_sets/data_set_summary.h"

#include "base/error.h"
#include "base/windows1252.h"
#include "data_sets/data_set_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace velisto {

QString DataSetSummary::displayName() const
{
    const QString name = personName.trimmed();
    return name.isEmpty() ? QFileInfo(picturePath).completeBaseName() : name;
}

QString DataSetSummary::displayMoment() const
{
    if (companion == Companion::Present && !recordDate.trimmed().isEmpty()) {
        const QString time = recordTime.trimmed();
        return time.isEmpty() ? recordDate.trimmed() : recordDate.trimmed() + QStringLiteral(", ") + time;
    }
    return pictureModified.toString(QStringLiteral("dd.MM.yyyy, hh:mm 'Uhr'"));
}

DataSetSummary readDataSetSummary(const QString &picturePath)
{
    DataSetSummary summary;
    summary.picturePath = picturePath;
    summary.companionPath = companionName(picturePath);
    summary.pictureModified = QFileInfo(picturePath).lastModified();
    summary.sortMoment = summary.pictureModified;

    // Read exactly as loading the data set will read it, so the list shows
    // what opening it gives; without a companion it stays Missing.
    SharedState recorded;
    try {
        if (!EvalLaden(picturePath, recorded))
            return summary;
    } catch (const Error &error) {
        summary.companion = DataSetSummary::Companion::Damaged;
        summary.damage = error.message();
        return summary;
    }
    summary.companion = DataSetSummary::Companion::Present;
    summary.personName = fromWindows1252(recorded.PersonName);
    summary.recordDate = fromWindows1252(recorded.RecordDate);
    summary.recordTime = fromWindows1252(recorded.RecordTime);
    summary.questions = recorded.ChakraText;
    const QDateTime moment = recordedMoment(summary.recordDate, summary.recordTime);
    if (moment.isValid())
        summary.sortMoment = moment;
    return summary;
}

QList<DataSetSummary> scanDataSets(const QString &folder)
{
    // Without QDir::CaseSensitive the pattern also finds "ANNA.BMP".
    const QFileInfoList pictures = QDir(folder).entryInfoList({QStringLiteral("*.bmp")},
                                                              QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    QList<DataSetSummary> summaries;
    summaries.reserve(pictures.size());
    for (const QFileInfo &picture : pictures)
        summaries.append(readDataSetSummary(picture.filePath()));
    sortNewestFirst(summaries);
    return summaries;
}

void sortNewestFirst(QList<DataSetSummary> &summaries)
{
    std::stable_sort(summaries.begin(), summaries.end(), [](const DataSetSummary &a, const DataSetSummary &b) {
        if (a.sortMoment != b.sortMoment)
            return a.sortMoment > b.sortMoment;
        return a.picturePath < b.picturePath;
    });
}

QDateTime recordedMoment(const QString &date, const QString &time)
{
    static const QRegularExpression datePattern(QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4}|\d{2})(?!\d))"));
    static const QRegularExpression timePattern(QStringLiteral(R"(^\s*(\d{1,2}):(\d{2})(?::(\d{2}))?(?!\d))"));
    const QRegularExpressionMatch dateParts = datePattern.match(date);
    if (!dateParts.hasMatch())
        return {};
    int year = dateParts.captured(3).toInt();
    if (dateParts.captured(3).size() == 2)
        year += 2000;
    const QDate day(year, dateParts.captured(2).toInt(), dateParts.captured(1).toInt());
    if (!day.isValid())
        return {};
    const QRegularExpressionMatch timeParts = timePattern.match(time);
    QTime clock(0, 0);
    if (timeParts.hasMatch()) {
        const QTime read(timeParts.captured(1).toInt(), timeParts.captured(2).toInt(), timeParts.captured(3).toInt());
        if (read.isValid())
            clock = read;
    }
    return QDateTime(day, clock);
}

bool matchesSearch(const DataSetSummary &summary, const NameSearch &search)
{
    // Without a person's name the displayed name is the file's already.
    const QString fileName = QFileInfo(summary.picturePath).completeBaseName();
    const QString shown = summary.displayName();
    return search.matches(shown) || (fileName != shown && search.matches(fileName));
}

bool sameQuestions(const std::array<QByteArray, kChakraCount + 1> &first,
                   const std::array<QByteArray, kChakraCount + 1> &second)
{
    for (int k = 1; k <= kChakraCount; ++k) {
        if (first[k] != second[k])
            return false;
    }
    return true;
}

} // namespace velisto
