// A client's data as a whole: the files of a data set, the folder's
// clients, the archive of everything of one person (read back here entry by
// entry, the JSON's values against the companions), its check of a written
// archive, the deletion of everything of a person with a file that stays,
// the correction of her name across visits (interrupted after each step),
// and the protocol's lines.
#include "base/windows1252.h"
#include "data_sets/client_deletion.h"
#include "data_sets/client_export.h"
#include "data_sets/client_history_csv.h"
#include "data_sets/client_history_workbook.h"
#include "data_sets/client_list.h"
#include "data_sets/client_name_correction.h"
#include "data_sets/data_protocol.h"
#include "data_sets/data_set_members.h"
#include "files/save_recovery.h"
#include "files/zip_archive.h"
#include "pictures/thumbnail_cache.h"
#include "support/data_set_files.h"
#include "support/error_of.h"
#include "support/file_tree.h"
#include "support/folder_snapshot.h"
#include "support/zip_entries.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace velisto;

namespace {

// A visit with intensities of its own and seven questions naming it.
QString writeVisit(const QString &folder, const QString &fileName, const QString &person, const QByteArray &date,
                   int seed)
{
    // The seed sets the shade of red, so visits with different seeds have different picture bytes.
    // It has to stay at 12 or below, as 13 * 20 = 260 is no valid colour value.
    const QString picture = writePicture(folder + QLatin1Char('/') + fileName, QSize(40, 30), QColor(seed * 20, 0, 0));
    SharedState state;
    state.PersonName = toWindows1252(person);
    state.RecordDate = date;
    // The same time for every visit, whatever the digits in its file name say: a file ending in
    // 1405 still records 10:15.
    state.RecordTime = "10:15 Uhr";
    for (int k = 1; k <= kChakraCount; ++k) {
        // The remainder keeps the values within 0 to 100. Seed 1 gives 20, 27, 34 and so on up to
        // 62, with a mean of 41; seed 2 gives 33 to 75, with a mean of 54.
        state.ChakraIntensity[k] = std::uint8_t((seed * 13 + k * 7) % 101);
        state.ChakraText[k] = toWindows1252(QStringLiteral("Wie geht es Ihnen heute? (%1/%2)").arg(seed).arg(k));
    }
    // Writes the companion for the picture made above. The picture's path is returned so that
    // callers can derive the names of companion and note from it.
    EvalSpeichern(picture, state);
    return picture;
}

QStringList names(const QList<ClientEntry> &clients)
{
    // One line per client, so that a whole list is checked with one comparison, its order
    // included.
    QStringList shown;
    for (const ClientEntry &client : clients)
        shown << client.name + QStringLiteral(": ") + client.visitsText();
    return shown;
}

// Makes the file immutable (the owner cannot delete it either); false where
// the file system or the account does not allow it.
bool makeImmutable(const QString &path, bool on)
{
    // execute() returns a negative number when chattr cannot be started or crashes, so a system
    // without the tool gives false as well.
    return QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

// Three visits of "Anna-Lena Müler" in two spellings, one with a note, one
// without its companion; and a set of another person.
void writeMisspeltVisits(const QString &folder)
{
    // Picture, companion and note here, picture and companion of the second spelling, and one
    // picture alone: six files of the misspelt person, the number the correction has to report.
    // The other person adds two, which makes eight in the folder.
    writeVisit(folder, QStringLiteral("Anna-Lena Müler151220261405.bmp"), QStringLiteral("Anna-Lena Müler"),
               "15.12.2026", 1);
    writeFile(folder + QStringLiteral("/Anna-Lena Müler151220261405.txt"), "Notiz");
    // The same person under the search's rules, which ignore case and take ue for ü.
    writeVisit(folder, QStringLiteral("anna-lena mueler010120261000.bmp"), QStringLiteral("anna-lena mueler"),
               "01.01.2026", 2);
    writePicture(folder + QStringLiteral("/Anna-Lena Müler020220260900.bmp"), QSize(4, 4));
    // This name begins with the corrected one, Anna-Lena Müller, so a correction that compared
    // only beginnings would mix up the two people.
    writeVisit(folder, QStringLiteral("Anna-Lena Müller-Schmidt.bmp"), QStringLiteral("Anna-Lena Müller-Schmidt"),
               "03.03.2026", 3);
}

} // namespace

// The slots share no state. Those that need files build them in a QTemporaryDir of their own,
// which is removed when the slot ends, so they can run in any order or singly.
class TestClientData : public QObject {
    Q_OBJECT
private slots:
    void filesOfADataSet_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("expected");
        // The expected order is part of the check: picture, companion, note.
        QTest::newRow("picture, companion and note")
            << "Anna151220261405.bmp" << QStringList{"Anna151220261405.dat", "Anna151220261405.txt"}
            << QStringList{"Anna151220261405.bmp", "Anna151220261405.dat", "Anna151220261405.txt"};
        QTest::newRow("without a note") << "Anna.bmp" << QStringList{"Anna.dat"} << QStringList{"Anna.bmp", "Anna.dat"};
        QTest::newRow("a picture alone") << "Anna.bmp" << QStringList{} << QStringList{"Anna.bmp"};
        // Only the last suffix is exchanged; the dot in "Dr." belongs to the name.
        QTest::newRow("a PNG written by the batch renderer")
            << "Dr. Anna.png" << QStringList{"Dr. Anna.dat", "Dr. Anna.txt"}
            << QStringList{"Dr. Anna.png", "Dr. Anna.dat", "Dr. Anna.txt"};
        // The note's name replaces the picture's suffix and is not appended to it, so Anna.bmp.txt
        // is no note of Anna.bmp.
        QTest::newRow("a note of another set beside it")
            << "Anna.bmp" << QStringList{"Anna.dat", "Anna.bmp.txt"} << QStringList{"Anna.bmp", "Anna.dat"};
    }
    void filesOfADataSet()
    {
        QFETCH(QString, picture);
        QFETCH(QStringList, present);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        writePicture(dir.filePath(picture), QSize(4, 4));
        // Only the existence of these files counts here, so one byte will do as content.
        for (const QString &name : present)
            writeFile(dir.filePath(name), "x");
        // Compared without the folder, whose name changes from run to run.
        QStringList files;
        for (const QString &file : filesOfDataSet(dir.filePath(picture)))
            files << QFileInfo(file).fileName();
        QCOMPARE(files, expected);
    }

    // One tile per person: the whole name under the search's rules joins
    // spellings, a longer name is another person, and a set without its
    // companion belongs to the person its file name names.
    void listsTheClientsOfAFolder()
    {
        QTemporaryDir dir;
        // Three visits of one person in two spellings, with the newest, d.bmp, written after
        // another person's visit, so neither neighbouring sets nor a common spelling can be relied
        // on for grouping.
        writeVisit(dir.path(), QStringLiteral("a.bmp"), QStringLiteral("Anna-Lena Müller"), "10.01.2026", 1);
        writeVisit(dir.path(), QStringLiteral("b.bmp"), QStringLiteral("anna-lena mueller"), "10.02.2026", 2);
        writeVisit(dir.path(), QStringLiteral("c.bmp"), QStringLiteral("Anna-Lena Müller-Schmidt"), "10.03.2026", 3);
        writeVisit(dir.path(), QStringLiteral("d.bmp"), QStringLiteral("Anna-Lena Müller"), "10.04.2026", 4);
        writeVisit(dir.path(), QStringLiteral("e.bmp"), QStringLiteral("Carl Weiß"), "01.01.2026", 5);
        const QString alone = writePicture(dir.filePath(QStringLiteral("Carl Weiss020220260900.bmp")), QSize(4, 4));
        // There is no companion to give a date, and the modification time would be that of the
        // test run. It is set to the moment the file name's digits spell, 02.02.2026 09:00, which
        // is later than Carl's other visit on 01.01.2026.
        setModified(alone, QDateTime(QDate(2026, 2, 2), QTime(9, 0)));

        const QList<DataSetSummary> sets = recoverAndListDataSets(dir.path());
        const QList<ClientEntry> clients = listClients(sets);
        // Weiß and Weiss fall together as one client. A client with several visits shows their
        // number and the latest date; one with a single visit shows just its date.
        QCOMPARE(names(clients), (QStringList{"Anna-Lena Müller: 3 Besuche, zuletzt 10.04.2026",
                                              "Anna-Lena Müller-Schmidt: 1 Besuch, 10.03.2026",
                                              "Carl Weiß: 2 Besuche, zuletzt 02.02.2026"}));
        QCOMPARE(QFileInfo(clients[0].newest.picturePath).fileName(), QStringLiteral("d.bmp"));
        // The name as last written, not the file name's of a newer set without a companion.
        QCOMPARE(QFileInfo(clients[2].newest.picturePath).fileName(), alone.section(QLatin1Char('/'), -1));
        // The search finds a client by the name, with ss matching ß, and by a piece of a date:
        // 02.2026 is contained in 02.02.2026.
        QVERIFY(matchesSearch(clients[2], NameSearch(QStringLiteral("weiss"))));
        QVERIFY(matchesSearch(clients[2], NameSearch(QStringLiteral("02.2026"))));
        QVERIFY(!matchesSearch(clients[1], NameSearch(QStringLiteral("weiss"))));
    }

    // Everything of one person in one archive: her files as stored, a page
    // per visit, the history's tables, the JSON with the companions' values.
    void exportsEverythingOfOnePerson()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        // Written oldest first, while the JSON lists the newest first; the loop over the visits
        // below turns the index round for this reason. The second visit has another spelling of
        // the same name.
        const QStringList pictures{
            writeVisit(folder, QStringLiteral("Anna Müller100120261015.bmp"), QStringLiteral("Anna Müller"),
                       "10.01.2026", 1),
            writeVisit(folder, QStringLiteral("Anna Müller100320261015.bmp"), QStringLiteral("ANNA MUELLER"),
                       "10.03.2026", 2),
        };
        writeFile(dataSetNoteName(pictures[1]), "Notiz: ruhiger als beim letzten Mal.\n");
        // A picture without companion is exported as a file, but it gives no visit, no page and no
        // JSON object.
        const QString withoutCompanion = writePicture(folder + QStringLiteral("/Anna Müller200220260900.bmp"),
                                                      QSize(8, 6));
        // Another person whose name begins with Anna Müller; none of her files may turn up in the
        // archive.
        writeVisit(folder, QStringLiteral("Anna Müller-Schmidt.bmp"), QStringLiteral("Anna Müller-Schmidt"),
                   "11.03.2026", 3);
        const ClientHistory history = readClientHistory(folder, QStringLiteral("Anna Müller"));
        // Two, although three pictures belong to her: the one without companion cannot be read as
        // a visit.
        QCOMPARE(history.visits.size(), 2);

        const QString archive = folder + QStringLiteral("/export/Anna Müller Daten.zip");
        QDir().mkpath(QFileInfo(archive).path());
        const QDateTime made(QDate(2027, 1, 4), QTime(5, 30));
        // The history's PDF is handed in ready-made and only has to be stored, so a few
        // recognisable bytes stand for it. The time is fixed because the readme prints it.
        const ClientExportCount count = exportClientData(archive, history,
                                                         {0, 0xFF, 0xFF00, 0xFF0000, 0xFF, 0xFF00, 0xFF0000, 0xFF},
                                                         {{QStringLiteral("Verlauf.pdf"), "%PDF-Verlauf"}}, made);

        const QMap<QString, QByteArray> entries = zipEntries(archive);
        // QMap gives its keys in ascending order, so this list has to be sorted the same way. Six
        // stored files, two pages, three forms of the history, the JSON and the readme make 13.
        const QStringList expectedNames{
            "Besuche.json",
            "Daten/Anna Müller100120261015.bmp",
            "Daten/Anna Müller100120261015.dat",
            "Daten/Anna Müller100320261015.bmp",
            "Daten/Anna Müller100320261015.dat",
            "Daten/Anna Müller100320261015.txt",
            "Daten/Anna Müller200220260900.bmp",
            "LIESMICH.txt",
            "Seiten/Anna Müller100120261015.pdf",
            "Seiten/Anna Müller100320261015.pdf",
            "Verlauf.csv",
            "Verlauf.pdf",
            "Verlauf.xlsx",
        };
        QCOMPARE(entries.keys(), expectedNames);
        QCOMPARE(count.visits, 2);
        // The count covers the generated entries too, not just her six stored files.
        QCOMPARE(count.files, int(expectedNames.size()));
        // Every file as stored, byte for byte.
        for (const QString &picture : pictures + QStringList{withoutCompanion}) {
            // The list of files is taken from the disk, so the picture without companion is
            // compared alone and the second visit's note is included.
            for (const QString &file : filesOfDataSet(picture))
                QCOMPARE(entries.value(QStringLiteral("Daten/") + QFileInfo(file).fileName()), fileBytes(file));
        }
        // The page is generated, so there are no stored bytes to compare it with; its signature
        // shows that a PDF was written.
        QVERIFY(entries.value("Seiten/Anna Müller100120261015.pdf").startsWith("%PDF-"));
        QCOMPARE(entries.value("Verlauf.pdf"), QByteArray("%PDF-Verlauf"));
        QCOMPARE(entries.value("Verlauf.csv"), historyCsv(history));
        // An .xlsx file is itself a ZIP archive, which begins with PK.
        QVERIFY(entries.value("Verlauf.xlsx").startsWith("PK"));
        const QString readme = QString::fromUtf8(entries.value("LIESMICH.txt"));
        QVERIFY(readme.contains(QStringLiteral("Alle gespeicherten Daten von Anna Müller")));
        QVERIFY(readme.contains(QStringLiteral("Zusammengestellt am 04.01.2027 um 05:30 Uhr")));
        QVERIFY(readme.contains(QStringLiteral("2 Besuche, 13 Dateien")));

        // The JSON: one object per visit, newest first, each value as the companion holds it.
        const QJsonArray visits = QJsonDocument::fromJson(entries.value("Besuche.json")).array();
        QCOMPARE(visits.size(), 2);
        for (int v = 0; v < 2; ++v) {
            const QJsonObject visit = visits[v].toObject();
            // Newest first against oldest first: object 0 is the visit in March, pictures[1].
            const QString picture = pictures[1 - v];
            SharedState loaded;
            QVERIFY(EvalLaden(picture, loaded));
            // The recorded texts are passed on as stored, in the spelling of that visit; the
            // separate date and time below are the normalised ISO forms.
            QCOMPARE(visit["name"].toString(), fromWindows1252(loaded.PersonName));
            QCOMPARE(visit["recordedDate"].toString(), fromWindows1252(loaded.RecordDate));
            QCOMPARE(visit["recordedTime"].toString(), fromWindows1252(loaded.RecordTime));
            QCOMPARE(visit["date"].toString(), v == 0 ? QStringLiteral("2026-03-10") : QStringLiteral("2026-01-10"));
            QCOMPARE(visit["time"].toString(), QStringLiteral("10:15"));
            int sum = 0;
            for (int k = 1; k <= kChakraCount; ++k) {
                // JSON arrays count from 0, the chakras from 1.
                QCOMPARE(visit["intensities"].toArray()[k - 1].toInt(), int(loaded.ChakraIntensity[k]));
                QCOMPARE(visit["questions"].toArray()[k - 1].toString(), fromWindows1252(loaded.ChakraText[k]));
                sum += loaded.ChakraIntensity[k];
            }
            // The divisor 7.0 keeps the fraction for rounding. The visit in January has the sum
            // 287, so 41.
            QCOMPARE(visit["overall"].toInt(), qRound(sum / 7.0));
            QStringList files;
            for (const QString &file : filesOfDataSet(picture))
                files << QFileInfo(file).fileName();
            QCOMPARE(visit["files"].toVariant().toStringList(), files);
        }
        // Only the finished archive may remain in its folder. Hidden files are listed too, so a
        // temporary file left over from writing would be noticed.
        QCOMPARE(QDir(QFileInfo(archive).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(archive).fileName()});
    }

    // The workbook a spreadsheet opens as it is: the name in the title row,
    // dates as dates, values as numbers.
    void workbookHoldsRealDatesAndNumbers()
    {
        ClientHistory history;
        history.personName = QStringLiteral("Jürgen Weiß");
        // Again entry 0 of the intensities is unused. The seven others add up to 380, and 380 / 7
        // = 54.3 gives the overall value 54. The 170 shows that a value above 100 reaches the
        // sheet uncut.
        history.visits.append({QStringLiteral("b.bmp"),
                               QDateTime(QDate(2026, 12, 15), QTime(14, 5)),
                               {0, 10, 20, 30, 40, 50, 60, 170},
                               54});
        // The parts are read into memory inside the lambda, so the temporary folder can go before
        // they are checked.
        const QMap<QString, QByteArray> parts = [&] {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("verlauf.xlsx"));
            saveHistoryWorkbook(path, history);
            return zipEntries(path);
        }();
        const QByteArray sheet = parts.value(QStringLiteral("xl/worksheets/sheet1.xml"));
        const QByteArray strings = parts.value(QStringLiteral("xl/sharedStrings.xml"));
        QVERIFY2(QString::fromUtf8(strings).contains(QStringLiteral("Verlauf – Jürgen Weiß, 15.12.2026")),
                 strings.constData());
        // 15.12.2026 is day 46371 of the spreadsheets' calendar, 14:05 is 0.5868… of a day.
        QVERIFY2(sheet.contains("<c r=\"A4\" s=\"3\"><v>46371</v></c>"), sheet.constData());
        // 14:05 is minute 845 of 1440. The text breaks off in the repeating fives, so the rounding
        // of the last digit does not matter.
        QVERIFY2(sheet.contains("<c r=\"B4\" s=\"4\"><v>0.58680555555"), sheet.constData());
        // The visits start in row 4. Date and time take columns A and B, the seven intensities C
        // to I, so I4 is chakra 7, and J4 holds the overall value.
        QVERIFY2(sheet.contains("<c r=\"I4\"><v>170</v></c>"), sheet.constData());
        QVERIFY2(sheet.contains("<c r=\"J4\"><v>54</v></c>"), sheet.constData());
        QVERIFY(parts.value(QStringLiteral("xl/styles.xml")).contains("dd.mm.yyyy"));
    }

    // The archive is read back before it is kept: one changed byte in an
    // entry's stored data and the check refuses it.
    void aChangedByteFailsTheCheck()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.zip"));
        QByteArray content(200000, Qt::Uninitialized);
        // The bytes depend only on their index, so every run checks the same content.
        for (qsizetype i = 0; i < content.size(); ++i)
            content[i] = char((i * 7919) % 251);
        ZipChecksums written;
        {
            // The block closes the file before it is read back by its path; until then written
            // bytes could still be in the QFile's buffer.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            CheckedZipWriter zip(file);
            zip.addBytes(QStringLiteral("Daten/ä.bin"), content, QDateTime::currentDateTime());
            zip.finish();
            // Taken after finish() and while the writer still exists; these are the values the
            // file on disk is checked against.
            written = zip.checksums();
        }
        checkZipChecksums(path, written); // whole, it passes
        QByteArray bytes = fileBytes(path);
        // The exclusive or flips one bit, so the byte changes whatever its value was, while the
        // file keeps its length. Size alone therefore cannot reveal the damage.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
        writeFile(path, bytes);
        QVERIFY(!errorOf([&] { checkZipChecksums(path, written); }).isEmpty());
    }

    // Deletion: every file goes except those that cannot, which are named
    // with the reason; the pictures' thumbnails go with them.
    void deletesEverythingThatCanBeDeleted_data()
    {
        // The row's text selects the obstacle set up in the slot; an empty one stands for an
        // undisturbed deletion.
        QTest::addColumn<QString>("blocker");
        QTest::newRow("nothing in the way") << QString();
        QTest::newRow("an immutable picture") << "immutable";
        QTest::newRow("a folder under the note's name") << "folder";
    }
    void deletesEverythingThatCanBeDeleted()
    {
        QFETCH(QString, blocker);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("AuraEval"));
        QDir().mkpath(folder);
        const QString first = writeVisit(folder, QStringLiteral("Carl1.bmp"), QStringLiteral("Carl"), "01.01.2026", 1);
        // The second visit has the name in lower case and still belongs to Carl, while Carla below
        // only shares the beginning of the name and has to keep her files.
        const QString second = writeVisit(folder, QStringLiteral("Carl2.bmp"), QStringLiteral("carl"), "01.02.2026", 2);
        writeFile(dataSetNoteName(first), "Notiz");
        const QString other = writeVisit(folder, QStringLiteral("Carla.bmp"), QStringLiteral("Carla"), "01.03.2026", 3);
        const QString thumbnails = dir.filePath(QStringLiteral("thumbnails"));
        // Asking for a thumbnail also stores it in the cache folder, so that there is something to
        // delete and, for Carla, something to keep.
        for (const QString &picture : {first, second, other})
            QVERIFY(!cachedThumbnail(thumbnails, picture).isNull());

        QString staying;
        if (blocker == QStringLiteral("immutable")) {
            staying = second;
            // Setting the flag needs rights and a file system that support it; without them this
            // row is skipped, not failed.
            if (!makeImmutable(staying, true))
                QSKIP("chattr +i is not allowed here");
        } else if (blocker == QStringLiteral("folder")) {
            // A folder at the path of the second visit's note is listed as one of its files, but
            // cannot be removed like a file.
            staying = dataSetNoteName(second);
            QVERIFY(QDir().mkdir(staying));
        }
        const ClientHistory history = readClientHistory(folder, QStringLiteral("Carl"));
        const QStringList files = filesOfClient(history);
        // Picture, companion and note of the first visit and picture and companion of the second
        // make five; the folder in the note's place is the sixth.
        QCOMPARE(files.size(), blocker == QStringLiteral("folder") ? 6 : 5);
        const ClientDeletion deletion = deleteClientData(history, thumbnails);
        // Taken off before the outcome is checked: a failing check leaves the slot at once, and
        // the temporary folder could then not remove the immutable file.
        if (blocker == QStringLiteral("immutable"))
            makeImmutable(staying, false);

        // Nothing in the way: 5 of 5. The immutable picture: 4 of 5. The folder: 5 of 6. One
        // obstacle must not stop the deletion of the rest.
        QCOMPARE(deletion.deleted, int(files.size()) - (staying.isEmpty() ? 0 : 1));
        QStringList left;
        for (const FileLeft &file : deletion.left)
            left << file.path;
        QCOMPARE(left, staying.isEmpty() ? QStringList() : QStringList{staying});
        if (!staying.isEmpty())
            QVERIFY2(deletion.left.first().reason.contains(QFileInfo(staying).fileName()),
                     qPrintable(deletion.left.first().reason));
        // The files themselves are looked at as well, so the report cannot claim a deletion that
        // did not happen.
        for (const QString &file : files)
            QCOMPARE(QFileInfo::exists(file), file == staying);
        // Carla's set and her thumbnail stay; Carl's thumbnails of deleted pictures go.
        QVERIFY(QFileInfo::exists(other) && QFileInfo::exists(companionName(other)));
        QVERIFY(QFileInfo::exists(normalThumbnailPath(thumbnails, other)));
        QVERIFY(!QFileInfo::exists(normalThumbnailPath(thumbnails, first)));
        // The thumbnail follows its picture: it stays only where the second picture itself is
        // immutable. With the folder in the note's place the picture is gone, and its thumbnail
        // too.
        QCOMPARE(QFileInfo::exists(normalThumbnailPath(thumbnails, second)), staying == second);
    }

    void correctedFileNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("pictureBase");
        QTest::addColumn<QString>("corrected");
        // The digits at the end of the picture's base name are kept, here 151220261405, and the
        // name before them is exchanged. What follows the base name, the suffix, is carried over.
        QTest::newRow("the picture") << "Anna Müler151220261405.bmp"
                                     << "Anna Müler151220261405"
                                     << "Anna Müller151220261405.bmp";
        QTest::newRow("its companion") << "Anna Müler151220261405.dat"
                                       << "Anna Müler151220261405"
                                       << "Anna Müller151220261405.dat";
        // The base name is the picture's, so whatever follows it stays, also a longer suffix such
        // as .jdat.
        QTest::newRow("a JPEG's companion") << "Anna1.jdat"
                                            << "Anna1"
                                            << "Anna Müller1.jdat";
        QTest::newRow("without digits") << "anna.txt"
                                        << "anna"
                                        << "Anna Müller.txt";
    }
    void correctedFileNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, pictureBase);
        QFETCH(QString, corrected);
        // The blanks around the new name are dropped before it becomes part of a file name.
        QCOMPARE(correctedFileName(fileName, pictureBase, QStringLiteral(" Anna Müller ")), corrected);
        // Slash and backslash would be read as folder separators, so each becomes a hyphen; the 1
        // from x1 is kept.
        QCOMPARE(correctedFileName(QStringLiteral("x1.bmp"), QStringLiteral("x1"), QStringLiteral("A/B\\C")),
                 QStringLiteral("A-B-C1.bmp"));
    }

    // Every visit under the corrected name: the companions' name line and
    // the file names, every other byte as it was; her history is whole.
    void correctsTheNameInEveryVisit()
    {
        QTemporaryDir dir;
        writeMisspeltVisits(dir.path());
        const Folder before = folderContent(dir.path());
        const ClientHistory history = readClientHistory(dir.path(), QStringLiteral("Anna-Lena Müler"));
        // Six files are reported, the two of Müller-Schmidt not among them.
        QCOMPARE(correctClientName(history, QStringLiteral(" Anna-Lena Müller ")), 6);

        const Folder after = folderContent(dir.path());
        // Still eight files, in the map's order: the hyphen sorts before the digits, so
        // Müller-Schmidt comes first. The second spelling has taken on the corrected one, capitals
        // included.
        QCOMPARE(after.keys(), (QStringList{"Anna-Lena Müller-Schmidt.bmp", "Anna-Lena Müller-Schmidt.dat",
                                            "Anna-Lena Müller010120261000.bmp", "Anna-Lena Müller010120261000.dat",
                                            "Anna-Lena Müller020220260900.bmp", "Anna-Lena Müller151220261405.bmp",
                                            "Anna-Lena Müller151220261405.dat", "Anna-Lena Müller151220261405.txt"}));
        QCOMPARE(after.value("Anna-Lena Müller151220261405.bmp"), before.value("Anna-Lena Müler151220261405.bmp"));
        QCOMPARE(after.value("Anna-Lena Müller151220261405.txt"), QByteArray("Notiz"));
        const QByteArray oldCompanion = before.value("anna-lena mueler010120261000.dat");
        const QByteArray newCompanion = after.value("Anna-Lena Müller010120261000.dat");
        // The name is the companion's first line, ended by CR LF. The expected content is the new
        // name followed by the old bytes from that line end on, so a change to any later field
        // would fail here.
        QCOMPARE(newCompanion, "Anna-Lena M\xFCller" + oldCompanion.mid(oldCompanion.indexOf("\r\n")));
        const ClientHistory corrected = readClientHistory(dir.path(), QStringLiteral("Anna-Lena Müller"));
        // The picture without companion was renamed as well, but is still counted as unread and
        // not as a visit.
        QCOMPARE(corrected.visits.size(), 2);
        QCOMPARE(corrected.unread.size(), 1);
        // Even under the search's rules Müler and Müller differ, so the old name finds no visit
        // any more.
        QVERIFY(readClientHistory(dir.path(), QStringLiteral("Anna-Lena Müler")).visits.isEmpty());
    }

    // Refused before anything changes.
    void correctionsThatCannotBeStoredChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("message");
        QTest::newRow("a character Windows-1252 lacks")
            << "Anna-Lena Müller ☺" << QString() << "enthält Zeichen, die die Datendatei nicht speichern kann";
        // Blanks are trimmed first, so a name made of blanks is an empty one.
        QTest::newRow("an empty name") << "  " << QString() << "Bitte geben Sie den berichtigten Namen ein.";
        QTest::newRow("a new file name taken") << "Anna-Lena Müller"
                                               << "Anna-Lena Müller010120261000.txt"
                                               << "Anna-Lena Müller010120261000.txt gibt es schon";
    }
    void correctionsThatCannotBeStoredChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, taken);
        QFETCH(QString, message);
        QTemporaryDir dir;
        writeMisspeltVisits(dir.path());
        // Her own note has to exist under the old name, otherwise nothing would be renamed to the
        // file name that is taken.
        if (!taken.isEmpty()) {
            writeFile(dir.filePath(QStringLiteral("anna-lena mueler010120261000.txt")), "ihre Notiz");
            writeFile(dir.filePath(taken), "eine andere Datei");
        }
        // Recorded after the additional files are written, so that both notes are part of the
        // comparison at the end.
        const Folder before = folderContent(dir.path());
        const ClientHistory history = readClientHistory(dir.path(), QStringLiteral("Anna-Lena Müler"));
        const QString error = errorOf([&] { correctClientName(history, name); });
        QVERIFY2(error.contains(message), qPrintable(error));
        // Names and contents of the whole folder are compared, so a file renamed before the
        // refusal would be found, and so would the other note being overwritten.
        QCOMPARE(folderContent(dir.path()), before);
    }

    // A correction interrupted after each of its steps (the journal's seam)
    // leaves, once recovered, every visit under the old or under the new
    // name, never a set split between them.
    void interruptedCorrectionLeavesOldOrNew()
    {
        QTemporaryDir root;
        // The data lies in a folder of its own, so the snapshots beside it in the root do not
        // become part of the content compared.
        const QString folder = root.filePath(QStringLiteral("AuraEval"));
        QDir().mkpath(folder);
        writeMisspeltVisits(folder);
        const Folder before = folderContent(folder);
        QStringList steps;
        // The third argument is called after every step with the step's name. The name is appended
        // before the snapshot is made, so the first snapshot is nach-1.
        correctClientName(readClientHistory(folder, QStringLiteral("Anna-Lena Müler")),
                          QStringLiteral("Anna-Lena Müller"), [&](const QString &step) {
                              steps << step;
                              linkSnapshot(folder, root.filePath(QStringLiteral("nach-%1").arg(steps.size())));
                          });
        const Folder after = folderContent(folder);
        // Guards against a loop that checks next to nothing because the callback was hardly
        // called.
        QVERIFY(steps.size() > 10);
        bool committed = false;
        bool sawHalfway = false;
        // Each snapshot stands for a program stopped after that step. Recovery has to lead back to
        // the old names up to the step "abgeschlossen", and on to the new ones from that step on.
        for (int i = 0; i < steps.size(); ++i) {
            const QString snapshot = root.filePath(QStringLiteral("nach-%1").arg(i + 1));
            // Has to be looked at before recovery, which removes the mixed state.
            sawHalfway = sawHalfway || (folderContent(snapshot) != before && folderContent(snapshot) != after);
            // Set before the comparison, so the snapshot of the committing step itself is already
            // expected under the new name.
            committed = committed || steps[i] == QLatin1String("abgeschlossen");
            recoverInterruptedSaves(snapshot);
            QVERIFY2(folderContent(snapshot) == (committed ? after : before), qPrintable(steps[i]));
        }
        // Without a snapshot that was neither old nor new, recovery would have had nothing to
        // repair; without the committing step, the way forward would not have been tried.
        QVERIFY(committed && sawHalfway);
    }

    void protocolLinesAreAppended()
    {
        QTemporaryDir dir;
        appendToProtocol(dir.path(), QStringLiteral("Alle Daten exportiert: Jürgen Weiß, 3 Dateien"),
                         QDateTime(QDate(2027, 1, 4), QTime(5, 30)));
        appendToProtocol(dir.path(), QStringLiteral("Alle Daten einer Person gelöscht: 1 Datei ≠"),
                         QDateTime(QDate(2027, 1, 5), QTime(17, 2)));
        // The second line follows the first, each ended by CR LF. The texts are stored as
        // Windows-1252, where ü, ß and ö are one byte each. The ≠ has no place there and becomes a
        // question mark: a protocol line is written in any case, whereas a corrected name with
        // such a character is refused.
        QCOMPARE(fileBytes(protocolPath(dir.path())),
                 QByteArray("04.01.2027 05:30 Uhr: Alle Daten exportiert: J\xFCrgen Wei\xDF, 3 Dateien\r\n"
                            "05.01.2027 17:02 Uhr: Alle Daten einer Person gel\xF6scht: 1 Datei ?\r\n"));
        QCOMPARE(protocolPath(dir.path()), dir.filePath(QStringLiteral("Protokoll.txt")));
    }
};

// The export draws PDF pages, for which Qt needs the application object created here before the
// slots run.
QTEST_MAIN(TestClientData)
#include "tst_client_data.moc"
