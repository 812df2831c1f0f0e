// The comparison chart: values, differences and overall row of two data
// sets drawn in two passes, the numbers right-aligned in their columns and
// never running into each other, the bars of both sets exact, the texts
// anti-aliased, and only the second set's questions.
#include "charts/comparison_chart.h"
#include "support/picture_compare.h"
#include "support/pixel_checks.h"

#include <QPainter>
#include <QTest>
#include <functional>

using namespace velisto;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);
constexpr int kTextPixels = 11; // 8 pt on a 96-dpi screen
constexpr int kCellHeight = 13; // rows of text lie 13 pixels apart

// Top of the value texts of chakra c.
int rowTop(int chakra) { return 50 + 40 * (7 - chakra); }

// A number's column: 28 pixels from its left edge, 2 before the next.
constexpr int kColumnWidth = 28;

// The text as the chart sets it on white, anti-aliased, from `left` in a
// cell of the given width and one line high.
QImage textCell(const QString &text, int width, QRgb colour, qreal left = 0)
{
    const QFont font = chartFont(kTextPixels);
    QImage cell(width, kCellHeight, QImage::Format_RGB32);
    cell.fill(kWhite);
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(QPointF(left, QFontMetrics(font).ascent()), text);
    return cell;
}

// A number that fits its column, set right-aligned in it.
QImage numberCell(const QString &number)
{
    const qreal width = QFontMetricsF(chartFont(kTextPixels)).horizontalAdvance(number);
    return textCell(number, 30, kBlack, kColumnWidth - width);
}

bool isInk(QRgb pixel) { return pixel != kWhite; }

// The chart's cell at (x, y) of the given width, one line high.
QImage chartCell(const QImage &chart, int x, int y, int width) { return chart.copy(x, y, width, kCellHeight); }

SharedState dataSet(const QByteArray &name, const std::array<int, 8> &intensities)
{
    SharedState state;
    state.PersonName = name;
    state.RecordDate = "15.12.2026";
    state.RecordTime = "14:05 Uhr";
    const Rgb colours[8] = {{},          {200, 0, 0},  {230, 120, 0}, {210, 210, 0},
                            {0, 150, 0}, {0, 60, 220}, {90, 0, 140},  {220, 100, 220}};
    for (int c = 1; c <= kChakraCount; ++c) {
        state.ChakraIntensity[c] = std::uint8_t(intensities[c]);
        state.AuraColor[c] = colours[c];
        state.ChakraText[c] = name + " Frage " + QByteArray::number(c);
    }
    return state;
}

QImage compare(const SharedState &first, const SharedState &second)
{
    QImage chart;
    ComparisonState comparison;
    Evaluation(chart, 1, first, comparison);
    Evaluation(chart, 2, second, comparison);
    return chart;
}

using Values = std::array<int, 8>; // chakras 1..7, entry 0 unused

} // namespace

class TestComparisonChart : public QObject {
    Q_OBJECT
private slots:
    void signedPercent_data()
    {
        QTest::addColumn<int>("difference");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "0%";
        QTest::newRow("higher: no plus sign") << 10 << "10%";
        QTest::newRow("lower: minus sign") << -7 << "-7%";
        QTest::newRow("whole range down") << -255 << "-255%";
    }
    void signedPercent()
    {
        QFETCH(int, difference);
        QFETCH(QString, text);
        QCOMPARE(velisto::signedPercent(difference), text);
    }

    void overallDifference_data()
    {
        QTest::addColumn<int>("firstSum");
        QTest::addColumn<int>("secondSum");
        QTest::addColumn<int>("difference");
        // 0.57 and 1.43 both round to 1, yet they lie 0.86 apart.
        QTest::newRow("sums 4 and 10") << 4 << 10 << 1;
        QTest::newRow("identical") << 350 << 350 << 0;
        QTest::newRow("10 higher each") << 350 << 420 << 10;
        QTest::newRow("sums 10 and 4") << 10 << 4 << -1;
        QTest::newRow("one chakra 7 lower") << 357 << 350 << -1;
        QTest::newRow("largest sums") << 0 << 7 * 255 << 255;
    }
    void overallDifference()
    {
        QFETCH(int, firstSum);
        QFETCH(int, secondSum);
        QFETCH(int, difference);
        QCOMPARE(velisto::overallDifference(std::uint16_t(firstSum), std::uint16_t(secondSum)), (long long)difference);
    }

    // The figures of each row: the first and second set's values, the
    // difference, and the overall row from the unrounded means.
    void figures_data()
    {
        QTest::addColumn<Values>("first");
        QTest::addColumn<Values>("second");
        QTest::addColumn<QStringList>("differences"); // chakras 1..7, then overall
        QTest::addColumn<QString>("firstOverall");
        QTest::addColumn<QString>("secondOverall");
        QTest::newRow("identical sets") << Values{0, 10, 20, 30, 40, 50, 60, 70}
                                        << Values{0, 10, 20, 30, 40, 50, 60, 70} << QStringList(8, "0%") << "40%"
                                        << "40%";
        QTest::newRow("10 higher everywhere") << Values{0, 10, 20, 30, 40, 50, 60, 70}
                                              << Values{0, 20, 30, 40, 50, 60, 70, 80} << QStringList(8, "10%") << "40%"
                                              << "50%";
        QTest::newRow("one lower, one higher")
            << Values{0, 50, 50, 50, 50, 50, 50, 50} << Values{0, 50, 43, 50, 50, 50, 57, 50}
            << QStringList{"0%", "-7%", "0%", "0%", "0%", "7%", "0%", "0%"} << "50%"
            << "50%";
        QTest::newRow("sums 4 and 10") << Values{0, 1, 1, 1, 1, 0, 0, 0} << Values{0, 4, 3, 3, 0, 0, 0, 0}
                                       << QStringList{"3%", "2%", "2%", "-1%", "0%", "0%", "0%", "1%"} << "1%"
                                       << "1%";
    }
    void figures()
    {
        QFETCH(Values, first);
        QFETCH(Values, second);
        QFETCH(QStringList, differences);
        QFETCH(QString, firstOverall);
        QFETCH(QString, secondOverall);
        const QImage chart = compare(dataSet("Anna", first), dataSet("Berta", second));
        // The expected cells hold ink, so a comparison with them says
        // something, soft at the edges.
        const QImage zero = numberCell(QStringLiteral("0%"));
        QVERIFY(!allPixels(zero, zero.rect(), kWhite));
        QVERIFY(anyPixel(zero, zero.rect(), [](QRgb pixel) { return pixel != kWhite && pixel != kBlack; }));
        QCOMPARE(chart.size(), QSize(900, 370));
        QCOMPARE(chart.format(), QImage::Format_RGB32);
        for (int c = 1; c <= 7; ++c) {
            const int y = rowTop(c);
            const QByteArray row = "chakra " + QByteArray::number(c);
            COMPARE_PICTURES(chartCell(chart, 140, y, 30), numberCell(QString::number(first[c]) + "%"), row);
            COMPARE_PICTURES(chartCell(chart, 170, y, 30), numberCell(QString::number(second[c]) + "%"), row);
            COMPARE_PICTURES(chartCell(chart, 200, y, 30), numberCell(differences[c - 1]), row);
        }
        COMPARE_PICTURES(chartCell(chart, 140, 340, 30), numberCell(firstOverall));
        COMPARE_PICTURES(chartCell(chart, 170, 340, 30), numberCell(secondOverall));
        COMPARE_PICTURES(chartCell(chart, 200, 340, 30), numberCell(differences[7]));
        COMPARE_PICTURES(chartCell(chart, 230, 340, 190),
                         textCell(QStringLiteral("Aura-Gesamtintensität"), 190, kBlack));
    }

    // Values over 100 and differences like -255%: each number stays inside
    // its column, right-aligned, set smaller only where it is wider than
    // the column; the two pixels before the next column stay white, even
    // over a long bar, and the names stay where they were.
    void wideNumbersNeverMeet()
    {
        const Values first{0, 255, 0, 199, 100, 7, 255, 255};
        const Values second{0, 0, 255, 100, 199, 7, 255, 0};
        const QImage chart = compare(dataSet("Anna", first), dataSet("Berta", second));
        const QImage sameNames = compare(dataSet("Anna", Values{0, 1, 1, 1, 1, 1, 1, 1}),
                                         dataSet("Berta", Values{0, 1, 1, 1, 1, 1, 1, 1}));
        for (int c = 1; c <= 7; ++c) {
            const int y = rowTop(c);
            const QByteArray row = "chakra " + QByteArray::number(c);
            for (int column : {140, 170, 200}) {
                QVERIFY2(anyPixel(chart, QRect(column, y, kColumnWidth, kCellHeight), isInk), row);
                QVERIFY2(allPixels(chart, QRect(column + kColumnWidth, y, 30 - kColumnWidth, kCellHeight), kWhite),
                         row);
            }
            COMPARE_PICTURES(chartCell(chart, 230, y, 185), chartCell(sameNames, 230, y, 185), row);
        }
        // A number that fits keeps its size: 7% stands as set alone.
        COMPARE_PICTURES(chartCell(chart, 140, rowTop(5), 30), numberCell(QStringLiteral("7%")));
        // -255% is wider than its column: smaller, so it is not the full-size
        // rendering cut off, and it ends inside its column.
        QVERIFY(chartCell(chart, 200, rowTop(1), 30) != numberCell(QStringLiteral("-255%")));
        QVERIFY(allPixels(chart, QRect(200 + kColumnWidth, rowTop(1), 30 - kColumnWidth, kCellHeight), kWhite));
    }

    // Each set's bar in its own colour, 1 pixel per percent from x 20: the
    // first set's 5 pixels high at 55 + 40k, the second's 8 pixels lower.
    void bars_data()
    {
        QTest::addColumn<int>("chakra");
        QTest::addColumn<int>("firstValue");
        QTest::addColumn<int>("secondValue");
        QTest::newRow("chakra 7: 100 ends 20 pixels before the values") << 7 << 100 << 100;
        QTest::newRow("chakra 6: 40 and 73") << 6 << 40 << 73;
        QTest::newRow("chakra 1: 0 and 55") << 1 << 0 << 55;
    }
    void bars()
    {
        QFETCH(int, chakra);
        QFETCH(int, firstValue);
        QFETCH(int, secondValue);
        Values first{0, 11, 12, 13, 14, 15, 16, 17};
        Values second{0, 21, 22, 23, 24, 25, 26, 27};
        first[chakra] = firstValue;
        second[chakra] = secondValue;
        SharedState secondSet = dataSet("Berta", second);
        secondSet.AuraColor[chakra] = Rgb{1, 2, 3};
        const SharedState firstSet = dataSet("Anna", first);
        const QImage chart = compare(firstSet, secondSet);
        const int k = 40 * (7 - chakra);
        const struct {
            int top;
            int value;
            QRgb colour;
        } bars[] = {{55 + k, firstValue,
                     qRgb(firstSet.AuraColor[chakra].red, firstSet.AuraColor[chakra].green,
                          firstSet.AuraColor[chakra].blue)},
                    {63 + k, secondValue, qRgb(1, 2, 3)}};
        for (const auto &bar : bars) {
            QVERIFY(allPixels(chart, QRect(0, bar.top - 1, 140, 1), kWhite));
            QVERIFY(allPixels(chart, QRect(0, bar.top + 5, 140, 1), kWhite));
            QVERIFY(allPixels(chart, QRect(0, bar.top, 20, 5), kWhite));
            if (bar.value == 0) {
                QVERIFY(allPixels(chart, QRect(0, bar.top, 140, 5), kWhite));
                continue;
            }
            const int right = 20 + bar.value - 1;
            QVERIFY(allPixels(chart, QRect(20, bar.top, 1, 5), kBlack));
            QVERIFY(allPixels(chart, QRect(right, bar.top, 1, 5), kBlack));
            QVERIFY(allPixels(chart, QRect(20, bar.top, bar.value, 1), kBlack));
            QVERIFY(allPixels(chart, QRect(20, bar.top + 4, bar.value, 1), kBlack));
            QVERIFY(allPixels(chart, QRect(21, bar.top + 1, bar.value - 2, 3), bar.colour));
            QVERIFY(allPixels(chart, QRect(right + 1, bar.top, 140 - right - 1, 5), kWhite));
        }
    }

    // The overall bars: black hatch, the first at 340, the second at 348.
    void overallBars()
    {
        const QImage chart = compare(dataSet("Anna", {0, 70, 70, 70, 70, 70, 70, 70}),
                                     dataSet("Berta", {0, 35, 35, 35, 35, 35, 35, 35}));
        for (const auto &[top, value] : {std::pair{340, 70}, std::pair{348, 35}}) {
            const int right = 20 + value - 1;
            QVERIFY(allPixels(chart, QRect(20, top, value, 1), kBlack));
            QVERIFY(allPixels(chart, QRect(20, top + 4, value, 1), kBlack));
            QVERIFY(allPixels(chart, QRect(right, top, 1, 5), kBlack));
            QVERIFY(allPixels(chart, QRect(right + 1, top, 140 - right - 1, 5), kWhite));
            const QRect inside(21, top + 1, value - 2, 3);
            QVERIFY(anyPixel(chart, inside, [](QRgb pixel) { return pixel == kBlack; }));
            QVERIFY(anyPixel(chart, inside, [](QRgb pixel) { return pixel == kWhite; }));
        }
    }

    // The names in their rows, and only the second set's questions in grey:
    // line 1 at (420, 50 + 40k), lines 2 and 3 at (140, 63 + 40k) and
    // (595, 63 + 40k), each cut at the last blank of 91 characters.
    void namesAndSecondSetsQuestions()
    {
        const QString names[8] = {QString(),
                                  QStringLiteral("Muladhara- oder Wurzel-Chakra"),
                                  QStringLiteral("Svadhistahana- oder Sakral-Chakra"),
                                  QStringLiteral("Manipura- oder Solarplexus-Chakra"),
                                  QStringLiteral("Anahata- oder Herz-Chakra"),
                                  QStringLiteral("Vishuddha- oder Hals-Chakra"),
                                  QStringLiteral("Anja- oder Stirn-Chakra"),
                                  QStringLiteral("Sahasrara- oder Kronen-Chakra")};
        const SharedState first = dataSet("Anna", {0, 1, 2, 3, 4, 5, 6, 7});
        SharedState second = dataSet("Berta", {0, 7, 6, 5, 4, 3, 2, 1});
        const QByteArray line1 = QByteArray("Wort ").repeated(17) + "Wort"; // 89 characters
        const QByteArray line2 = QByteArray("Satz ").repeated(17) + "Satz"; // 89
        const QByteArray line3 = "Rest Rest Rest fin";
        second.ChakraText[5] = line1 + " " + line2 + " " + line3;
        second.ChakraText[3] = QByteArray("Kurz ").repeated(18) + "e"; // 91 characters: one line
        QCOMPARE(second.ChakraText[3].size(), 91);
        const QImage chart = compare(first, second);
        auto isGrey = [](QRgb pixel) { return pixel == kGrey; };

        for (int c = 1; c <= 7; ++c) {
            const int y = rowTop(c);
            const QByteArray row = "chakra " + QByteArray::number(c);
            COMPARE_PICTURES(chartCell(chart, 230, y, 185), textCell(names[c], 185, kBlack), row);
            if (c == 5)
                continue;
            // The second set's question; the first set's is nowhere.
            COMPARE_PICTURES(chartCell(chart, 420, y, 480),
                             textCell(QString::fromLatin1(second.ChakraText[c]), 480, kGrey), row);
            QVERIFY2(!anyPixel(chart, QRect(140, y + 13, 760, 13), isGrey), row);
        }
        COMPARE_PICTURES(chartCell(chart, 420, rowTop(5), 480), textCell(QString::fromLatin1(line1), 480, kGrey));
        COMPARE_PICTURES(chartCell(chart, 140, rowTop(5) + 13, 455), textCell(QString::fromLatin1(line2), 455, kGrey));
        COMPARE_PICTURES(chartCell(chart, 595, rowTop(5) + 13, 305), textCell(QString::fromLatin1(line3), 305, kGrey));
        COMPARE_PICTURES(chartCell(chart, 420, 340, 480),
                         textCell(QStringLiteral("(Bitte beachten Sie die Hinweise zum Programm)"), 480, kGrey));
    }

    // The first pass clears the chart and keeps the first set; the second
    // draws over it; any other pass draws nothing.
    void passes()
    {
        const SharedState first = dataSet("Anna", {0, 10, 20, 30, 40, 50, 60, 70});
        const SharedState second = dataSet("Berta", {0, 70, 60, 50, 40, 30, 20, 10});
        QImage chart(900, 370, QImage::Format_RGB32);
        chart.fill(Qt::red);
        ComparisonState comparison;
        Evaluation(chart, 1, first, comparison);
        QVERIFY(!anyPixel(chart, chart.rect(), [](QRgb pixel) { return pixel == qRgb(255, 0, 0); }));
        QCOMPARE(comparison.FirstSetSum, std::uint16_t(280));
        QCOMPARE(comparison.FirstSetValues[1], std::uint16_t(10));
        QCOMPARE(comparison.FirstSetValues[7], std::uint16_t(70));
        QCOMPARE(comparison.FirstSetHeader, QByteArray("Anna  15.12.2026  14:05 Uhr"));
        // Nothing of the second set yet.
        QVERIFY(allPixels(chart, QRect(170, 50, 730, 13), kWhite));
        const QImage afterFirst = chart;

        Evaluation(chart, 3, second, comparison);
        Evaluation(chart, 0, second, comparison);
        COMPARE_PICTURES(chart, afterFirst);

        Evaluation(chart, 2, second, comparison);
        COMPARE_PICTURES(chart.copy(0, 55, 140, 5), afterFirst.copy(0, 55, 140, 5)); // first bar of chakra 7 stays
        COMPARE_PICTURES(chart, compare(first, second));
        // The first pass of a new comparison starts afresh.
        Evaluation(chart, 1, first, comparison);
        COMPARE_PICTURES(chart, afterFirst);
    }
};

QTEST_MAIN(TestComparisonChart)
#include "tst_comparison_chart.moc"
