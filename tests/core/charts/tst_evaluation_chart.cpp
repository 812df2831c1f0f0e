// The evaluation chart: cutting question texts into lines, the overall
// intensity, and the chart's pixels (bars and hatch exactly in the chart's
// own colours, anti-aliased texts in their rows), also drawn at other sizes.
#include "charts/evaluation_chart.h"
#include "charts/text_lines.h"
#include "support/picture_compare.h"
#include "support/pixel_checks.h"

#include <QPainter>
#include <QSet>
#include <QTest>
#include <functional>

using namespace velisto;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);

// Top row of chakra c's bar.
int barTop(int chakra) { return 40 + 60 * (7 - chakra); }

// A neutral grey: what anti-aliased black or grey type on white gives.
bool isNeutral(QRgb pixel) { return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel); }

// Grey levels other than those of the chart's own colours: the soft edges
// of anti-aliased type.
bool isSoftEdge(QRgb pixel) { return isNeutral(pixel) && pixel != kWhite && pixel != kBlack && pixel != kGrey; }

QRgb barRgb(const SharedState &state, int chakra)
{
    const Rgb &colour = state.AuraColor[chakra];
    return qRgb(colour.red, colour.green, colour.blue);
}

// Pieces of a 300-character question with blanks: the first 121 characters
// hold their last blank at 116, the next 121 (117..237) at 217.
const QByteArray kPartA = QByteArray("Wort ").repeated(22) + "Endes";                          // 1..115
const QByteArray kPartB = QByteArray("Frage ").repeated(15) + "Schlusspkt";                    // 117..216
const QByteArray kPartC = QByteArray(25, 'Z') + " " + QByteArray("Rest ").repeated(11) + "ab"; // 218..300
const QByteArray kLongQuestion = kPartA + " " + kPartB + " " + kPartC;

// Seven distinct colours, every chakra a question.
SharedState chartState(const std::array<int, 8> &intensities)
{
    SharedState state;
    state.PersonName = "Anna";
    state.RecordDate = "15.12.2026";
    state.RecordTime = "14:05 Uhr";
    const Rgb colours[8] = {{},          {200, 0, 0},  {230, 120, 0}, {210, 210, 0},
                            {0, 150, 0}, {0, 60, 220}, {90, 0, 140},  {220, 100, 220}};
    for (int c = 1; c <= kChakraCount; ++c) {
        state.ChakraIntensity[c] = std::uint8_t(intensities[c]);
        state.AuraColor[c] = colours[c];
        state.ChakraText[c] = "Frage " + QByteArray::number(c);
    }
    return state;
}

} // namespace

class TestEvaluationChart : public QObject {
    Q_OBJECT
private slots:
    void nextTextLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QCOMPARE(kLongQuestion.size(), 300);

        const QByteArray eighty = QByteArray("Frage ").repeated(13) + "zu";
        QCOMPARE(eighty.size(), 80);
        QTest::newRow("80 characters: whole on line 1") << eighty << 120 << eighty << QByteArray();
        QTest::newRow("121 without a blank: whole on line 1")
            << QByteArray(121, 'x') << 120 << QByteArray(121, 'x') << QByteArray();
        QTest::newRow("122 without a blank: both lines empty")
            << QByteArray(122, 'x') << 120 << QByteArray() << QByteArray();
        QTest::newRow("300 with blanks") << kLongQuestion << 120 << kPartA << kPartB;
        QTest::newRow("blank right after 120 characters")
            << QByteArray(120, 'a') + " " + QByteArray(10, 'b') << 120 << QByteArray(120, 'a') << QByteArray(10, 'b');
        QTest::newRow("empty text") << QByteArray() << 120 << QByteArray() << QByteArray();
        QTest::newRow("second window without a blank")
            << QByteArray("kurz ") + QByteArray(200, 'y') << 120 << QByteArray("kurz") << QByteArray();
        // Window 1..91 holds its last blank at 90, window 91..181 at 176.
        QTest::newRow("300 with blanks, limit 90")
            << kLongQuestion << 90 << QByteArray("Wort ").repeated(17) + "Wort"
            << QByteArray("Wort ").repeated(4) + "Endes " + QByteArray("Frage ").repeated(9) + "Frage";
    }
    void nextTextLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, limit);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        LineCursor cursor;
        QCOMPARE(NextTextLine(text, 1, limit, cursor), first);
        QCOMPARE(NextTextLine(text, 2, limit, cursor), second);
    }

    // Mode 3 continues like mode 2; any other mode looks at the same place
    // again. The cursor holds 1-based positions.
    void cursorAcrossModes()
    {
        LineCursor cursor{77, 99};
        QCOMPARE(NextTextLine(kLongQuestion, 1, 120, cursor), kPartA);
        QCOMPARE(cursor.Start, std::uint16_t(1));
        QCOMPARE(cursor.Cut, std::uint16_t(116));
        QCOMPARE(NextTextLine(kLongQuestion, 0, 120, cursor), kPartA);
        QCOMPARE(cursor.Start, std::uint16_t(1));
        QCOMPARE(NextTextLine(kLongQuestion, 2, 120, cursor), kPartB);
        QCOMPARE(cursor.Start, std::uint16_t(117));
        QCOMPARE(cursor.Cut, std::uint16_t(217));
        QCOMPARE(NextTextLine(kLongQuestion, 3, 120, cursor), kPartC);
        QCOMPARE(cursor.Start, std::uint16_t(218));
        QCOMPARE(cursor.Cut, std::uint16_t(301));
        QCOMPARE(NextTextLine(kLongQuestion, 2, 120, cursor), QByteArray());
        QCOMPARE(cursor.Start, std::uint16_t(302));
    }

    // A window without a blank leaves the cut where it was, so the text
    // stays stuck there.
    void noBlankKeepsTheCut()
    {
        LineCursor cursor;
        const QByteArray text(122, 'x');
        QCOMPARE(NextTextLine(text, 1, 120, cursor), QByteArray());
        QCOMPARE(cursor.Cut, std::uint16_t(0));
        QCOMPARE(NextTextLine(text, 2, 120, cursor), QByteArray());
        QCOMPARE(NextTextLine(text, 3, 120, cursor), QByteArray());
        QCOMPARE(cursor.Start, std::uint16_t(1));
        QCOMPARE(cursor.Cut, std::uint16_t(0));
    }

    void overallIntensity_data()
    {
        QTest::addColumn<QList<int>>("intensities"); // chakras 1..7
        QTest::addColumn<int>("overall");
        QTest::newRow("100 and six 0: 14.29") << QList<int>{100, 0, 0, 0, 0, 0, 0} << 14;
        QTest::newRow("six 50 and 53: 50.43") << QList<int>{50, 50, 50, 53, 50, 50, 50} << 50;
        QTest::newRow("six 50 and 54: 50.57") << QList<int>{50, 50, 50, 50, 50, 50, 54} << 51;
        QTest::newRow("all 0") << QList<int>{0, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("all 100") << QList<int>{100, 100, 100, 100, 100, 100, 100} << 100;
        QTest::newRow("all 255 as stored") << QList<int>{255, 255, 255, 255, 255, 255, 255} << 255;
    }
    void overallIntensity()
    {
        QFETCH(QList<int>, intensities);
        QFETCH(int, overall);
        std::array<std::uint8_t, 8> values{};
        values[0] = 200; // unused: not counted
        for (int c = 1; c <= kChakraCount; ++c)
            values[std::size_t(c)] = std::uint8_t(intensities[c - 1]);
        QCOMPARE(velisto::overallIntensity(values), overall);
    }

    void newChartIsWhiteAndItsSize()
    {
        SharedState state;
        const QImage chart = evaluationChart(state);
        QCOMPARE(chart.size(), QSize(640, 480));
        QCOMPARE(chart.format(), QImage::Format_RGB32);
        QCOMPARE(kEvaluationChartSize, QSize(640, 480));
        // Nothing in the empty header, no bars at intensity 0, nothing left
        // of x 20 and in the right margin.
        QVERIFY(allPixels(chart, QRect(0, 0, 640, 35), kWhite));
        for (int c = 1; c <= kChakraCount; ++c)
            QVERIFY2(allPixels(chart, QRect(0, barTop(c), 300, 5), kWhite), qPrintable(QString::number(c)));
        QVERIFY(allPixels(chart, QRect(0, 455, 300, 15), kWhite));
        QVERIFY(allPixels(chart, QRect(0, 0, 20, 480), kWhite));
        QVERIFY(allPixels(chart, QRect(630, 0, 10, 480), kWhite));
        QCOMPARE(chart.pixel(639, 479), kWhite);
    }

    void bars_data()
    {
        QTest::addColumn<int>("chakra");
        QTest::addColumn<int>("intensity");
        QTest::newRow("chakra 7 at 100: x 20 to 219") << 7 << 100;
        QTest::newRow("chakra 6 at 50") << 6 << 50;
        QTest::newRow("chakra 5 at 140: up to the value text") << 5 << 140;
        QTest::newRow("chakra 4 at 1: outline only") << 4 << 1;
        QTest::newRow("chakra 3 at 37") << 3 << 37;
        QTest::newRow("chakra 2 at 0: no bar") << 2 << 0;
        QTest::newRow("chakra 1 at 100: y 400 to 404") << 1 << 100;
    }
    void bars()
    {
        QFETCH(int, chakra);
        QFETCH(int, intensity);
        const SharedState state = chartState({0, 100, 0, 37, 1, 140, 50, 100});
        QCOMPARE(int(state.ChakraIntensity[chakra]), intensity);
        const QImage chart = evaluationChart(state);
        const int top = barTop(chakra);
        const int right = 20 + 2 * intensity - 1; // last column of the bar
        const QRgb colour = barRgb(state, chakra);

        // White above, below and left of the bar.
        QVERIFY(allPixels(chart, QRect(0, top - 1, 300, 1), kWhite));
        QVERIFY(allPixels(chart, QRect(0, top + 5, 300, 1), kWhite));
        QVERIFY(allPixels(chart, QRect(0, top, 20, 5), kWhite));
        if (intensity == 0) {
            QVERIFY(allPixels(chart, QRect(0, top, 300, 5), kWhite));
            return;
        }
        QVERIFY(allPixels(chart, QRect(20, top, 1, 5), kBlack));
        QVERIFY(allPixels(chart, QRect(right, top, 1, 5), kBlack));
        QVERIFY(allPixels(chart, QRect(20, top, right - 19, 1), kBlack));
        QVERIFY(allPixels(chart, QRect(20, top + 4, right - 19, 1), kBlack));
        if (right - 20 > 1)
            QVERIFY(allPixels(chart, QRect(21, top + 1, right - 21, 3), colour));
        if (right + 1 < 300)
            QVERIFY(allPixels(chart, QRect(right + 1, top, 300 - right - 1, 5), kWhite));
    }

    // A stored value above 100 draws its full length; the value text's white
    // cell covers the bar where the two meet.
    void intensityAboveHundredDrawnAsStored()
    {
        const SharedState state = chartState({0, 10, 20, 30, 40, 200, 255, 60});
        const QImage chart = evaluationChart(state);

        // Chakra 6 at 255: 510 pixels, x 20 to 529; its short label ends
        // before the bar does.
        const int top6 = barTop(6);
        const QRgb colour6 = barRgb(state, 6);
        QVERIFY(allPixels(chart, QRect(21, top6 + 1, 279, 3), colour6));
        QVERIFY(allPixels(chart, QRect(529, top6, 1, 5), kBlack));
        QVERIFY(allPixels(chart, QRect(520, top6 + 1, 9, 3), colour6));
        QVERIFY(allPixels(chart, QRect(530, top6, 110, 5), kWhite));

        // Chakra 5 at 200 reaches x 419, under its value text from x 300.
        const int top5 = barTop(5);
        const QRgb colour5 = barRgb(state, 5);
        QVERIFY(allPixels(chart, QRect(21, top5 + 1, 279, 3), colour5));
        QVERIFY(!anyPixel(chart, QRect(300, top5, 120, 5), [colour5](QRgb pixel) { return pixel == colour5; }));
    }

    void overallBar_data()
    {
        QTest::addColumn<QList<int>>("intensities"); // chakras 1..7
        QTest::addColumn<int>("overall");
        QTest::newRow("all 100") << QList<int>{100, 100, 100, 100, 100, 100, 100} << 100;
        QTest::newRow("100 and six 0") << QList<int>{100, 0, 0, 0, 0, 0, 0} << 14;
        QTest::newRow("six 50 and 54") << QList<int>{50, 50, 50, 50, 50, 50, 54} << 51;
        QTest::newRow("all 0: no bar") << QList<int>{0, 0, 0, 0, 0, 0, 0} << 0;
    }
    void overallBar()
    {
        QFETCH(QList<int>, intensities);
        QFETCH(int, overall);
        std::array<int, 8> values{};
        for (int c = 1; c <= kChakraCount; ++c)
            values[std::size_t(c)] = intensities[c - 1];
        const QImage chart = evaluationChart(chartState(values));

        QVERIFY(allPixels(chart, QRect(0, 457, 300, 1), kWhite));
        QVERIFY(allPixels(chart, QRect(0, 468, 300, 1), kWhite));
        if (overall == 0) {
            QVERIFY(allPixels(chart, QRect(0, 458, 300, 10), kWhite));
            return;
        }
        const int right = 20 + 2 * overall - 1;
        QVERIFY(allPixels(chart, QRect(20, 458, 1, 10), kBlack));
        QVERIFY(allPixels(chart, QRect(right, 458, 1, 10), kBlack));
        QVERIFY(allPixels(chart, QRect(20, 458, right - 19, 1), kBlack));
        QVERIFY(allPixels(chart, QRect(20, 467, right - 19, 1), kBlack));
        QVERIFY(allPixels(chart, QRect(right + 1, 458, 300 - right - 1, 10), kWhite));
        // Inside: black hatch lines with white between them, nothing else.
        const QRect inside(21, 459, right - 21, 8);
        QVERIFY(anyPixel(chart, inside, [](QRgb pixel) { return pixel == kBlack; }));
        QVERIFY(anyPixel(chart, inside, [](QRgb pixel) { return pixel == kWhite; }));
        QVERIFY(!anyPixel(chart, inside, [](QRgb pixel) { return pixel != kBlack && pixel != kWhite; }));
    }

    // Each text in its row and colour: the header and values black, the
    // questions and notes grey (anti-aliased: from grey to white, never
    // darker); the rows between stay white.
    void textsInTheirRows()
    {
        SharedState state = chartState({0, 10, 20, 30, 40, 50, 60, 70});
        state.ChakraText[7] = kLongQuestion;
        state.ChakraText[3] = QByteArray();
        const QImage chart = evaluationChart(state);
        auto isBlack = [](QRgb pixel) { return pixel == kBlack; };
        auto isGreyInk = [](QRgb pixel) { return isNeutral(pixel) && qRed(pixel) >= 128 && pixel != kWhite; };
        auto isDarkerThanGrey = [](QRgb pixel) { return qRed(pixel) < 128; };

        QVERIFY(anyPixel(chart, QRect(20, 10, 200, 17), isBlack));
        QVERIFY(allPixels(chart, QRect(0, 28, 640, 7), kWhite));
        for (int c = 1; c <= kChakraCount; ++c) {
            const int k = 7 - c;
            const QString row = QStringLiteral("chakra %1").arg(c);
            QVERIFY2(anyPixel(chart, QRect(300, 35 + 60 * k, 200, 15), isBlack), qPrintable(row));
            const QRect firstLine(20, 55 + 60 * k, 600, 12);
            const QRect secondLine(20, 68 + 60 * k, 600, 12);
            QVERIFY2(anyPixel(chart, firstLine, isGreyInk) == (c != 3), qPrintable(row));
            QVERIFY2(anyPixel(chart, secondLine, isGreyInk) == (c == 7), qPrintable(row));
            QVERIFY2(!anyPixel(chart, firstLine.united(secondLine), isDarkerThanGrey), qPrintable(row));
            if (c > 1)
                QVERIFY2(allPixels(chart, QRect(0, 82 + 60 * k, 640, 11), kWhite), qPrintable(row));
        }
        QVERIFY(anyPixel(chart, QRect(300, 455, 180, 15), isBlack));
        QVERIFY(anyPixel(chart, QRect(500, 447, 130, 10), isGreyInk));
        QVERIFY(anyPixel(chart, QRect(500, 461, 130, 10), isGreyInk));
        QVERIFY(!anyPixel(chart, QRect(500, 447, 130, 24), isDarkerThanGrey));
    }

    // Drawn for another size, the chart keeps its layout: at twice its size
    // the bars are twice as long and high in their exact colours, and the
    // type is anti-aliased at the larger size.
    void drawnForAnotherSize()
    {
        const SharedState state = chartState({0, 100, 0, 37, 1, 140, 50, 100});
        const ChartDrawing drawing = evaluationDrawing(state);
        QCOMPARE(drawing.size(), QSize(640, 480));
        COMPARE_PICTURES(drawing.picture(), evaluationChart(state));
        const QImage large = drawing.picture(QSize(1280, 960));
        // Chakra 7 at 100: x 40 to 439, y 80 to 89 with a two-pixel outline.
        QVERIFY(allPixels(large, QRect(44, 84, 390, 2), barRgb(state, 7)));
        QVERIFY(allPixels(large, QRect(40, 80, 400, 1), kBlack));
        QVERIFY(allPixels(large, QRect(440, 80, 160, 10), kWhite));
        QVERIFY(anyPixel(large, QRect(40, 20, 600, 34), isSoftEdge));
        QVERIFY(anyPixel(large, QRect(40, 20, 600, 34), [](QRgb pixel) { return pixel == kBlack; }));
    }

    // The header is the name, date and time, two blanks apart, read as
    // Windows-1252 and set top-left at (20, 10) in the chart face at 15
    // pixels, anti-aliased.
    void headerFromWindows1252()
    {
        SharedState state;
        state.PersonName = "J\xFCrgen Wei\xDF \x80";
        state.RecordDate = "15.12.2026";
        state.RecordTime = "14:05 Uhr";
        const QImage chart = evaluationChart(state);

        QImage expected(640, 35, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(chartFont(15));
            painter.setPen(Qt::black);
            painter.drawText(20, 10 + QFontMetrics(chartFont(15)).ascent(),
                             QStringLiteral("Jürgen Weiß €  15.12.2026  14:05 Uhr"));
        }
        QVERIFY(anyPixel(expected, expected.rect(), isSoftEdge));
        COMPARE_PICTURES(chart.copy(0, 0, 640, 35), expected);
    }

    // Every text is anti-aliased: the black ones and the grey ones show
    // soft edges between their colour and white, grey only, no coloured
    // fringes.
    void textsAreAntiAliased()
    {
        SharedState state = chartState({0, 10, 20, 30, 40, 50, 60, 70});
        state.PersonName = "Wie warm und friedlich";
        const QImage chart = evaluationChart(state);
        const QRect areas[] = {QRect(20, 10, 300, 17), QRect(300, 35, 300, 15), QRect(20, 55, 600, 12),
                               QRect(300, 455, 300, 15), QRect(500, 447, 130, 24)};
        for (const QRect &area : areas) {
            const QString where = QStringLiteral("%1,%2").arg(area.x()).arg(area.y());
            QVERIFY2(anyPixel(chart, area, isSoftEdge), qPrintable(where));
            QVERIFY2(!anyPixel(chart, area, [](QRgb pixel) { return !isNeutral(pixel); }), qPrintable(where));
        }
        // Grey type fades from grey to white, never darker than its grey.
        QVERIFY(!anyPixel(chart, QRect(20, 55, 600, 12), [](QRgb pixel) { return qRed(pixel) < 128; }));
    }

    // Whatever the values, the chart holds white, black, grey and the seven
    // bar colours, and the neutral greys of anti-aliased type only.
    void onlyChartColours()
    {
        SharedState state = chartState({0, 255, 3, 77, 100, 141, 0, 199});
        state.PersonName = "M\xFCller-L\xFC"
                           "denscheid";
        for (int c = 1; c <= kChakraCount; ++c)
            state.ChakraText[c] = kLongQuestion;
        state.ChakraText[2] = "\xC4rger? \xDC"
                              "berforderung? \x84Stress\x93 \x96 oder \xE9l\xE9gance";
        const QImage chart = evaluationChart(state);
        QSet<QRgb> allowed{kWhite, kBlack, kGrey};
        for (int c = 1; c <= kChakraCount; ++c)
            allowed.insert(barRgb(state, c));
        QSet<QRgb> found;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x)
                found.insert(chart.pixel(x, y));
        QVERIFY(found.contains(kGrey));
        QVERIFY(found.contains(kBlack));
        for (QRgb pixel : found)
            QVERIFY2(allowed.contains(pixel) || isNeutral(pixel), qPrintable(QString::number(pixel & 0xFFFFFF, 16)));
    }

    // Drawing again over a chart redraws all of it; a null picture becomes
    // a 640 x 480 chart.
    void redrawReplacesTheWholeChart()
    {
        SharedState first = chartState({0, 100, 100, 100, 100, 100, 100, 100});
        for (int c = 1; c <= kChakraCount; ++c)
            first.ChakraText[c] = kLongQuestion;
        const SharedState second = chartState({0, 5, 0, 60, 0, 20, 0, 9});

        QImage chart;
        Evaluation(chart, first);
        QCOMPARE(chart.size(), QSize(640, 480));
        QCOMPARE(chart.format(), QImage::Format_RGB32);
        COMPARE_PICTURES(chart, evaluationChart(first));
        Evaluation(chart, second);
        COMPARE_PICTURES(chart, evaluationChart(second));
        QVERIFY(chart != evaluationChart(first));

        QImage red(640, 480, QImage::Format_RGB32);
        red.fill(Qt::red);
        Evaluation(red, second);
        COMPARE_PICTURES(red, evaluationChart(second));
    }
};

QTEST_MAIN(TestEvaluationChart)
#include "tst_evaluation_chart.moc"
