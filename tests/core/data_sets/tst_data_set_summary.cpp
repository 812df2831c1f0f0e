// The list of saved data sets: reading each set's summary from its
// companion (only the starts of its lines), the recorded moment,
// newest-first order, file names that are not UTF-8, the name search and
// the question comparison.
#include "data_sets/data_set_summary.h"
#include "data_sets/name_search.h"
#include "support/data_set_files.h"
#include "support/files_named_in_bytes.h"
#include "support/interrupted_save.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velisto;

namespace {

// Reduces each summary to the last part of its picture path and keeps the order given. A single
// comparison can thus check which sets were listed and in what order, without the random path of
// the temporary folder.
QStringList fileNames(const QList<DataSetSummary> &summaries)
{
    QStringList names;
    for (const DataSetSummary &summary : summaries)
        names << QFileInfo(summary.picturePath).fileName();
    return names;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only fills the
// table for the slot of the same name, which then runs once per row. Tests that touch the disk
// make their own QTemporaryDir, so neither tests nor rows depend on files left by an earlier one.
// Some slots share their name with the function they test.
class TestDataSetSummary : public QObject {
    Q_OBJECT
private slots:
    void recordedMoment_data()
    {
        // Values in a row must follow the order and types of these columns. Qt Test stores a plain
        // string literal as a QString, so the literals below fit the first two columns without a
        // conversion.
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("moment");
        const QDate day(2026, 12, 15);
        QTest::newRow("as the program records") << "15.12.2026"
                                                << "14:05 Uhr" << QDateTime(day, QTime(14, 5));
        QTest::newRow("with seconds") << "15.12.2026"
                                      << "14:05:33" << QDateTime(day, QTime(14, 5, 33));
        QTest::newRow("single digits") << "1.2.2026"
                                       << "9:07 Uhr" << QDateTime(QDate(2026, 2, 1), QTime(9, 7));
        // Two digits are read as a year of this century: 26 gives the same day as 2026, not 1926.
        QTest::newRow("two-digit year") << "15.12.26"
                                        << "14:05" << QDateTime(day, QTime(14, 5));
        QTest::newRow("blanks around") << " 15.12.2026 "
                                       << " 14:05 Uhr" << QDateTime(day, QTime(14, 5));
        // A missing or impossible time does not spoil the moment. The date alone still places the
        // set on its day, at 00:00.
        QTest::newRow("no time: midnight") << "15.12.2026"
                                           << "" << QDateTime(day, QTime(0, 0));
        QTest::newRow("time not a time: midnight") << "15.12.2026"
                                                   << "25:70 Uhr" << QDateTime(day, QTime(0, 0));
        // A bad date cannot be made up for by a good time: the result is an invalid QDateTime,
        // which leaves the caller to choose another moment.
        QTest::newRow("no such day") << "31.02.2026"
                                     << "14:05 Uhr" << QDateTime();
        QTest::newRow("not a date") << "gestern"
                                    << "14:05 Uhr" << QDateTime();
        // Three digits are neither the short nor the long form of a year, so the date is refused
        // instead of being taken as the year 202.
        QTest::newRow("year cut short") << "15.12.202"
                                        << "14:05 Uhr" << QDateTime();
        QTest::newRow("empty") << ""
                               << "" << QDateTime();
    }
    void recordedMoment()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, moment);
        // The qualifier is needed: inside the class the plain name finds this slot, which takes no
        // arguments and hides the function under test.
        QCOMPARE(velisto::recordedMoment(date, time), moment);
    }

    void nameMatches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("part of the name") << "Anna Müller"
                                          << "nna" << true;
        QTest::newRow("letter case") << "Anna Müller"
                                     << "ANNA" << true;
        QTest::newRow("umlaut typed as umlaut") << "Anna Müller"
                                                << "müll" << true;
        QTest::newRow("umlaut spelled out") << "Anna Müller"
                                            << "Mueller" << true;
        QTest::newRow("umlaut without its dots") << "Anna Müller"
                                                 << "muller" << true;
        // Folding has to work in both directions. Here the umlaut is in the typed text and the two
        // letters are in the name.
        QTest::newRow("spelled-out name found by umlaut") << "Jörg Baer"
                                                          << "bär" << true;
        QTest::newRow("capital umlaut") << "Änne Öhler"
                                        << "aenne oehler" << true;
        QTest::newRow("sharp s") << "Ute Strauß"
                                 << "strauss" << true;
        QTest::newRow("accent") << "René Dupont"
                                << "rene" << true;
        // U+0308 is a combining mark that follows a plain u, so this name has one character more
        // than the composed "Müller" although it looks the same. The escape keeps an editor from
        // quietly composing it.
        QTest::newRow("decomposed umlaut in the name") << QString::fromUtf8("Mu\u0308ller") << "mueller" << true;
        QTest::newRow("blanks typed around") << "Anna Müller"
                                             << "  anna " << true;
        // Two blanks in the name count as one, so the single typed blank still matches.
        QTest::newRow("double blank in the name") << "Anna  Müller"
                                                  << "anna m" << true;
        // An empty search excludes nothing, so clearing the search text shows the name again.
        QTest::newRow("empty search") << "Anna Müller"
                                      << "" << true;
        QTest::newRow("other name") << "Anna Müller"
                                    << "berta" << false;
        // "Müller" is found by both "muller" and "mueller", but "Muller" has only its own
        // spelling. Folding the typed "ue" down to "u" would make this row match wrongly.
        QTest::newRow("spelled out does not find a name without umlaut") << "Anna Muller"
                                                                         << "mueller" << false;
        // The typed text must lie within the name; a name that is only the beginning of the typed
        // text does not count.
        QTest::newRow("longer than the name") << "Anna"
                                              << "Annabell" << false;
    }
    void nameMatches()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QCOMPARE(velisto::nameMatches(name, typed), matches);
    }

    void summaryOfEachKindOfCompanion_data()
    {
        QTest::addColumn<QByteArray>("companion"); // "-" for none
        // Carries a DataSetSummary::Companion cast to int; the test casts the summary's own value
        // the same way before comparing.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("displayMoment");
        QTest::addColumn<QString>("damage");
        const QByteArray whole = "Anna M\xFCller\r\n15.12.2026\r\n14:05 Uhr\r\n" + QByteArray("7\r\n").repeated(52)
                                 + "Frage 1\r\n";
        QTest::newRow("whole") << whole << int(DataSetSummary::Companion::Present) << "Anna Müller"
                               << "15.12.2026, 14:05 Uhr"
                               << "";
        QTest::newRow("texts missing at the end read as empty")
            << QByteArray("Berta\r\n01.03.2026\r\n09:30 Uhr\r\n" + QByteArray("1\r\n").repeated(52))
            << int(DataSetSummary::Companion::Present) << "Berta"
            << "01.03.2026, 09:30 Uhr"
            << "";
        // Only the name falls back to the file name without its extension. Date and time still
        // come from the companion, not from the picture's modification time.
        QTest::newRow("no name: the file name")
            << QByteArray("\r\n01.03.2026\r\n09:30 Uhr\r\n" + QByteArray("1\r\n").repeated(52))
            << int(DataSetSummary::Companion::Present) << "Anna Müller151220261405"
            << "01.03.2026, 09:30 Uhr"
            << "";
        // Once a number is bad, the name and date before it are not shown either, although they
        // are readable. The row expects the file name and the modification time that the test
        // gives the picture.
        QTest::newRow("bad number") << QByteArray("Anna\r\n15.12.2026\r\n14:05 Uhr\r\nrot\r\n")
                                    << int(DataSetSummary::Companion::Damaged) << "Anna Müller151220261405"
                                    << "02.01.2026, 08:30 Uhr"
                                    << "'rot' ist kein gültiger Integerwert";
        // One of the 52 numbers is there. The second is read as an empty line past the end, hence
        // the empty quotes in the message.
        QTest::newRow("cut short before the numbers end")
            << QByteArray("Anna\r\n15.12.2026\r\n14:05 Uhr\r\n1\r\n") << int(DataSetSummary::Companion::Damaged)
            << "Anna Müller151220261405"
            << "02.01.2026, 08:30 Uhr"
            << "'' ist kein gültiger Integerwert";
        // No companion is not damage: the kind differs and the damage text stays empty, though the
        // display falls back in the same way.
        QTest::newRow("missing") << QByteArray("-") << int(DataSetSummary::Companion::Missing)
                                 << "Anna Müller151220261405"
                                 << "02.01.2026, 08:30 Uhr"
                                 << "";
        const QByteArray numbers = QByteArray("7\r\n").repeated(52);
        // The name is 5,242,880 bytes long, yet only its first kSummaryTextCharacters are kept,
        // followed by an ellipsis. The rest must still be skipped up to the line end, or the date
        // would be taken from the middle of the name.
        QTest::newRow("name of 5 MB: cut, with the lines after it read")
            << QByteArray(5 << 20, 'N') + "\r\n15.12.2026\r\n14:05 Uhr\r\n" + numbers + "Frage 1\r\n"
            << int(DataSetSummary::Companion::Present) << QString(kSummaryTextCharacters, 'N') + "…"
            << "15.12.2026, 14:05 Uhr"
            << "";
        // The file is read in pieces of 64 KB: this CR ends the first piece, its LF begins the second.
        QTest::newRow("CR LF split between two pieces")
            << QByteArray(65535, 'N') + "\r\n15.12.2026\r\n14:05 Uhr\r\n" + numbers
            << int(DataSetSummary::Companion::Present) << QString(kSummaryTextCharacters, 'N') + "…"
            << "15.12.2026, 14:05 Uhr"
            << "";
        // Three kinds of line ending are mixed in one file. The lone CR after the date must end
        // its line, or date and time would run together and the numbers would start one line too
        // early.
        QTest::newRow("lines ended by LF and by a lone CR")
            << QByteArray("Berta\n01.03.2026\r09:30 Uhr\r\n" + QByteArray("1\n").repeated(52))
            << int(DataSetSummary::Companion::Present) << "Berta"
            << "01.03.2026, 09:30 Uhr"
            << "";
        // Ten million digits fit no integer, so the line counts as damaged. The message quotes the
        // first 50 and an ellipsis, which keeps it short whatever the line's length.
        QTest::newRow("number line of 10 MB")
            << QByteArray("Anna\r\n15.12.2026\r\n14:05 Uhr\r\n") + QByteArray(10 << 20, '7') + "\r\n"
            << int(DataSetSummary::Companion::Damaged) << "Anna Müller151220261405"
            << "02.01.2026, 08:30 Uhr"
            << "'" + QString(50, '7') + "…' ist kein gültiger Integerwert";
    }
    void summaryOfEachKindOfCompanion()
    {
        QFETCH(QByteArray, companion);
        QFETCH(int, kind);
        QFETCH(QString, displayName);
        QFETCH(QString, displayMoment);
        QFETCH(QString, damage);
        QTemporaryDir folder;
        const QString picture = writeDataSet(folder.path(), QStringLiteral("Anna Müller151220261405.bmp"));
        // Set after the picture is written, since writing it would give it the current time. The
        // rows without a usable companion expect exactly this moment.
        setModified(picture, QDateTime(QDate(2026, 1, 2), QTime(8, 30)));
        // The "-" rows leave the folder with the picture alone; an empty QByteArray would instead
        // create an empty companion.
        if (companion != "-")
            writeFile(companionName(picture), companion);

        const DataSetSummary summary = readDataSetSummary(picture);
        QCOMPARE(int(summary.companion), kind);
        // Only a present companion allows opening; damaged and missing ones both refuse it.
        QCOMPARE(summary.canOpen(), kind == int(DataSetSummary::Companion::Present));
        QCOMPARE(summary.displayName(), displayName);
        QCOMPARE(summary.displayMoment(), displayMoment);
        QCOMPARE(summary.damage, damage);
        // The path is filled in for a missing companion too, so a path here does not mean that the
        // file exists.
        QCOMPARE(summary.companionPath, companionName(picture));
    }

    // Loading's message stays as it is; the plain words name the line.
    void damageNamesTheLine_data()
    {
        QTest::addColumn<QByteArray>("companion");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("inWords");
        const QByteArray head = "Anna\r\n15.12.2026\r\n14:05 Uhr\r\n";
        QTest::newRow("first number") << head + "rot\r\n"
                                      << "'rot' ist kein gültiger Integerwert"
                                      << "Zeile 4 der Datendatei ist keine Zahl: „rot“";
        QTest::newRow("empty line") << head + "1\r\n\r\n1\r\n"
                                    << "'' ist kein gültiger Integerwert"
                                    << "Zeile 5 der Datendatei ist keine Zahl";
        QTest::newRow("file ends after the intensities")
            << head + QByteArray("1\r\n").repeated(34) << "'' ist kein gültiger Integerwert"
            << "Zeile 38 der Datendatei ist keine Zahl";
        // The two texts cut the same line at different lengths: 50 characters in loading's
        // message, 64 in the plain words.
        QTest::newRow("number line of 10 MB") << head + QByteArray(10 << 20, '7') + "\r\n"
                                              << "'" + QString(50, '7') + "…' ist kein gültiger Integerwert"
                                              << "Zeile 4 der Datendatei ist keine Zahl: „" + QString(64, '7') + "…“";
    }
    void damageNamesTheLine()
    {
        QFETCH(QByteArray, companion);
        QFETCH(QString, damage);
        QFETCH(QString, inWords);
        QTemporaryDir folder;
        const QString picture = writeDataSet(folder.path(), QStringLiteral("Anna.bmp"));
        writeFile(companionName(picture), companion);
        const DataSetSummary summary = readDataSetSummary(picture);
        QCOMPARE(int(summary.companion), int(DataSetSummary::Companion::Damaged));
        QCOMPARE(summary.damage, damage);
        QCOMPARE(summary.damageInWords, inWords);
    }

    void momentProblem_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("problem");
        QTest::newRow("as the program records") << "15.12.2026"
                                                << "14:05 Uhr"
                                                << "";
        QTest::newRow("two-digit year, seconds") << "15.12.26"
                                                 << "14:05:33"
                                                 << "";
        QTest::newRow("no such day") << "31.02.2026"
                                     << "14:05 Uhr"
                                     << "Zeile 2 der Datendatei ist kein gültiges Datum: „31.02.2026“";
        QTest::newRow("ISO date") << "2026-03-15"
                                  << "14:05 Uhr"
                                  << "Zeile 2 der Datendatei ist kein gültiges Datum: „2026-03-15“";
        // A date of blanks alone counts as empty, so the message names the field instead of
        // quoting something invisible.
        QTest::newRow("blank date") << "  "
                                    << "14:05 Uhr"
                                    << "Zeile 2 der Datendatei (das Datum) ist leer";
        QTest::newRow("no time") << "15.12.2026"
                                 << ""
                                 << "Zeile 3 der Datendatei (die Uhrzeit) ist leer";
        QTest::newRow("no such time") << "15.12.2026"
                                      << "99:99"
                                      << "Zeile 3 der Datendatei ist keine gültige Uhrzeit: „99:99“";
        QTest::newRow("not a time") << "15.12.2026"
                                    << "mittags"
                                    << "Zeile 3 der Datendatei ist keine gültige Uhrzeit: „mittags“";
    }
    void momentProblem()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, problem);
        QCOMPARE(velisto::momentProblem(date, time), problem);
        // A moment without a problem is the one the list sorts by.
        if (problem.isEmpty())
            QVERIFY(velisto::recordedMoment(date, time).isValid());
    }

    void summaryCarriesTheRecordedQuestions()
    {
        QTemporaryDir folder;
        const QString picture = writeDataSet(folder.path(), QStringLiteral("a.bmp"), "Anna", "15.12.2026", "14:05 Uhr",
                                             questionsOf("Wie geht es dir? "));
        // These questions are short enough to be kept whole, so they can be compared with the
        // recorded ones directly, without summaryQuestions.
        QCOMPARE(readDataSetSummary(picture).questions, questionsOf("Wie geht es dir? "));
    }

    void longQuestionsAreComparedByWhatIsKept()
    {
        QTemporaryDir folder;
        Questions recorded = questionsOf("Frage ");
        // One text longer than the summary keeps; the others stay short, so cut and uncut
        // questions are checked side by side.
        recorded[3] = QByteArray(10000, 'q');
        const QString picture = writeDataSet(folder.path(), QStringLiteral("a.bmp"), "Anna", "15.12.2026", "14:05 Uhr",
                                             recorded);
        const DataSetSummary summary = readDataSetSummary(picture);
        QCOMPARE(summary.questions[3], QByteArray(kSummaryQuestionBytes, 'q'));
        // Questions in memory must be cut exactly as those read from the file are. If the two cuts
        // differed, a set would no longer match its own questions.
        QCOMPARE(summary.questions, summaryQuestions(recorded));
        QVERIFY(velisto::sameQuestions(summaryQuestions(recorded), summary.questions));
        Questions other = recorded;
        // Byte 10 lies within the part that is kept, so the difference must show. A change beyond
        // kSummaryQuestionBytes is cut off on both sides and would go unnoticed.
        other[3][10] = 'x';
        QVERIFY(!velisto::sameQuestions(summaryQuestions(other), summary.questions));
    }

    void listsNewestFirst()
    {
        QTemporaryDir folder;
        const QString root = folder.path();
        writeDataSet(root, QStringLiteral("older.bmp"), "A", "01.03.2026", "09:30 Uhr");
        writeDataSet(root, QStringLiteral("newer.bmp"), "B", "08.03.2026", "18:15 Uhr");
        // Shares its date with "newer.bmp", so only the time, 08:00 against 18:15, puts it second.
        writeDataSet(root, QStringLiteral("same day earlier.bmp"), "C", "08.03.2026", "08:00 Uhr");
        // Without a readable date the picture's own time counts.
        setModified(writeDataSet(root, QStringLiteral("no companion.bmp")), QDateTime(QDate(2026, 3, 5), QTime(12, 0)));
        // The time "12:00" is readable but useless without a date, so the picture's modification
        // time, 1 February, places this set between 1 March and 1 January.
        setModified(writeDataSet(root, QStringLiteral("date unreadable.bmp"), "D", "irgendwann", "12:00"),
                    QDateTime(QDate(2026, 2, 1), QTime(12, 0)));
        // Equal moments: by file name.
        writeDataSet(root, QStringLiteral("twin b.bmp"), "E", "01.01.2026", "10:00 Uhr");
        // Written after "twin b", so that neither the order of creation nor a stable sort of it
        // can produce the expected order by chance.
        writeDataSet(root, QStringLiteral("twin a.bmp"), "E", "01.01.2026", "10:00 Uhr");
        // Other files and folders are no data sets; an upper-case extension is.
        writeFile(root + QStringLiteral("/note.txt"), "x");
        writeFile(root + QStringLiteral("/lonely.dat"), "x");
        // A folder whose name ends in .bmp: matching the name alone is not enough, the entry has
        // to be a file.
        QDir(root).mkdir(QStringLiteral("folder.bmp"));
        // Hidden files, such as a save's temporary, are no data sets either.
        writeFile(root + QStringLiteral("/.velisto-speichern-a.bmp"), "x");
        // The oldest set, expected last. Sorting the dates as text would put "31.12.2025" first,
        // so this row also shows that real moments are compared.
        writeDataSet(root, QStringLiteral("UPPER.BMP"), "F", "31.12.2025", "23:59 Uhr");

        // Expected moments from the top: 8 March 18:15, 8 March 08:00, 5 March, 1 March, 1
        // February, 1 January twice, and 31 December 2025.
        QCOMPARE(fileNames(recoverAndListDataSets(root)),
                 QStringList({"newer.bmp", "same day earlier.bmp", "no companion.bmp", "older.bmp",
                              "date unreadable.bmp", "twin a.bmp", "twin b.bmp", "UPPER.BMP"}));
    }

    // PNG and JPEG pictures (as velisto-render writes them) are data sets
    // when their companion lies beside; a BMP is one with or without.
    void listsPicturesWithTheirCompanions_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("withCompanion");
        QTest::addColumn<bool>("listed");
        QTest::newRow("png with companion") << "aura.png" << true << true;
        QTest::newRow("png alone") << "foto.png" << false << false;
        QTest::newRow("jpg with companion") << "aura.jpg" << true << true;
        QTest::newRow("JPG in capitals with companion") << "AURA.JPG" << true << true;
        // A .jpeg picture has a companion extension of its own, .jdat, so it does not compete with
        // a .bmp or .png of the same base name for one .dat file.
        QTest::newRow("jpeg with its .jdat") << "aura.jpeg" << true << true;
        QTest::newRow("jpeg alone") << "foto.jpeg" << false << false;
        QTest::newRow("bmp with companion") << "aura.bmp" << true << true;
        QTest::newRow("bmp alone, listed as before") << "foto.bmp" << false << true;
        // A companion does not turn just any picture into a data set; the format has to be an
        // accepted one as well.
        QTest::newRow("gif with companion") << "aura.gif" << true << false;
    }
    void listsPicturesWithTheirCompanions()
    {
        QFETCH(QString, picture);
        QFETCH(bool, withCompanion);
        QFETCH(bool, listed);
        QTemporaryDir folder;
        if (withCompanion)
            writeDataSet(folder.path(), picture, "Anna", "01.03.2026", "09:30 Uhr");
        else
            writePicture(folder.filePath(picture), QSize(64, 48));
        // A picture that is not listed must leave the list empty, not appear in it as a set with a
        // missing companion.
        QCOMPARE(fileNames(recoverAndListDataSets(folder.path())), listed ? QStringList{picture} : QStringList());
    }

    void jpegBesideADatOfItsBaseNameIsNoDataSet()
    {
        // "aura.jpeg" has the companion "aura.jdat"; "aura.dat" belongs to
        // "aura.bmp" or "aura.png".
        QTemporaryDir folder;
        writePicture(folder.filePath(QStringLiteral("aura.jpeg")), QSize(64, 48));
        writeFile(folder.filePath(QStringLiteral("aura.dat")), "Anna\r\n01.03.2026\r\n");
        QCOMPARE(fileNames(recoverAndListDataSets(folder.path())), QStringList());
    }

    // A set whose save a crash interrupted is listed as it was before: its
    // old picture goes back beside its old companion.
    void listingRecoversAnInterruptedSaveFirst()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("Anna.bmp"));
        writeDataSet(folder.path(), QStringLiteral("Anna.bmp"), "Anna", "01.03.2026", "09:30 Uhr",
                     questionsOf("Frage "), Qt::red);
        // The new picture is green and the old one red, so a single pixel tells later which of
        // them lies in the folder.
        QImage green(64, 48, QImage::Format_RGB888);
        green.fill(Qt::green);
        SharedState state;
        // The text names the step after which the save stops: the new picture has already replaced
        // the old one. The QVERIFY makes sure the interruption took place, since the checks below
        // would prove nothing without it.
        QVERIFY(saveInterruptedAfter(QStringLiteral("ersetzt: Anna.bmp"),
                                     dataSetFiles(green, picture, state, PictureFormat::Bmp)));
        // Listing carries out the recovery, so this call has to come before the picture is loaded
        // and the folder is inspected.
        QCOMPARE(fileNames(recoverAndListDataSets(folder.path())), QStringList{QStringLiteral("Anna.bmp")});
        QCOMPARE(loadPicture(picture).pixelColor(0, 0), QColor(Qt::red));
        // Hidden files are included on purpose: a temporary or set-aside file left by the save
        // would begin with a dot and go unseen otherwise.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Anna.bmp"), QStringLiteral("Anna.dat")}));
    }

    void fileNamesThatAreNotUtf8AreListedMarked()
    {
        QTemporaryDir folder;
        // The path is needed as bytes, because the names appended below cannot be expressed as a
        // QString that encodes back to the same file name.
        const QByteArray root = QFile::encodeName(folder.path());
        writeDataSet(folder.path(), QStringLiteral("Anna.bmp"), "Anna", "01.03.2026", "09:30 Uhr");
        // "Jürgen" in Latin-1, as an old copy left it: Qt's own listing leaves it out.
        const QDateTime copied(QDate(2026, 3, 5), QTime(12, 0));
        FilesNamedInBytes files;
        files.write(root + "/J\xFCrgen.bmp", "BM", copied);
        files.write(root + "/J\xFCrgen.dat", "J\xFCrgen\r\n05.03.2026\r\n", copied);
        // Checks the premise of this test: Qt's listing shows only Anna. If it returned both
        // files, the rest would no longer prove that the other name is found by separate means.
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files), QStringList({"Anna.bmp"}));

        const QList<DataSetSummary> summaries = recoverAndListDataSets(folder.path());
        QCOMPARE(summaries.size(), 2);
        // First because 5 March is newer than Anna's 1 March; sets with such names are sorted in
        // among the others, not appended.
        const DataSetSummary &jurgen = summaries[0];
        QCOMPARE(jurgen.invalidFileName, QStringLiteral("Jürgen.bmp"));
        QCOMPARE(jurgen.displayName(), QStringLiteral("Jürgen"));
        // The moment is the file's modification time, 12:00. The companion gives the same day but
        // no time, which would have meant midnight.
        QCOMPARE(jurgen.sortMoment, copied);
        QCOMPARE(jurgen.displayMoment(), QStringLiteral("05.03.2026, 12:00 Uhr"));
        QVERIFY(!jurgen.canOpen());
        QVERIFY(!jurgen.canMoveToTrash());
        // For such a set picturePath leads to no file that Qt can find. Code must check canOpen or
        // canMoveToTrash before using it for file access.
        QVERIFY(!QFile::exists(jurgen.picturePath));
        // The decoded name takes part in the search with the usual folding, so "juergen" finds
        // "Jürgen".
        QVERIFY(matchesSearch(jurgen, NameSearch(QStringLiteral("juergen"))));
        QCOMPARE(summaries[1].displayName(), QStringLiteral("Anna"));
        QVERIFY(summaries[1].canOpen());
        QVERIFY(summaries[1].canMoveToTrash());
    }

    void listOfAMissingFolderIsEmpty()
    {
        QTemporaryDir folder;
        // A folder that does not exist gives an empty list, so callers need not check for it
        // first.
        QVERIFY(recoverAndListDataSets(folder.path() + QStringLiteral("/AuraEval")).isEmpty());
    }

    void searchFindsPersonOrFileName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("person") << "jörg" << true;
        QTest::newRow("person spelled out") << "joerg" << true;
        QTest::newRow("file name") << "kunde7" << true;
        QTest::newRow("neither") << "anna" << false;
        QTest::newRow("recorded date") << "04.08.2026" << true;
        QTest::newRow("day and month") << "04.08." << true;
        QTest::newRow("year alone") << "2026" << true;
        QTest::newRow("another date") << "05.08.2026" << false;
        QTest::newRow("another year") << "2025" << false;
        // The summary below does hold "14:05 Uhr", so this row fails as soon as the time is added
        // to the searched text.
        QTest::newRow("the time is not searched") << "14:05" << false;
    }
    void searchFindsPersonOrFileName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        // Built by hand, without files: the search works on the fields of the summary alone, and
        // the picture path need not exist.
        DataSetSummary summary;
        summary.picturePath = QStringLiteral("/a/Kunde7.bmp");
        summary.companion = DataSetSummary::Companion::Present;
        summary.personName = QStringLiteral("Jörg");
        summary.recordDate = QStringLiteral("04.08.2026");
        summary.recordTime = QStringLiteral("14:05 Uhr");
        QCOMPARE(matchesSearch(summary, NameSearch(typed)), matches);
    }

    void sameQuestions_data()
    {
        QTest::addColumn<QByteArray>("changedText"); // chakra 4 of the second set
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << QByteArray("Frage 4") << true;
        QTest::newRow("other text") << QByteArray("Frage vier") << false;
        // Unlike the name search, questions are compared byte for byte: neither letter case nor
        // blanks are folded.
        QTest::newRow("letter case counts") << QByteArray("frage 4") << false;
        QTest::newRow("trailing blank counts") << QByteArray("Frage 4 ") << false;
    }
    void sameQuestions()
    {
        QFETCH(QByteArray, changedText);
        QFETCH(bool, same);
        Questions second = questionsOf("Frage ");
        // Only this one text is replaced, so a single differing question must be enough to make
        // the sets unequal.
        second[4] = changedText;
        QCOMPARE(velisto::sameQuestions(questionsOf("Frage "), second), same);
    }
};

// Starts a QCoreApplication, without a GUI application. QImage works that way, but a test using
// QPixmap or widgets would need another main macro. The .moc include has to follow because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDataSetSummary)
#include "tst_data_set_summary.moc"
