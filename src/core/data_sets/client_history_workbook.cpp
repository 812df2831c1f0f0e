/*
 * Lays a client's history out on one worksheet and returns the finished .xlsx as bytes.
 * historyWorkbook opens a workbook inside a temporary folder, sets its properties, lets fillSheet
 * write the cells, closes it and only then reads the file back. Saving takes those bytes and
 * writes them to the chosen path, so the target is not touched until the whole workbook exists.
 * Errors of the library reach the caller as Error through workbookFailed.
 */
#include "data_sets/client_history_workbook.h"

#include "base/error.h"
#include "data_sets/client_history_csv.h"
#include "files/file_reading.h"
#include "files/save_file.h"

#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace velisto {
namespace {

// 2 to the power of 30, 1073741824 bytes; the qint64 cast makes the shift a 64-bit one.
constexpr qint64 kMostWorkbookBytes = qint64(1) << 30;

lxw_datetime excelMoment(const QDateTime &moment)
{
    const QDate day = moment.date();
    const QTime clock = moment.time();
    return {day.year(), day.month(), day.day(), clock.hour(), clock.minute(), double(clock.second())};
}

// A year of 0 makes libxlsxwriter store a time without a date, as a fraction of a day: 14:05 is
// 845 of 1440 minutes, about 0.587.
lxw_datetime excelTime(const QTime &clock) { return {0, 0, 0, clock.hour(), clock.minute(), double(clock.second())}; }

[[noreturn]] void workbookFailed(lxw_error error)
{
    throw Error(QStringLiteral("Die Excel-Tabelle konnte nicht erstellt werden (%1).")
                    .arg(QString::fromUtf8(lxw_strerror(error))));
}

// Row 0 holds the title, row 1 stays empty, row 2 has the column titles and the visits start at
// row 3. Cells refer to formats by pointer, and both formats and sheet belong to the workbook, so
// nothing is freed here.
void fillSheet(lxw_workbook *workbook, const ClientHistory &history)
{
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Verlauf");
    lxw_format *title = workbook_add_format(workbook);
    format_set_bold(title);
    format_set_font_size(title, 14);
    lxw_format *heading = workbook_add_format(workbook);
    format_set_bold(heading);
    format_set_text_wrap(heading);
    format_set_align(heading, LXW_ALIGN_VERTICAL_TOP);
    lxw_format *date = workbook_add_format(workbook);
    format_set_num_format(date, "dd.mm.yyyy");
    lxw_format *time = workbook_add_format(workbook);
    format_set_num_format(time, "hh:mm");

    QString titleText = QStringLiteral("Verlauf – ") + history.personName;
    // The period needs at least one visit; an empty history gets the name alone and no rows below
    // the column titles.
    if (!history.visits.isEmpty())
        titleText += QStringLiteral(", ") + historyPeriod(history);
    worksheet_write_string(sheet, 0, 0, titleText.toUtf8().constData(), title);

    // The titles are shared with the CSV, so their order must match the columns filled below: date
    // 0, time 1, chakras 2 to 8, overall 9.
    const QStringList titles = historyColumnTitles();
    for (int column = 0; column < titles.size(); ++column)
        worksheet_write_string(sheet, 2, lxw_col_t(column), titles[column].toUtf8().constData(), heading);
    lxw_row_t row = 3;
    for (const ClientVisit &visit : history.visits) {
        // Midnight makes the date cell a whole day number, with no time of day hidden behind the
        // "dd.mm.yyyy" format.
        lxw_datetime day = excelMoment(QDateTime(visit.moment.date(), QTime(0, 0)));
        lxw_datetime clock = excelTime(visit.moment.time());
        worksheet_write_datetime(sheet, row, 0, &day, date);
        worksheet_write_datetime(sheet, row, 1, &clock, time);
        // k starts at 1, so chakra 1 goes to column 2 and chakra 7 to column 8.
        for (int k = 1; k <= kChakraCount; ++k)
            worksheet_write_number(sheet, row, lxw_col_t(1 + k), visit.intensities[k], nullptr);
        worksheet_write_number(sheet, row, lxw_col_t(2 + kChakraCount), visit.overall, nullptr);
        ++row;
    }
    worksheet_set_column(sheet, 0, 0, 11, nullptr);
    worksheet_set_column(sheet, 1, 1, 8, nullptr);
    worksheet_set_column(sheet, 2, lxw_col_t(2 + kChakraCount), 14, nullptr);
    // Keeps rows 0 to 2, title and column titles, in view while the visits scroll.
    worksheet_freeze_panes(sheet, 3, 0);
}

} // namespace

QByteArray historyWorkbook(const ClientHistory &history)
{
    // libxlsxwriter writes a file; it is made in a private folder and read back.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(QStringLiteral("Für die Excel-Tabelle lässt sich kein temporärer Ordner anlegen (%1).")
                        .arg(folder.errorString()));
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("Verlauf.xlsx")));
    QByteArray temporaryFolder = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    // The library's own scratch files go into the private folder too, which is removed with
    // everything in it when folder goes out of scope.
    options.tmpdir = temporaryFolder.data();
    lxw_workbook *workbook = workbook_new_opt(path.constData(), &options);
    if (!workbook)
        workbookFailed(LXW_ERROR_CREATING_XLSX_FILE);
    const QByteArray titleText = (QStringLiteral("Verlauf – ") + history.personName).toUtf8();
    lxw_doc_properties properties{};
    properties.title = const_cast<char *>(titleText.constData());
    workbook_set_properties(workbook, &properties);
    fillSheet(workbook, history);
    // Closing is what assembles the .xlsx, and it frees the workbook as well, also when it fails;
    // the pointer must not be used after this.
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR)
        workbookFailed(closed);
    // The bytes are in memory before folder is destroyed and the file with it.
    return readRegularFile(QFile::decodeName(path), kMostWorkbookBytes);
}

void saveHistoryWorkbook(const QString &path, const ClientHistory &history)
{
    const QByteArray workbook = historyWorkbook(history);
    saveThroughTemporary(path, [&workbook](QIODevice &file) { return file.write(workbook) == workbook.size(); });
}

} // namespace velisto
