/*
 * Records the evaluation chart of one data set as a ChartDrawing, from which both picture
 * functions below are painted. The order of the steps matters: the white background comes first
 * and covers everything beneath it, and each bar is drawn before its text. The brush is switched
 * to white before each text, since a solid brush also fills the text's cell.
 */
#include "charts/evaluation_chart.h"

#include "base/arithmetic.h"
#include "base/chakra_names.h"
#include "base/windows1252.h"
#include "charts/text_lines.h"

#include <algorithm>

namespace velisto {
namespace {

constexpr int kHeaderPixels = kPixels11pt;
constexpr int kValuePixels = kPixels10pt;
constexpr int kQuestionPixels = kPixels8pt;
constexpr int kNotePixels = kPixels7pt;

constexpr int kLineLimit = 120;
const QColor kGrey = chartGrey();

} // namespace

int overallIntensity(const std::array<std::uint8_t, 8> &intensities)
{
    // Element 0 is not counted; the chakras use 1 to 7. Dividing by 7.0 keeps the fraction for the
    // rounding: a sum of 400 gives 57.14, so 57.
    std::uint16_t sum = 0;
    for (int c = 1; c <= kChakraCount; ++c)
        sum = Low16(sum + intensities[c]);
    return static_cast<int>(Round(sum / 7.0));
}

ChartDrawing evaluationDrawing(const SharedState &state)
{
    ChartDrawing chart(kEvaluationChartSize);
    ChartCanvas canvas(chart);
    canvas.setPen(Qt::white);
    canvas.setBrush(QBrush(Qt::white));
    canvas.rectangle(0, 0, kEvaluationChartSize.width(), kEvaluationChartSize.height());

    canvas.setPen(Qt::black);
    canvas.setFont(kHeaderPixels, Qt::black);
    canvas.textOut(20, 10, fromWindows1252(chartHeader(state)));

    // Crown at the top, root at the bottom.
    for (int c = kChakraCount; c >= 1; --c) {
        const int k = kChakraCount - c;
        const int v = state.ChakraIntensity[c];

        canvas.setFont(kValuePixels, Qt::black);
        canvas.setBrush(QBrush(barColour(state, c)));
        // Two pixels per percent: a value of 60 reaches from x = 20 to 140, and 100 ends at 220,
        // well before the text at 300. Rows are 60 pixels apart.
        canvas.rectangle(20, 40 + 60 * k, 20 + 2 * v, 45 + 60 * k);
        canvas.setBrush(QBrush(Qt::white));
        canvas.textOut(300, 35 + 60 * k, QString::number(v) + QStringLiteral("%  = ") + chakraName(c));

        // The question in at most two lines; the rest is not shown.
        canvas.setFont(kQuestionPixels, kGrey);
        LineCursor cursor;
        const QByteArray &question = state.ChakraText[c];
        canvas.textOut(20, 55 + 60 * k, fromWindows1252(NextTextLine(question, 1, kLineLimit, cursor)));
        canvas.textOut(20, 68 + 60 * k, fromWindows1252(NextTextLine(question, 2, kLineLimit, cursor)));
    }

    canvas.setFont(kValuePixels, Qt::black);
    const int overall = overallIntensity(state.ChakraIntensity);
    canvas.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
    canvas.rectangle(20, 458, 20 + 2 * overall, 468);
    // The hatch is for the bar only; with it still set, the text below would get no filled cell.
    canvas.setBrush(QBrush(Qt::white));
    canvas.textOut(300, 455, QString::number(overall) + QStringLiteral("%  = Aura-Gesamtintensität"));

    canvas.setFont(kNotePixels, kGrey);
    canvas.textOut(500, 447, QStringLiteral("(Bitte  beachten  Sie  die"));
    canvas.textOut(500, 461, QStringLiteral(" Hinweise zum Programm)"));
    return chart;
}

void Evaluation(QImage &chart, const SharedState &state)
{
    if (chart.isNull())
        chart = QImage(kEvaluationChartSize, QImage::Format_RGB32);
    // Painted at 640 x 480 from the top-left corner without stretching, so a larger picture keeps
    // its old content outside that area. The drawing's own white background also covers the
    // undefined pixels of a newly made image.
    evaluationDrawing(state).paintOver(chart);
}

QImage evaluationChart(const SharedState &state) { return evaluationDrawing(state).picture(); }

} // namespace velisto
