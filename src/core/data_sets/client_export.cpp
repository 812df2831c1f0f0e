/*
 * Collects a person's stored files, a PDF page for each visit, the history tables and a readme
 * into one ZIP archive. exportClientData gives saveThroughTemporary two callbacks: the first
 * writes the entries through CheckedZipWriter, the second compares the written file with the
 * checksums noted while writing. Those checksums also supply the file count that is returned. The
 * readme has to be the last entry, because it states how many there are.
 */
#include "data_sets/client_export.h"

#include "base/error.h"
#include "charts/evaluation_chart.h"
#include "charts/evaluation_page.h"
#include "charts/page_title.h"
#include "data_sets/client_history_csv.h"
#include "data_sets/client_history_json.h"
#include "data_sets/client_history_workbook.h"
#include "data_sets/data_set_file.h"
#include "data_sets/data_set_members.h"
#include "files/save_file.h"
#include "files/zip_archive.h"
#include "pictures/picture_io.h"

#include <QBuffer>
#include <QFileInfo>

namespace velisto {
namespace {

// The slash belongs to the folder names, as entry names are made by plain joining.
const QString kFilesFolder = QStringLiteral("Daten/");
const QString kPagesFolder = QStringLiteral("Seiten/");

// files counts the readme too. One visit with two stored files and one file from the caller makes
// 2 + 1 page + 1 + 3 tables = 7 entries, so the readme is given 8 and says "1 Besuch, 8 Dateien
// (mit dieser)."
QByteArray readme(const ClientHistory &history, const QDateTime &made, int files)
{
    const QString text =
        QStringLiteral(
            "Alle gespeicherten Daten von %1\r\n"
            "Zusammengestellt am %2 um %3 Uhr mit Velisto-Fotografie.\r\n"
            "\r\n"
            "%4, %5 Dateien (mit dieser).\r\n"
            "\r\n"
            "Inhalt:\r\n"
            "- Daten/: jede Datei jedes Besuchs, so wie sie gespeichert ist: das Aura-Bild (.bmp), die "
            "Datendatei (.dat, Text: Name, Datum, Uhrzeit, die neun Aurafarben, die sieben Intensitäten, die neun "
            "Aurapunkte und die sieben Fragen) und, wo es eine gibt, die Notiz zum Besuch (.txt).\r\n"
            "- Seiten/: die gedruckte Seite jedes Besuchs als PDF.\r\n"
            "- Verlauf.pdf: die Seite des Verlaufs mit Diagramm und Tabelle.\r\n"
            "- Verlauf.csv und Verlauf.xlsx: die Tabelle des Verlaufs für jede Tabellenkalkulation.\r\n"
            "- Besuche.json: dieselben Werte maschinenlesbar, ein Objekt je Besuch: name, date (JJJJ-MM-TT), "
            "time (hh:mm), recordedDate und recordedTime (wie gespeichert), intensities (Chakra 1 bis 7, in "
            "Prozent), questions (Chakra 1 bis 7), overall (Gesamtintensität in Prozent), files (die Dateien in "
            "Daten/).\r\n")
            .arg(history.personName, made.toString(QStringLiteral("dd.MM.yyyy")),
                 made.toString(QStringLiteral("hh:mm")))
            .arg(history.visits.size() == 1 ? QStringLiteral("1 Besuch")
                                            : QStringLiteral("%1 Besuche").arg(history.visits.size()))
            .arg(files);
    // The byte order mark lets text editors recognise UTF-8, which the umlauts need.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// A visit's page as its print shows it, from its picture and companion.
QByteArray visitPagePdf(const ClientVisit &visit, const SharedState &loaded)
{
    const QImage picture = loadPicture(visit.picturePath);
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    // The content writer runs directly on a memory buffer here, outside any file save, so its
    // false has to be turned into an Error or an incomplete page would enter the archive.
    if (!evaluationPagePdfContent(picture, evaluationDrawing(loaded), pageTitle(loaded))(page))
        throw Error(QStringLiteral("Die Seite zu %1 ließ sich nicht als PDF zeichnen.")
                        .arg(QFileInfo(visit.picturePath).fileName()));
    return page.data();
}

QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// Writes every entry into the archive, LIESMICH.txt last.
void writeEntries(CheckedZipWriter &zip, const ClientHistory &history,
                  const std::array<std::int32_t, kChakraCount + 1> &colours, const QList<ArchivedBytes> &callersFiles,
                  const QDateTime &made)
{
    // picturesOf includes the unread sets, so their files are archived as well, although the loop
    // over the visits below makes no page or JSON object for them.
    for (const QString &picture : picturesOf(history)) {
        for (const QString &file : filesOfDataSet(picture))
            zip.addFile(kFilesFolder + QFileInfo(file).fileName(), file);
    }
    QList<QJsonObject> visits;
    for (const ClientVisit &visit : history.visits) {
        // A fresh state for each visit, so that nothing loaded for the previous one carries over.
        SharedState loaded;
        loaded.ChakraColor = colours;
        EvalLaden(visit.picturePath, loaded);
        visits << visitJson(visit, loaded, fileNames(filesOfDataSet(visit.picturePath)));
        // completeBaseName drops only the last extension: "Anna.2.bmp" becomes
        // "Seiten/Anna.2.pdf".
        zip.addBytes(kPagesFolder + QFileInfo(visit.picturePath).completeBaseName() + QStringLiteral(".pdf"),
                     visitPagePdf(visit, loaded), made);
    }
    // Stored under the caller's names with no folder put in front, and before the readme so that
    // its count includes them.
    for (const ArchivedBytes &file : callersFiles)
        zip.addBytes(file.name, file.bytes, made);
    zip.addBytes(QStringLiteral("Verlauf.csv"), historyCsv(history), made);
    zip.addBytes(QStringLiteral("Verlauf.xlsx"), historyWorkbook(history), made);
    zip.addBytes(QStringLiteral("Besuche.json"), visitsJson(visits), made);
    // Counted with itself.
    zip.addBytes(QStringLiteral("LIESMICH.txt"), readme(history, made, int(zip.checksums().size()) + 1), made);
}

} // namespace

QString clientArchiveBaseName(const QString &personName)
{
    // Slashes would read as folders in a path: " Anna/Bea " becomes "Anna-Bea Daten".
    QString name = personName.trimmed() + QStringLiteral(" Daten");
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name;
}

ClientExportCount exportClientData(const QString &archivePath, const ClientHistory &history,
                                   const std::array<std::int32_t, kChakraCount + 1> &colours,
                                   const QList<ArchivedBytes> &callersFiles, const QDateTime &made)
{
    // Declared outside both callbacks: the writing one fills it, then the check and the returned
    // count read it.
    ZipChecksums written;
    saveThroughTemporary(
        archivePath,
        [&](QIODevice &file) {
            CheckedZipWriter zip(file);
            try {
                writeEntries(zip, history, colours, callersFiles, made);
                // Finished inside the try, so that a device failing at the very end is handled
                // like one failing earlier.
                zip.finish();
            } catch (const Error &) {
                // The device's own error names the cause (a full disk) better.
                if (zip.deviceFailed())
                    return false;
                // With the device in order the cause lies in the content, such as a page that
                // could not be drawn, and its own message is kept.
                throw;
            }
            written = zip.checksums();
            return true;
        },
        [&written](const QString &writtenPath) { checkZipChecksums(writtenPath, written); });
    // visits leaves out the unread sets, while files includes the ones stored for them.
    return {int(history.visits.size()), int(written.size())};
}

} // namespace velisto
