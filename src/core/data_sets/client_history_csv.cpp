/*
 * Writes a history as semicolon-separated UTF-8 text, one line for the titles and one for each
 * visit. historyCsv builds the whole text in memory, and saveHistoryCsv hands it to the save
 * through a temporary file.
 */
#include "data_sets/client_history_csv.h"

#include "base/chakra_names.h"
#include "files/save_file.h"

namespace velisto {
namespace {

// A field in quotes where it holds a separator, a quote or a line end.
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Quotes inside are doubled before the outer ones are added: A"B;C becomes "A""B;C".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << csvField(field);
    return quoted.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

} // namespace

QStringList historyColumnTitles()
{
    // The name is not among these titles; historyCsv puts it in front itself.
    QStringList titles{QStringLiteral("Datum"), QStringLiteral("Uhrzeit")};
    for (int k = 1; k <= kChakraCount; ++k)
        titles << chakraName(k);
    titles << QStringLiteral("Gesamt");
    return titles;
}

QByteArray historyCsv(const ClientHistory &history)
{
    QByteArray csv("\xEF\xBB\xBF"); // the byte order mark tells the spreadsheet UTF-8
    csv += csvLine(QStringList{QStringLiteral("Name")} + historyColumnTitles());
    for (const ClientVisit &visit : history.visits) {
        // The fields must keep the order of the titles. Chakras count from 1, so element 0 of the
        // intensities is not written.
        QStringList fields{history.personName, visit.date(), visit.time()};
        for (int k = 1; k <= kChakraCount; ++k)
            fields << QString::number(visit.intensities[k]);
        fields << QString::number(visit.overall);
        csv += csvLine(fields);
    }
    return csv;
}

void saveHistoryCsv(const QString &path, const ClientHistory &history)
{
    const QByteArray csv = historyCsv(history);
    // A short or failed write returns another number than the size and so reports false.
    saveThroughTemporary(path, [&csv](QIODevice &file) { return file.write(csv) == csv.size(); });
}

} // namespace velisto
