/*
 * Records the comparison chart as drawing steps, one data set per pass. The first pass leaves its
 * header, values and sum in the ComparisonState; the second reads them for its differences and
 * adds its bars and columns beside the first set's. Pass 1 must therefore run first with the same
 * ComparisonState, or the differences are taken against whatever that state holds. The picture
 * overload records a pass into a temporary drawing and paints that onto the image.
 */
#include "charts/comparison_chart.h"

#include "base/arithmetic.h"
#include "base/chakra_names.h"
#include "base/windows1252.h"
#include "charts/evaluation_chart.h"
#include "charts/text_lines.h"

namespace velisto {
namespace {

constexpr int kHeaderPixels = kPixels9pt;
constexpr int kTextPixels = kPixels8pt;
constexpr int kLineLimit = 90;

// Text columns of every row, 30 pixels apart; the numbers stand
// right-aligned in theirs.
constexpr int kFirstValueX = 140;
constexpr int kSecondValueX = 170;
constexpr int kDifferenceX = 200;
constexpr int kNameX = 230;

// Chakra c from 7 down to 1 lies in row 7 - c, 40 pixels apart.
int rowOffset(int chakra) { return 40 * (kChakraCount - chakra); }

QString percent(long long value) { return QString::number(value) + QLatin1Char('%'); }

// A number in the column that starts at x.
void columnOut(ChartCanvas &canvas, int x, int y, const QString &number) { canvas.numberOut(x, x + 30, y, number); }

// Pen and brush are both white because a rectangle's outline takes the pen: a black one would
// frame the chart. Both stay white afterwards, so callers set their own before drawing on.
void clearWhite(ChartCanvas &canvas)
{
    canvas.setPen(Qt::white);
    canvas.setBrush(QBrush(Qt::white));
    canvas.rectangle(0, 0, kComparisonChartSize.width(), kComparisonChartSize.height());
}

void drawFirstSet(ChartCanvas &canvas, const SharedState &state, ComparisonState &comparison)
{
    clearWhite(canvas);
    // The loop below adds to this sum, so without the reset a repeated first pass would count the
    // earlier set too.
    comparison.FirstSetSum = 0;

    canvas.setPen(Qt::black);
    canvas.setFont(kHeaderPixels, Qt::black);
    comparison.FirstSetHeader = chartHeader(state);
    canvas.textOut(20, 10, fromWindows1252(comparison.FirstSetHeader));

    canvas.setFont(kTextPixels, Qt::black);
    for (int c = kChakraCount; c >= 1; --c) {
        const int k = rowOffset(c);
        const int v = state.ChakraIntensity[c];
        canvas.setBrush(QBrush(barColour(state, c)));
        comparison.FirstSetValues[c] = std::uint16_t(v);
        comparison.FirstSetSum = Low16(comparison.FirstSetSum + v);
        // One pixel per percent: a value of 60 reaches from x = 20 to 80, and 100 ends at 120,
        // before the first number column at 140. The second set's bar goes 8 pixels lower in the
        // same row.
        canvas.rectangle(20, 55 + k, 20 + v, 60 + k);
        // A number's cell is filled with the current solid brush, so without the change to white
        // it would stand on the bar's colour.
        canvas.setBrush(QBrush(Qt::white));
        columnOut(canvas, kFirstValueX, 50 + k, percent(v));
    }

    const long long overall = Round(comparison.FirstSetSum / 7.0);
    canvas.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
    canvas.rectangle(20, 340, int(20 + overall), 345);
    canvas.setBrush(QBrush(Qt::white));
    columnOut(canvas, kFirstValueX, 340, percent(overall));
}

// Adds to the first pass without clearing it. The first header is written again from the
// ComparisonState, so it also appears on a chart that started white; its white cell covers the
// earlier copy, so the letters' smoothed edges are not laid over each other.
void drawSecondSet(ChartCanvas &canvas, const SharedState &state, const ComparisonState &comparison)
{
    std::uint16_t sum = 0;

    canvas.setPen(Qt::black);
    canvas.setBrush(QBrush(Qt::white));
    canvas.setFont(kHeaderPixels, Qt::black);
    canvas.textOut(20, 10, fromWindows1252(comparison.FirstSetHeader));
    canvas.textOut(20, 22, fromWindows1252(chartHeader(state)));

    canvas.setFont(kTextPixels, Qt::black);
    for (int c = kChakraCount; c >= 1; --c) {
        const int k = rowOffset(c);
        const int w = state.ChakraIntensity[c];
        canvas.setBrush(QBrush(barColour(state, c)));
        // Seven byte-sized values add up to at most 1785, so the sum fits in 16 bits.
        sum = Low16(sum + w);
        canvas.rectangle(20, 63 + k, 20 + w, 68 + k);
        canvas.setBrush(QBrush(Qt::white));
        columnOut(canvas, kSecondValueX, 50 + k, percent(w));
        // Both operands are promoted to int, so the difference can go negative: 40 after 55 gives
        // -15.
        columnOut(canvas, kDifferenceX, 50 + k, signedPercent(w - comparison.FirstSetValues[c]));
        canvas.textOut(kNameX, 50 + k, chakraName(c));

        // The question in at most three lines; the rest is not shown.
        canvas.setFont(kTextPixels, chartGrey());
        LineCursor cursor;
        const QByteArray &question = state.ChakraText[c];
        canvas.textOut(420, 50 + k, fromWindows1252(NextTextLine(question, 1, kLineLimit, cursor)));
        canvas.textOut(140, 63 + k, fromWindows1252(NextTextLine(question, 2, kLineLimit, cursor)));
        canvas.textOut(595, 63 + k, fromWindows1252(NextTextLine(question, 3, kLineLimit, cursor)));
        // Back to black, or the next row's numbers and name would come out grey.
        canvas.setFont(kTextPixels, Qt::black);
    }

    const long long overall = Round(sum / 7.0);
    canvas.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
    canvas.rectangle(20, 348, int(20 + overall), 353);
    canvas.setBrush(QBrush(Qt::white));
    columnOut(canvas, kSecondValueX, 340, percent(overall));
    columnOut(canvas, kDifferenceX, 340, signedPercent(overallDifference(comparison.FirstSetSum, sum)));
    canvas.textOut(kNameX, 340, QStringLiteral("Aura-Gesamtintensität"));

    canvas.setFont(kTextPixels, chartGrey());
    canvas.textOut(420, 340, QStringLiteral("(Bitte beachten Sie die Hinweise zum Programm)"));
}

} // namespace

QString signedPercent(long long difference) { return percent(difference); }

long long overallDifference(std::uint16_t firstSum, std::uint16_t secondSum)
{
    // Rounding only once means the difference can disagree with the two rounded means beside it:
    // sums 10 and 18 show as 1% and 3%, but 2.57 - 1.43 = 1.14 gives 1%.
    return Round(secondSum / 7.0 - firstSum / 7.0);
}

void Evaluation(ChartDrawing &chart, int which, const SharedState &state, ComparisonState &comparison)
{
    if (which == 1) {
        chart = ChartDrawing(kComparisonChartSize);
        ChartCanvas canvas(chart);
        drawFirstSet(canvas, state, comparison);
    } else if (which == 2) {
        // Drawn over the first pass; without one the chart starts white.
        const bool fresh = chart.size() != kComparisonChartSize;
        if (fresh)
            chart = ChartDrawing(kComparisonChartSize);
        ChartCanvas canvas(chart);
        if (fresh)
            clearWhite(canvas);
        drawSecondSet(canvas, state, comparison);
    }
}

void Evaluation(QImage &chart, int which, const SharedState &state, ComparisonState &comparison)
{
    // Leaves the picture untouched for other values; further down, one of another size would be
    // replaced by a new image that nothing has filled.
    if (which != 1 && which != 2)
        return;
    // This pass alone, drawn over what the picture holds.
    ChartDrawing pass;
    // Giving the pass its full size beforehand makes the call below treat it as already begun, so
    // it records no white background and the first set in the picture stays visible.
    if (which == 2 && chart.size() == kComparisonChartSize)
        pass = ChartDrawing(kComparisonChartSize);
    Evaluation(pass, which, state, comparison);
    // The new image starts with undefined pixels. That does no harm, because in this case the pass
    // begins with a white rectangle over the whole chart.
    if (chart.size() != kComparisonChartSize)
        chart = QImage(kComparisonChartSize, QImage::Format_RGB32);
    pass.paintOver(chart);
}

} // namespace velisto
