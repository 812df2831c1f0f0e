// A client's history: the visits of one person collected from a folder's
// data sets (the whole name, under the picker's search rules), their values
// recomputed here from the companion files, the sets that cannot be read
// with their reasons, and the CSV export.
#include "base/arithmetic.h"
#include "base/chakra_names.h"
#include "base/windows1252.h"
#include "data_sets/client_history.h"
#include "data_sets/client_history_csv.h"
#include "support/data_set_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velisto;

namespace {

using Intensities = std::array<std::uint8_t, kChakraCount + 1>;

// A data set as the evaluation view saves it: picture and companion.
QString writeVisit(const QString &folder, const QString &fileName, const QByteArray &person, const QByteArray &date,
                   const QByteArray &time, const Intensities &intensities)
{
    // Saves picture and companion as a pair: EvalSpeichern takes the picture's path and derives
    // the companion's from it. Fields not set here keep SharedState's defaults.
    const QString picture = writePicture(folder + QLatin1Char('/') + fileName, QSize(8, 6));
    SharedState state;
    state.PersonName = person;
    state.RecordDate = date;
    state.RecordTime = time;
    state.ChakraIntensity = intensities;
    state.ChakraText = questionsOf("Frage ");
    EvalSpeichern(picture, state);
    return picture;
}

// Repeatable test values from 0 to 100: seed 0 gives 13, 26, 39 and so on up to 91. Since 101 is
// prime, seeds 0 to 9 give different sets, so values mixed up between two visits would show.
Intensities intensitiesOf(int seed)
{
    // The braces zero the array. Slot 0 belongs to no chakra and stays 0, because chakras are
    // counted from 1.
    Intensities values{};
    for (int k = 1; k <= kChakraCount; ++k)
        values[k] = std::uint8_t((seed * 37 + k * 13) % 101);
    return values;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name and runs before it.
class TestClientHistory : public QObject {
    Q_OBJECT
private slots:
    // Here person is the name searched for and name the one found in a data set. Case, surplus
    // blanks and the spelling of umlauts and ß may differ, but the match must cover the whole
    // name, so a longer name and a mere part both fail.
    void wholeNameUnderTheSearchRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("person");
        QTest::addColumn<bool>("same");
        QTest::newRow("as written") << "Jürgen Weiß"
                                    << "Jürgen Weiß" << true;
        QTest::newRow("letter case and blanks") << " JÜRGEN   weiß "
                                                << "Jürgen Weiß" << true;
        QTest::newRow("umlaut and ß spelled out") << "Juergen Weiss"
                                                  << "Jürgen Weiß" << true;
        QTest::newRow("umlaut without its dots") << "Jurgen Weiss"
                                                 << "Jürgen Weiß" << true;
        QTest::newRow("a longer name that contains it") << "Jürgen Weißmann"
                                                        << "Jürgen Weiß" << false;
        QTest::newRow("a part of it") << "Jürgen"
                                      << "Jürgen Weiß" << false;
        QTest::newRow("another person") << "Anna Weiß"
                                        << "Jürgen Weiß" << false;
    }
    void wholeNameUnderTheSearchRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, person);
        QFETCH(bool, same);
        QCOMPARE(NameSearch(person).matchesWhole(name), same);
    }

    // Ten visits of one person among others, under several spellings, two on
    // one day; one set without its companion and one with a damaged one.
    void collectsEveryVisitOfOnePerson()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QStringList spellings{"Jürgen Weiß", "JUERGEN WEISS", "Jurgen Weiss", " jürgen weiß "};
        QStringList expectedOrder; // newest first
        // Visits are written oldest first, 30 days apart, and each file name is prepended, so
        // expectedOrder ends up newest first. Visit n is then expected at index 9 - n.
        for (int visit = 0; visit < 10; ++visit) {
            // Visits 8 and 9 share a day, an hour apart.
            const QDate day = QDate(2026, 1, 5).addDays(visit < 9 ? visit * 30 : 8 * 30);
            // Visit 0 falls on 05.01.2026. Visits 8 and 9 both fall on 02.09.2026, 240 days later,
            // so only the time can put them in order.
            const QByteArray date = day.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
            const QByteArray time = visit < 9 ? "09:15 Uhr" : "10:20 Uhr";
            const QString fileName = QStringLiteral("besuch%1.bmp").arg(visit);
            Intensities values = intensitiesOf(visit);
            // intensitiesOf stays within 100, so the larger value is set by hand. 250 still fits
            // the eight bits of an intensity.
            if (visit == 3)
                values[5] = 250; // above 100 %, as a companion edited by hand may hold
            // The four spellings take turns: visits 0, 4 and 8 use the first, visits 3 and 7 the
            // one with blanks around it. Companions hold Windows-1252 bytes, hence the conversion.
            writeVisit(folder, fileName, toWindows1252(spellings[visit % spellings.size()]), date, time, values);
            expectedOrder.prepend(fileName);
        }
        // Must stay out although it contains the whole name searched for. Its date lies between
        // visits 1 and 2, so if taken in it would land in the middle of the list.
        writeVisit(folder, QStringLiteral("andere.bmp"), toWindows1252(QStringLiteral("Jürgen Weißmann")), "01.03.2026",
                   "10:00 Uhr", intensitiesOf(20));
        writeVisit(folder, QStringLiteral("anna.bmp"), "Anna", "02.03.2026", "10:00 Uhr", intensitiesOf(21));
        // With no companion there is no recorded name, so the file name alone ties this picture to
        // the person. It has the form the save dialog offers: the name, then day, month, year and
        // time as twelve digits.
        writePicture(folder + QStringLiteral("/Jürgen Weiß010120260900.bmp"), QSize(8, 6));
        const QString damaged = writePicture(folder + QStringLiteral("/Juergen Weiss020120260900.bmp"), QSize(8, 6));
        // The first three lines are good; the fourth, where the numbers begin, holds a word. That
        // is the line the reason has to name.
        writeFile(companionName(damaged), "Juergen Weiss\r\n02.01.2026\r\n09:00 Uhr\r\nsieben\r\n");

        const ClientHistory history = readClientHistory(folder, QStringLiteral("Jürgen Weiß"));

        // The name comes back as it was asked for, although the newest visit, number 9, is stored
        // as JUERGEN WEISS.
        QCOMPARE(history.personName, QStringLiteral("Jürgen Weiß"));
        QStringList order;
        for (const ClientVisit &visit : history.visits)
            order << QFileInfo(visit.picturePath).fileName();
        QCOMPARE(order, expectedOrder);
        // Every value again from the companion file, read as loading reads it.
        for (const ClientVisit &visit : history.visits) {
            // A new state for each visit, so that no value of the visit before can make a
            // comparison pass.
            SharedState loaded;
            QVERIFY(EvalLaden(visit.picturePath, loaded));
            QCOMPARE(visit.date(), fromWindows1252(loaded.RecordDate));
            // ClientVisit gives the time without the word the companion stores after it: 09:15
            // against "09:15 Uhr".
            QCOMPARE(visit.time() + QStringLiteral(" Uhr"), fromWindows1252(loaded.RecordTime));
            // An int, because the sum outgrows eight bits. Visit 3 adds up to 23 + 36 + 49 + 62 +
            // 250 + 88 + 0 = 508.
            int sum = 0;
            for (int k = 1; k <= kChakraCount; ++k) {
                QCOMPARE(visit.intensities[k], loaded.ChakraIntensity[k]);
                sum += loaded.ChakraIntensity[k];
            }
            // The overall value is the rounded mean of the seven, with values above 100 counted in
            // full: 508 / 7 = 72.57 gives 73 for visit 3. A whole sum divided by seven never ends
            // in exactly one half, so the rule for ties plays no part here.
            QCOMPARE(visit.overall, int(Round(sum / 7.0)));
        }
        // Index 6 is visit 3 in the newest-first order. Its 250 must arrive unchanged, not cut to
        // 100.
        QCOMPARE(history.visits[6].intensities[5], std::uint8_t(250));
        const QDate lastDay = QDate(2026, 1, 5).addDays(8 * 30);
        // On the shared day the later time comes first.
        QCOMPARE(history.visits[0].moment, QDateTime(lastDay, QTime(10, 20)));
        QCOMPARE(history.visits[1].moment, QDateTime(lastDay, QTime(9, 15)));

        // Two sets of the person are unreadable. The other two people's sets are readable and must
        // show up in neither list.
        QCOMPARE(history.unread.size(), 2);
        QCOMPARE(history.unread[0].fileName, QStringLiteral("Juergen Weiss020120260900.bmp"));
        QCOMPARE(history.unread[0].reason, QStringLiteral("Zeile 4 der Datendatei ist keine Zahl: „sieben“"));
        QCOMPARE(history.unread[1].fileName + QStringLiteral(": ") + history.unread[1].reason,
                 QStringLiteral("Jürgen Weiß010120260900.bmp: Datendatei fehlt"));
        // The period runs from the oldest visit to the newest. The unread sets carry 01.01.2026
        // and 02.01.2026, both before the first visit, and must not move its start.
        QCOMPARE(historyPeriod(history),
                 QStringLiteral("05.01.2026 bis ") + lastDay.toString(QStringLiteral("dd.MM.yyyy")));
    }

    // A set of the person whose companion records no moment, or cannot be
    // read, is no visit: listed with the reason in plain words, never placed
    // at a moment of its own (such as the picture's time), in no table and
    // no CSV.
    void setsWithoutAMomentOrDamagedAreListedWithTheReason_data()
    {
        QTest::addColumn<QByteArray>("companion");
        QTest::addColumn<QString>("reason");
        const QByteArray numbers = QByteArray("7\r\n").repeated(52);
        // Correctly written but not in the calendar, so checking the pattern alone would let it
        // through.
        QTest::newRow("no such day") << "Anna\r\n31.02.2026\r\n10:00 Uhr\r\n" + numbers
                                     << "Zeile 2 der Datendatei ist kein gültiges Datum: „31.02.2026“";
        QTest::newRow("date written otherwise") << "Anna\r\n2026-03-15\r\n10:00 Uhr\r\n" + numbers
                                                << "Zeile 2 der Datendatei ist kein gültiges Datum: „2026-03-15“";
        // An empty line has a message of its own, apart from the one that quotes an invalid value.
        QTest::newRow("no date") << "Anna\r\n\r\n10:00 Uhr\r\n" + numbers
                                 << "Zeile 2 der Datendatei (das Datum) ist leer";
        QTest::newRow("no time") << "Anna\r\n15.03.2026\r\n\r\n" + numbers
                                 << "Zeile 3 der Datendatei (die Uhrzeit) ist leer";
        QTest::newRow("no such time") << "Anna\r\n15.03.2026\r\n99:99 Uhr\r\n" + numbers
                                      << "Zeile 3 der Datendatei ist keine gültige Uhrzeit: „99:99 Uhr“";
        // The explicit QByteArray is needed because Qt Test stores a bare literal as a QString,
        // which does not fit the column's type. The other rows become byte arrays by adding
        // numbers.
        QTest::newRow("a number that is none") << QByteArray("Anna\r\n15.03.2026\r\n10:00 Uhr\r\n7\r\nsieben\r\n")
                                               << "Zeile 5 der Datendatei ist keine Zahl: „sieben“";
        QTest::newRow("cut short") << QByteArray("Anna\r\n15.03.2026\r\n10:00 Uhr\r\n7\r\n")
                                   << "Zeile 5 der Datendatei ist keine Zahl";
        // An empty reason marks the row that must give a visit; the test branches on it.
        QTest::newRow("readable") << "Anna\r\n15.03.2026\r\n10:00 Uhr\r\n" + numbers << "";
    }
    void setsWithoutAMomentOrDamagedAreListedWithTheReason()
    {
        QFETCH(QByteArray, companion);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString picture = writePicture(dir.filePath(QStringLiteral("anna.bmp")), QSize(8, 6));
        writeFile(companionName(picture), companion);
        // A picture time found in none of the companions, so a moment borrowed from the file would
        // be noticed. It is set after writing, since writing the picture renews its time.
        setModified(picture, QDateTime(QDate(2026, 1, 2), QTime(8, 30)));

        const ClientHistory history = readClientHistory(dir.path(), QStringLiteral("Anna"));
        if (reason.isEmpty()) {
            QCOMPARE(history.visits.size(), 1);
            QCOMPARE(history.visits[0].moment, QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
            QVERIFY(history.unread.isEmpty());
            return;
        }
        QVERIFY(history.visits.isEmpty());
        QCOMPARE(history.unread.size(), 1);
        QCOMPARE(history.unread[0].fileName, QStringLiteral("anna.bmp"));
        QCOMPARE(history.unread[0].reason, reason);
        // The title row ends in CR LF too, so one line end means no row for a visit.
        QCOMPARE(historyCsv(history).count("\r\n"), 1); // the titles only
    }

    // The CSV a German spreadsheet opens: BOM, semicolons, the name in every
    // row, TT.MM.JJJJ, CR LF,
    // written through the safe save.
    void csvOfTheTable()
    {
        // Built by hand, without a folder, so that the expected bytes depend on the export alone.
        ClientHistory history;
        history.personName = QStringLiteral("Jürgen Weiß");
        // Slot 0 does not appear in the row, which starts with 10. The 170 is exported as it
        // stands, and 54 is the rounded mean of the seven: 380 / 7 = 54.29.
        history.visits.append({QStringLiteral("b.bmp"), QDateTime(QDate(2026, 12, 15), QTime(14, 5)),
                               Intensities{0, 10, 20, 30, 40, 50, 60, 170}, 54});
        // Day, month, hour and minute have one digit each, to show the padding: 03.02.2026 and
        // 09:07. This older visit stays second, as in the list.
        history.visits.append({QStringLiteral("a.bmp"), QDateTime(QDate(2026, 2, 3), QTime(9, 7)),
                               Intensities{0, 1, 2, 3, 4, 5, 6, 7}, 4});
        QStringList chakras;
        for (int k = 1; k <= kChakraCount; ++k)
            chakras << chakraName(k);
        // Spelled out as UTF-8 bytes, including the three of the BOM, so that the encoding itself
        // is compared.
        const QByteArray expected = QByteArray("\xEF\xBB\xBF") + "Name;Datum;Uhrzeit;" + chakras.join(u';').toUtf8()
                                    + ";Gesamt\r\n"
                                      "J\xC3\xBCrgen Wei\xC3\x9F;15.12.2026;14:05;10;20;30;40;50;60;170;54\r\n"
                                      "J\xC3\xBCrgen Wei\xC3\x9F;03.02.2026;09:07;1;2;3;4;5;6;7;4\r\n";
        QCOMPARE(historyCsv(history), expected);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Jürgen Weiß Verlauf.csv"));
        // An older file stands at the target, so saving has to replace its content, not add to it
        // or refuse.
        writeFile(path, "alt");
        saveHistoryCsv(path, history);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Opened without text mode, so CR LF is compared byte for byte.
        QCOMPARE(saved.readAll(), expected);
        // The saved file must be alone in the folder. Hidden files are listed too, so a leftover
        // temporary file would be found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included after it or the test
// does not link.
QTEST_MAIN(TestClientHistory)
#include "tst_client_history.moc"
