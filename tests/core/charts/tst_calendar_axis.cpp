// The history chart's time axis as a calendar: days for a few days (a
// single visit in the middle of a week), Mondays for a few weeks, months in
// steps from January for longer, never more than seven labels.
#include "charts/calendar_axis.h"

#include <QTest>

using namespace velisto;

// Each data row gives a first and last visit and the most labels a chart has room for, and states
// the axis expected from them. The data function fills the table, and Qt Test then runs the test
// function once per row, which makes one call of calendarAxis and holds its start, end, ticks and
// title against the row. The rows climb from a single day to twelve years, so the expected step
// grows from days to weeks, months and years, and the last three repeat the choice with a smaller
// limit.
class TestCalendarAxis : public QObject {
    Q_OBJECT
private slots:
    void ticksOfThePeriod_data()
    {
        // The visits carry a time of day; start and end are bare dates, since the test adds
        // midnight. The end is exclusive: 12 to 19 March is seven days, the last one labelled
        // 18.03.
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("most"); // labels
        const QTime morning(9, 30);
        const QDateTime single(QDate(2026, 3, 15), morning);
        QTest::newRow("a single visit") << single << single << QDate(2026, 3, 12) << QDate(2026, 3, 19)
                                        << QStringList{"12.03.", "13.03.", "14.03.", "15.03.",
                                                       "16.03.", "17.03.", "18.03."}
                                        << "Datum (2026)" << kMostCalendarLabels;
        // The visits touch both edges of the day, yet the window is that of a single visit: three
        // whole days before and after.
        QTest::newRow("two visits on one day")
            << QDateTime(QDate(2026, 3, 15), QTime(0, 0)) << QDateTime(QDate(2026, 3, 15), QTime(23, 59))
            << QDate(2026, 3, 12) << QDate(2026, 3, 19)
            << QStringList{"12.03.", "13.03.", "14.03.", "15.03.", "16.03.", "17.03.", "18.03."} << "Datum (2026)"
            << kMostCalendarLabels;
        // One spare day on either side makes eight days from 9 to 17 March; eight daily labels
        // would pass the limit of seven, so the step is two.
        QTest::newRow("five days: every second day")
            << QDateTime(QDate(2026, 3, 10), morning) << QDateTime(QDate(2026, 3, 15), morning) << QDate(2026, 3, 9)
            << QDate(2026, 3, 17) << QStringList{"09.03.", "11.03.", "13.03.", "15.03."} << "Datum (2026)"
            << kMostCalendarLabels;
        QTest::newRow("six weeks: Mondays")
            << QDateTime(QDate(2026, 3, 4), morning) << QDateTime(QDate(2026, 4, 12), morning) << QDate(2026, 3, 2)
            << QDate(2026, 4, 13) << QStringList{"02.03.", "09.03.", "16.03.", "23.03.", "30.03.", "06.04."}
            << "Datum (2026)" << kMostCalendarLabels;
        // Day labels carry no year, so the title has to name both; month and year labels carry
        // their own, and there the title is a bare "Datum".
        QTest::newRow("weeks over the turn of the year")
            << QDateTime(QDate(2025, 12, 17), morning) << QDateTime(QDate(2026, 1, 9), morning) << QDate(2025, 12, 15)
            << QDate(2026, 1, 12) << QStringList{"15.12.", "22.12.", "29.12.", "05.01."} << "Datum (2025–2026)"
            << kMostCalendarLabels;
        QTest::newRow("ten weeks: every second Monday")
            << QDateTime(QDate(2026, 3, 2), morning) << QDateTime(QDate(2026, 5, 10), morning) << QDate(2026, 3, 2)
            << QDate(2026, 5, 11) << QStringList{"02.03.", "16.03.", "30.03.", "13.04.", "27.04."} << "Datum (2026)"
            << kMostCalendarLabels;
        QTest::newRow("five months") << QDateTime(QDate(2026, 1, 12), morning) << QDateTime(QDate(2026, 5, 20), morning)
                                     << QDate(2026, 1, 1) << QDate(2026, 6, 1)
                                     << QStringList{"Jan. 2026", "Feb. 2026", "März 2026", "Apr. 2026", "Mai 2026"}
                                     << "Datum" << kMostCalendarLabels;
        QTest::newRow("ten months: every second")
            << QDateTime(QDate(2026, 1, 12), morning) << QDateTime(QDate(2026, 10, 2), morning) << QDate(2026, 1, 1)
            << QDate(2026, 11, 1) << QStringList{"Jan. 2026", "März 2026", "Mai 2026", "Juli 2026", "Sept. 2026"}
            << "Datum" << kMostCalendarLabels;
        // August is not a whole number of steps from January, so the first tick comes a month
        // after the axis starts.
        QTest::newRow("thirteen months from August: every second month, counted from January")
            << QDateTime(QDate(2025, 8, 20), morning) << QDateTime(QDate(2026, 8, 2), morning) << QDate(2025, 8, 1)
            << QDate(2026, 9, 1)
            << QStringList{"Sept. 2025", "Nov. 2025", "Jan. 2026", "März 2026", "Mai 2026", "Juli 2026"} << "Datum"
            << kMostCalendarLabels;
        // Twenty months in steps of two would need ten labels; quarters give six.
        QTest::newRow("twenty months from May: quarters from January")
            << QDateTime(QDate(2025, 5, 20), morning) << QDateTime(QDate(2026, 12, 2), morning) << QDate(2025, 5, 1)
            << QDate(2027, 1, 1)
            << QStringList{"Juli 2025", "Okt. 2025", "Jan. 2026", "Apr. 2026", "Juli 2026", "Okt. 2026"} << "Datum"
            << kMostCalendarLabels;
        QTest::newRow("three years: half years")
            << QDateTime(QDate(2024, 1, 5), morning) << QDateTime(QDate(2026, 12, 20), morning) << QDate(2024, 1, 1)
            << QDate(2027, 1, 1)
            << QStringList{"Jan. 2024", "Juli 2024", "Jan. 2025", "Juli 2025", "Jan. 2026", "Juli 2026"} << "Datum"
            << kMostCalendarLabels;
        // Eleven Januaries fall inside, 2016 to 2026, still too many for seven labels, so every
        // second one stays.
        QTest::newRow("twelve years: every second year")
            << QDateTime(QDate(2015, 5, 5), morning) << QDateTime(QDate(2026, 12, 20), morning) << QDate(2015, 5, 1)
            << QDate(2027, 1, 1) << QStringList{"2016", "2018", "2020", "2022", "2024", "2026"} << "Datum"
            << kMostCalendarLabels;
        // Quarters would put four ticks into 2026, one more than the three allowed.
        QTest::newRow("fourteen months in a narrow chart: half years")
            << QDateTime(QDate(2025, 11, 3), morning) << QDateTime(QDate(2026, 12, 23), morning) << QDate(2025, 11, 1)
            << QDate(2027, 1, 1) << QStringList{"Jan. 2026", "Juli 2026"} << "Datum" << 3;
        // March and May alone would fit the limit, but a two-month step can put three ticks into
        // five months, as January to May shows. Quarters are expected, and only 1 April falls
        // inside.
        QTest::newRow("five months in a chart for two labels: quarters")
            << QDateTime(QDate(2026, 2, 3), morning) << QDateTime(QDate(2026, 6, 23), morning) << QDate(2026, 2, 1)
            << QDate(2026, 7, 1) << QStringList{"Apr. 2026"} << "Datum" << 2;
        // Seven days in steps of three would still give three labels: 12, 15 and 18 March.
        QTest::newRow("a single visit in a narrow chart: every fourth day")
            << single << single << QDate(2026, 3, 12) << QDate(2026, 3, 19) << QStringList{"12.03.", "16.03."}
            << "Datum (2026)" << 2;
    }
    void ticksOfThePeriod()
    {
        QFETCH(int, most);
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, last);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QStringList, labels);
        QFETCH(QString, title);
        const CalendarAxis axis = calendarAxis(first, last, most);
        QVERIFY(axis.ticks.size() <= most);
        QCOMPARE(axis.start, QDateTime(start, QTime(0, 0)));
        QCOMPARE(axis.end, QDateTime(end, QTime(0, 0)));
        QStringList shown;
        for (const CalendarTick &tick : axis.ticks) {
            shown << tick.label;
            // Ticks must be stepped by calendar date: adding 24 hours at a time would slip off
            // midnight where the clocks change within the period.
            QCOMPARE(tick.at.time(), QTime(0, 0));
            // A tick may sit on the start but not on the end, which is already the next period's
            // first midnight.
            QVERIFY(tick.at >= axis.start && tick.at < axis.end);
        }
        QCOMPARE(shown, labels);
        QVERIFY(!axis.ticks.isEmpty());
        QCOMPARE(axis.title, title);
        // Every visit lies inside, off the frame.
        QVERIFY(axis.start < first && last < axis.end);
    }
};

QTEST_MAIN(TestCalendarAxis)
#include "tst_calendar_axis.moc"
