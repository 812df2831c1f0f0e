// The page "Ihre Chakren": the visits it charts, and the page drawn onto a
// picture of a known size: between the letterhead's rules, with the
// values' bars as long as the values.
#include "handout/handout_page.h"
#include "handout/letterhead.h"

#include <QTest>

using namespace velisto;

namespace {

// Tests which earlier visits join the handout, how many are charted, and the painted page itself.
// The first two work on plain lists and compare dates. The page test paints into a QImage and then
// scans its pixels, once for the extent of everything drawn and once for the longest run of the
// bar colour. This helper builds a visit whose chakras all have the same value as its overall
// value, and the picture path is what identifies the visit in the history.
ClientVisit visitOn(const QString &picture, int day, int value)
{
    ClientVisit visit;
    visit.picturePath = picture;
    visit.moment = QDateTime(QDate(2026, 12, day), QTime(10, 0));
    visit.intensities.fill(std::uint8_t(value));
    visit.overall = value;
    return visit;
}

} // namespace

class TestHandoutPage : public QObject {
    Q_OBJECT
private slots:
    void earlierVisits_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("dates");
        // The history newest first: the 9th, 5th and 1st of December.
        QTest::newRow("not saved yet: all before it")
            << QString() << QStringList{"01.12.2026", "05.12.2026", "09.12.2026", "heute"};
        // The current set is itself in the history, so it must not appear a second time beside
        // "heute"; visits newer than it are left out as well.
        QTest::newRow("the newest set") << QStringLiteral("/a/Anna9.bmp")
                                        << QStringList{"01.12.2026", "05.12.2026", "heute"};
        QTest::newRow("a set in the middle: only the older")
            << QStringLiteral("/a/Anna5.bmp") << QStringList{"01.12.2026", "heute"};
        QTest::newRow("the oldest: none") << QStringLiteral("/a/Anna1.bmp") << QStringList{"heute"};
    }
    void earlierVisits()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, dates);
        ClientHistory history;
        history.visits = {visitOn(QStringLiteral("/a/Anna9.bmp"), 9, 30),
                          visitOn(QStringLiteral("/a/Anna5.bmp"), 5, 50),
                          visitOn(QStringLiteral("/a/Anna1.bmp"), 1, 70)};
        HandoutContent content;
        // The list already holds today's visit, and the earlier ones must go in front of it,
        // turned from newest first to oldest first.
        content.visits = {HandoutVisit{QStringLiteral("heute"), {}, 0}};
        addEarlierVisits(content, history, current);
        QStringList found;
        for (const HandoutVisit &visit : content.visits)
            found << visit.date;
        QCOMPARE(found, dates);
    }

    void atMostTenVisitsCharted()
    {
        QList<HandoutVisit> visits;
        for (int v = 1; v <= 14; ++v)
            visits << HandoutVisit{QString::number(v), {}, v};
        // Of 14 visits the last ten remain, 5 to 14, still in order; a list shorter than the limit
        // is kept whole.
        const QList<HandoutVisit> charted = chartedVisits(visits);
        QCOMPARE(charted.size(), kChartedVisits);
        QCOMPARE(charted.first().date, QStringLiteral("5"));
        QCOMPARE(charted.last().date, QStringLiteral("14"));
        QCOMPARE(chartedVisits(visits.mid(0, 3)).size(), 3);
    }

    void pageStaysBetweenTheRulesAndBarsShowTheValues_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("visits");
        QTest::addColumn<int>("words"); // in each text and in the note
        QTest::newRow("0 %, one visit") << 0 << 1 << 20;
        QTest::newRow("50 %, with the chart of ten visits") << 50 << 12 << 20;
        QTest::newRow("100 %, with a chart of two") << 100 << 2 << 20;
        QTest::newRow("texts and note far longer than their room") << 50 << 3 << 600;
    }
    void pageStaysBetweenTheRulesAndBarsShowTheValues()
    {
        QFETCH(int, value);
        QFETCH(int, visits);
        QFETCH(int, words);
        const QSize size(1240, 1754);
        HandoutContent content;
        content.personName = QStringLiteral("Anna");
        content.intensities.fill(std::uint8_t(value));
        // The scan below looks for exactly this blue, so all bars share it and it does not matter
        // which chakra's bar is the longest.
        for (int chakra = 1; chakra <= kChakraCount; ++chakra)
            content.colours[chakra] = QColor(0, 0, 250); // one colour for all bars
        // Every band gets the same text, so the length is the same whichever band the value
        // selects. With 600 words a text is 3000 characters long.
        for (int subject = 1; subject <= kOverallMeaning; ++subject)
            content.meanings.texts[subject].fill(QByteArray("Wort ").repeated(words));
        content.note = QStringLiteral("Eine Notiz\nin mehreren Zeilen ").repeated(words / 4);
        // The chart values run 0, 7, 14 and so on, and the remainder keeps them below 100. Twelve
        // visits also pass the limit of ten charted ones.
        for (int v = 0; v < visits; ++v)
            content.visits << HandoutVisit{QStringLiteral("0%1.12.2026").arg(v % 10), {}, v * 7 % 100};
        QImage page(size, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        paintHandoutPage(painter, size.width(), size.height(), content);
        painter.end();

        const QRect inside = letterheadRects(size.width(), size.height()).content;
        QRect drawn;
        int longestBlueRun = 0; // among the values' rows, above the chart of the visits
        // The lowest 55 mm, int(55 * 1754 / 297) = 324 pixels, are left out of the search for
        // bars.
        const int chartTop = inside.bottom() - int(55 * size.height() / 297.0);
        for (int y = 0; y < size.height(); ++y) {
            int run = 0;
            for (int x = 0; x < size.width(); ++x) {
                const QRgb pixel = page.pixel(x, y);
                if (pixel != qRgb(255, 255, 255))
                    drawn |= QRect(x, y, 1, 1);
                // Any other pixel sets the run back to 0, so only unbroken stretches within one
                // row count.
                run = pixel == qRgb(0, 0, 250) && y < chartTop ? run + 1 : 0;
                longestBlueRun = std::max(longestBlueRun, run);
            }
        }
        // A page left blank fails here too, since QRect::contains is false for a null rectangle.
        QVERIFY2(
            inside.contains(drawn),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        // The bar's frame is 50 mm (295 pixels at 150 dpi); the swatch 4 mm.
        const int barWidth = int(50 * size.height() / 297.0);
        // At 50 % the bar is 295 * 50 / 100 = 147 pixels long. At 0 % there is no bar, and the
        // longest run is the swatch of int(4 * 1754 / 297) = 23 pixels. Two pixels are allowed for
        // rounding at the edges.
        QVERIFY2(qAbs(longestBlueRun - std::max(barWidth * value / 100, int(4 * size.height() / 297.0))) <= 2,
                 qPrintable(QString::number(longestBlueRun)));
    }
};

// Drawing text needs the fonts of a GUI application, so the guiless main would not do here.
QTEST_MAIN(TestHandoutPage)
#include "tst_handout_page.moc"
