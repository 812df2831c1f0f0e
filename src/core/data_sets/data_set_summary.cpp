#include "data_sets/data_set_summary.h"

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/windows1252.h"
#include "data_sets/data_set_file.h"
#include "files/bounded_lines.h"
#include "files/file_reading.h"
#include "files/folder_listing.h"
#include "files/save_recovery.h"
#include "files/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <limits>

namespace velisto {
namespace {

// More bytes than any number the program writes takes.
constexpr qsizetype kNumberBytes = 64;

// Lines 4 to 55: the nine aura colours, the seven intensities and the nine aura points.
constexpr int kNumberLineCount = kAuraPointCount * 3 + kChakraCount + kAuraPointCount * 2;

// A name, date or time as a summary keeps it: cut lines end in "…".
QString keptText(const BoundedLineReader::Line &line)
{
    const QString text = fromWindows1252(line.text);
    return line.cut ? text + QStringLiteral("…") : text;
}

// Reads a number line as loading reads it. A cut line is no number the
// program wrote: parseInteger then refuses it, quoting its start as it
// would quote the whole line.
std::int32_t checkNumber(const BoundedLineReader::Line &line)
{
    return parseInteger(line.cut ? line.text + '-' : line.text);
}

// The companion's line numbers, counted from 1.
constexpr int kDateLine = 2;
constexpr int kTimeLine = 3;
constexpr int kFirstNumberLine = 4;

// A line's text quoted for a message: „…“.
QString quoted(const QString &text) { return QStringLiteral("„") + text + QStringLiteral("“"); }

// Reads the companion's lines by the rules of EvalLaden, each only up to its
// bound, and nothing after the last question. Throws Error where loading
// would; a number line that is none also names its line in
// summary.damageInWords.
void readCompanion(DataSetSummary &summary)
{
    const std::unique_ptr<QFile> file = openRegularFile(summary.companionPath, std::numeric_limits<qint64>::max());
    BoundedLineReader lines(*file, summary.companionPath);
    summary.personName = keptText(lines.next(kSummaryTextCharacters));
    summary.recordDate = keptText(lines.next(kSummaryTextCharacters));
    summary.recordTime = keptText(lines.next(kSummaryTextCharacters));
    for (int n = 0; n < kNumberLineCount; ++n) {
        const BoundedLineReader::Line line = lines.next(kNumberBytes);
        std::int32_t number = 0;
        try {
            number = checkNumber(line);
        } catch (const Error &) {
            summary.damageInWords = QStringLiteral("Zeile %1 der Datendatei ist keine Zahl").arg(kFirstNumberLine + n);
            if (!line.text.isEmpty())
                summary.damageInWords += QStringLiteral(": ") + quoted(keptText(line));
            throw;
        }
        const int chakra = n - kAuraPointCount * 3 + 1; // the intensities follow the nine aura colours
        if (chakra >= 1 && chakra <= kChakraCount)
            summary.intensities[chakra] = Low8(number);
    }
    for (int k = 1; k <= kChakraCount; ++k)
        summary.questions[k] = lines.next(kSummaryQuestionBytes).text;
}

// "15.12.2026", also "1.2.2026" or "15.12.26", followed by anything; an
// invalid date where it is none.
QDate recordedDay(const QString &date)
{
    static const QRegularExpression datePattern(QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4}|\d{2})(?!\d))"));
    const QRegularExpressionMatch parts = datePattern.match(date);
    if (!parts.hasMatch())
        return {};
    int year = parts.captured(3).toInt();
    if (parts.captured(3).size() == 2)
        year += 2000;
    return QDate(year, parts.captured(2).toInt(), parts.captured(1).toInt());
}

// "14:05 Uhr" or "14:05:33"; an invalid time where it is none.
QTime recordedClock(const QString &time)
{
    static const QRegularExpression timePattern(QStringLiteral(R"(^\s*(\d{1,2}):(\d{2})(?::(\d{2}))?(?!\d))"));
    const QRegularExpressionMatch parts = timePattern.match(time);
    if (!parts.hasMatch())
        return {};
    return QTime(parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt());
}

// A set whose picture's file name is not valid UTF-8: listed by its name,
// its companion left unread (Qt cannot open it).
DataSetSummary invalidlyNamedDataSet(const QString &folder, const FolderFile &picture)
{
    DataSetSummary summary;
    summary.invalidFileName = fromWindows1252(picture.name);
    summary.picturePath = QDir(folder).filePath(QFile::decodeName(picture.name));
    summary.companionPath = companionName(summary.picturePath);
    summary.pictureModified = picture.modified;
    summary.sortMoment = picture.modified;
    return summary;
}

// Whether the folder's file is the picture of a data set: every BMP (one
// without its companion is listed, marked, as before), and a PNG or JPEG
// (as velisto-render writes them) only with its companion beside it, since
// a folder may hold photographs of those kinds as well.
bool isDataSetPicture(const QByteArray &name, const QSet<QByteArray> &namesInFolder)
{
    const QByteArray lower = name.toLower();
    if (lower.endsWith(".bmp"))
        return true;
    if (!lower.endsWith(".png") && !lower.endsWith(".jpg") && !lower.endsWith(".jpeg"))
        return false;
    // The companion's name as companionName makes it: the last three
    // characters (ASCII here) replaced by "dat".
    return namesInFolder.contains(name.chopped(3) + "dat");
}

} // namespace

QString DataSetSummary::fileBaseName() const
{
    return QFileInfo(invalidFileName.isEmpty() ? picturePath : invalidFileName).completeBaseName();
}

QString DataSetSummary::displayName() const
{
    const QString name = personName.trimmed();
    return name.isEmpty() ? fileBaseName() : name;
}

QString DataSetSummary::displayMoment() const
{
    if (companion == Companion::Present && !recordDate.trimmed().isEmpty()) {
        const QString time = recordTime.trimmed();
        return time.isEmpty() ? recordDate.trimmed() : recordDate.trimmed() + QStringLiteral(", ") + time;
    }
    return pictureModified.toString(QStringLiteral("dd.MM.yyyy, hh:mm 'Uhr'"));
}

QString DataSetSummary::displayDate() const
{
    if (companion == Companion::Present && !recordDate.trimmed().isEmpty())
        return recordDate.trimmed();
    return pictureModified.toString(QStringLiteral("dd.MM.yyyy"));
}

DataSetSummary readDataSetSummary(const QString &picturePath)
{
    DataSetSummary summary;
    summary.picturePath = picturePath;
    summary.companionPath = companionName(picturePath);
    summary.pictureModified = QFileInfo(picturePath).lastModified();
    summary.sortMoment = summary.pictureModified;

    // Read by the rules loading the data set reads it by, so the list shows
    // what opening it gives; without a companion it stays Missing.
    if (!QFileInfo(summary.companionPath).isFile())
        return summary;
    DataSetSummary read = summary;
    try {
        readCompanion(read);
    } catch (const Error &error) {
        summary.companion = DataSetSummary::Companion::Damaged;
        summary.damage = error.message();
        summary.damageInWords = read.damageInWords.isEmpty() ? error.message() : read.damageInWords;
        return summary;
    }
    summary = read;
    summary.companion = DataSetSummary::Companion::Present;
    const QDateTime moment = recordedMoment(summary.recordDate, summary.recordTime);
    if (moment.isValid())
        summary.sortMoment = moment;
    summary.momentProblem = momentProblem(summary.recordDate, summary.recordTime);
    return summary;
}

QList<DataSetSummary> recoverAndListDataSets(const QString &folder)
{
    // A data set whose save a crash interrupted is listed as it was before.
    recoverInterruptedSaves(folder);
    // Read by bytes: Qt's listing would leave out names that are not UTF-8.
    QList<DataSetSummary> summaries;
    const QList<FolderFile> files = filesInFolder(folder);
    QSet<QByteArray> names;
    for (const FolderFile &file : files)
        names.insert(file.name);
    for (const FolderFile &file : files) {
        if (!isDataSetPicture(file.name, names))
            continue;
        summaries.append(file.hasUtf8Name() ? readDataSetSummary(QDir(folder).filePath(QFile::decodeName(file.name)))
                                            : invalidlyNamedDataSet(folder, file));
    }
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
    const QDate day = recordedDay(date);
    if (!day.isValid())
        return {};
    const QTime clock = recordedClock(time);
    return QDateTime(day, clock.isValid() ? clock : QTime(0, 0));
}

QString momentProblem(const QString &date, const QString &time)
{
    if (date.trimmed().isEmpty())
        return QStringLiteral("Zeile %1 der Datendatei (das Datum) ist leer").arg(kDateLine);
    if (!recordedDay(date).isValid())
        return QStringLiteral("Zeile %1 der Datendatei ist kein gültiges Datum: %2").arg(kDateLine).arg(quoted(date));
    if (time.trimmed().isEmpty())
        return QStringLiteral("Zeile %1 der Datendatei (die Uhrzeit) ist leer").arg(kTimeLine);
    if (!recordedClock(time).isValid())
        return QStringLiteral("Zeile %1 der Datendatei ist keine gültige Uhrzeit: %2").arg(kTimeLine).arg(quoted(time));
    return {};
}

bool matchesSearch(const DataSetSummary &summary, const NameSearch &search)
{
    // Without a person's name the displayed name is the file's already.
    const QString fileName = summary.fileBaseName();
    const QString shown = summary.displayName();
    return search.matches(shown) || (fileName != shown && search.matches(fileName))
           || search.matches(summary.displayDate());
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

std::array<QByteArray, kChakraCount + 1> summaryQuestions(const std::array<QByteArray, kChakraCount + 1> &recorded)
{
    std::array<QByteArray, kChakraCount + 1> kept;
    for (int k = 1; k <= kChakraCount; ++k)
        kept[k] = recorded[k].left(kSummaryQuestionBytes);
    return kept;
}

} // namespace velisto
