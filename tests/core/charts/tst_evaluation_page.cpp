// The printed page of one aura photo: where picture and chart go, the frame
// on the printed copy of the picture, a page printed onto a picture, and the
// page as a PDF whose chart is real text.
#include "charts/evaluation_chart.h"
#include "charts/evaluation_page.h"
#include "charts/page_title.h"
#include "support/filled_chart.h"
#include "support/pdf_text.h"
#include "support/picture_compare.h"

#include <QRegularExpression>
#include <QTest>

using namespace velisto;

namespace {

// Compared with whole QRgb values, alpha included; qRgb gives alpha 255.
const QRgb kBlack = qRgb(0, 0, 0);

// Every pixel a colour of its own, none of them black.
QImage pattern(int width, int height, QImage::Format format)
{
    // QImage leaves its pixels uninitialised, so the loops have to set every one. qRgb keeps the
    // low eight bits: in a picture 60 wide, column 36 gets red 10 + 36 * 7 = 262, stored as 6.
    // Since 7 and 9 are odd, columns and rows stay distinct up to 256 of each, and blue 200 rules
    // out black.
    QImage picture(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(10 + x * 7, 20 + y * 9, 200));
    return picture;
}

QImage filled(int width, int height, QImage::Format format, QRgb colour)
{
    QImage picture(width, height, format);
    // With a QRgb this is the fill() that takes a raw pixel value, not a colour. That fits RGB32
    // and RGB888, the formats used here; a palette format would read the number as an index.
    picture.fill(colour);
    return picture;
}

} // namespace

// QtTest runs the private slots; one with a _data partner runs once per row of that table. QFETCH
// finds a column by its name and type, so both must agree between the two slots.
class TestEvaluationPage : public QObject {
    Q_OBJECT
private slots:
    void pageRects_data()
    {
        // The side margin is the width div 5 and the picture gets what two margins leave: 4961 - 2
        // * 992 = 2977, where 3 * 992 would give 2976. Down the page the unit is the height div
        // 32, rounded before it is multiplied: top 4 * 219 = 876, height 11 * 219 = 2409, chart
        // from 18 * 219 = 3942.
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QRect>("chart");
        // x 960..3840, y 800..3000 and 3600..5800, right and bottom exclusive.
        QTest::newRow("4800 x 6400") << QSize(4800, 6400) << QRect(960, 800, 2880, 2200)
                                     << QRect(960, 3600, 2880, 2200);
        // 595 div 5 = 119, 842 div 32 = 26.
        QTest::newRow("595 x 842") << QSize(595, 842) << QRect(119, 104, 357, 286) << QRect(119, 468, 357, 286);
        // 4961 div 5 = 992, 7016 div 32 = 219.
        QTest::newRow("A4 at 600 dpi") << QSize(4961, 7016) << QRect(992, 876, 2977, 2409)
                                       << QRect(992, 3942, 2977, 2409);
    }
    void pageRects()
    {
        QFETCH(QSize, page);
        QFETCH(QRect, picture);
        QFETCH(QRect, chart);
        const EvaluationPageRects rects = evaluationPageRects(page.width(), page.height());
        QCOMPARE(rects.picture, picture);
        QCOMPARE(rects.chart, chart);
    }

    void framedCopy_data()
    {
        QTest::addColumn<int>("format");
        // Two row layouts: ten RGB888 pixels take 30 bytes and QImage pads the row to 32, while
        // RGB32 rows have no padding.
        QTest::newRow("RGB888") << int(QImage::Format_RGB888);
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
    }
    void framedCopy()
    {
        QFETCH(int, format);
        const QImage picture = pattern(10, 8, QImage::Format(format));
        // A plain assignment would share the pixels with the picture; copy() makes them
        // independent, so a write into the picture would show up in the last comparison.
        const QImage before = picture.copy();
        // Qualified because this slot has the same name and hides the function inside the class.
        const QImage framed = velisto::framedCopy(picture);
        // The picture with a black frame two pixels wide.
        QImage expected = picture.copy();
        // Right and bottom start at 10 - 2 = 8 and 8 - 2 = 6, which leaves 6 x 4 pixels of the
        // pattern inside the frame.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                if (x < 2 || x >= 8 || y < 2 || y >= 6)
                    expected.setPixel(x, y, kBlack);
        COMPARE_PICTURES(framed, expected);
        // The picture passed in keeps no frame.
        COMPARE_PICTURES(picture, before);
    }

    void framedCopyOfNothingIsNothing() { QVERIFY(velisto::framedCopy(QImage()).isNull()); }

    // The framed picture and the chart stretched into their rectangles on a
    // page; nothing else is drawn.
    void paintOnAPage()
    {
        // Paper, red and blue differ from each other and from the black frame, so a pixel's colour
        // alone tells what was drawn there.
        const QRgb paper = qRgb(250, 250, 210);
        const QRgb red = qRgb(220, 30, 30);
        const QRgb blue = qRgb(30, 30, 220);
        QImage page = filled(595, 842, QImage::Format_RGB32, paper);
        const QImage picture = filled(40, 30, QImage::Format_RGB888, red);
        const ChartDrawing chart = filledChart(kEvaluationChartSize, QColor(blue));
        {
            // The block destroys the painter and so ends the painting before the page's pixels are
            // read.
            QPainter painter(&page);
            paintEvaluationPage(painter, page.width(), page.height(), picture, chart);
        }
        // The frame belongs on the printed copy only; the picture handed in is still red up to its
        // edges.
        COMPARE_PICTURES(picture, filled(40, 30, QImage::Format_RGB888, red));

        // Picture x 119..475, y 104..389: its frame at the edges, about 18
        // page pixels wide (2 of 40 picture pixels over 357).
        for (const QPoint corner : {QPoint(119, 104), QPoint(475, 104), QPoint(119, 389), QPoint(475, 389)})
            QCOMPARE(page.pixel(corner), kBlack);
        // Probes on both sides of the frame's inner edge: 130 is 11 pixels in and still black, 145
        // is 26 pixels in and red. From top and bottom the frame is about 19 deep (2 of 30 picture
        // pixels over 286), so 8 pixels in is black.
        QCOMPARE(page.pixel(130, 247), kBlack);
        QCOMPARE(page.pixel(464, 247), kBlack);
        QCOMPARE(page.pixel(297, 112), kBlack);
        QCOMPARE(page.pixel(297, 382), kBlack);
        QCOMPARE(page.pixel(145, 247), red);
        QCOMPARE(page.pixel(297, 247), red);
        QCOMPARE(page.pixel(450, 247), red);

        // Chart x 119..475, y 468..753.
        for (const QPoint corner : {QPoint(119, 468), QPoint(475, 468), QPoint(119, 753), QPoint(475, 753)})
            QCOMPARE(page.pixel(corner), blue);
        QCOMPARE(page.pixel(297, 610), blue);

        // The paper around and between them.
        QCOMPARE(page.pixel(118, 247), paper);
        // One pixel outside each edge: 476 = 119 + 357, 390 = 104 + 286, 467 lies just above the
        // chart and 754 = 468 + 286.
        QCOMPARE(page.pixel(476, 247), paper);
        QCOMPARE(page.pixel(297, 103), paper);
        QCOMPARE(page.pixel(297, 390), paper);
        QCOMPARE(page.pixel(297, 467), paper);
        QCOMPARE(page.pixel(297, 754), paper);
        QCOMPARE(page.pixel(118, 610), paper);
        QCOMPARE(page.pixel(476, 610), paper);
        int paperPixels = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                paperPixels += page.pixel(x, y) == paper ? 1 : 0;
        // 500990 page pixels less two rectangles of 102102 leave 296786. The exact count also
        // catches an edge blended into the paper and paper showing through inside a rectangle.
        QCOMPARE(paperPixels, 595 * 842 - 2 * 357 * 286);
    }

    // The page printed into a PDF: A4 portrait, and the chart's header,
    // values, names, questions and notes in it as text, not as pixels.
    void pdfHoldsTheChartAsText()
    {
        SharedState state;
        // Windows-1252 bytes: FC is ü, DF is ß. A hex escape takes in every hex digit after it, so
        // a letter from a to f directly behind one would need a split literal.
        state.PersonName = "J\xFCrgen Wei\xDF";
        state.RecordDate = "15.12.2026";
        state.RecordTime = "14:05 Uhr";
        // Entry 0 only fills the place before chakra 1. The other seven add up to 625, and 625 / 7
        // = 89.3 gives the 89% expected below; 255 is the largest value the byte holds and is
        // printed as it is, not cut to 100.
        const int intensities[8] = {0, 12, 34, 56, 78, 90, 100, 255};
        for (int c = 1; c <= kChakraCount; ++c) {
            state.ChakraIntensity[c] = std::uint8_t(intensities[c]);
            state.AuraColor[c] = Rgb{std::uint8_t(30 * c), 90, 200};
            state.ChakraText[c] = "Wie warm und friedlich ist dir heute ums Herz? Frage " + QByteArray::number(c);
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("seite.pdf"));
        saveEvaluationPagePdf(path, pattern(60, 80, QImage::Format_RGB888), evaluationDrawing(state), pageTitle(state));

        const QString info = pdfInfo(path);
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // The title names whose page it is.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Jürgen Weiß, 15.12.2026, 14:05 Uhr\n"))),
                 qPrintable(info));
        const QString text = pdfText(path);
        // Checked before the loop, so that a missing tool is reported as such and not as a missing
        // line of the chart.
        QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) is needed: scripts/setup.sh installs it");
        const QStringList expected{
            QStringLiteral("Jürgen Weiß 15.12.2026 14:05 Uhr"),
            QStringLiteral("255% = Sahasrara- oder Kronen-Chakra"),
            QStringLiteral("100% = Anja- oder Stirn-Chakra"),
            QStringLiteral("12% = Muladhara- oder Wurzel-Chakra"),
            QStringLiteral("89% = Aura-Gesamtintensität"),
            QStringLiteral("Wie warm und friedlich ist dir heute ums Herz? Frage 4"),
            QStringLiteral("(Bitte beachten Sie die"),
            QStringLiteral("Hinweise zum Programm)"),
        };
        // simplified() turns line breaks and runs of blanks into one blank, so a question wrapped
        // on the page is still found. The expected texts therefore hold single blanks only.
        const QString words = text.simplified();
        for (const QString &line : expected)
            QVERIFY2(words.contains(line), qPrintable(line + QStringLiteral("\n---\n") + text));
    }

    // The document name of a printed page, from the stored Windows-1252 texts.
    void pageTitleNamesPersonDateAndTime_data()
    {
        // The stored texts are bytes and the title is a QString. A bare literal enters a row as
        // QString, which is why name, date and time are wrapped in QByteArray.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QString>("title");
        QTest::newRow("all three") << QByteArray("J\xFCrgen Wei\xDF") << QByteArray("15.12.2026")
                                   << QByteArray("14:05 Uhr") << "Jürgen Weiß, 15.12.2026, 14:05 Uhr";
        // An empty part goes together with its comma.
        QTest::newRow("no name") << QByteArray() << QByteArray("15.12.2026") << QByteArray("14:05 Uhr")
                                 << "15.12.2026, 14:05 Uhr";
        // Blanks are trimmed at the ends and reduced to one inside; a time of blanks only counts
        // as empty.
        QTest::newRow("blanks around and between") << QByteArray("  Anna   Berg ") << QByteArray(" 01.02.2026")
                                                   << QByteArray("   ") << "Anna Berg, 01.02.2026";
        // With all three parts empty the title falls back to a fixed one.
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << "Velisto-Fotografie";
    }
    void pageTitleNamesPersonDateAndTime()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, time);
        QFETCH(QString, title);
        // The overload taking three texts and the one taking a whole state have to agree on every
        // row.
        QCOMPARE(velisto::pageTitle(name, date, time), title);
        SharedState state;
        state.PersonName = name;
        state.RecordDate = date;
        state.RecordTime = time;
        QCOMPARE(velisto::pageTitle(state), title);
    }

    void comparisonPageTitleNamesBoth()
    {
        // The titles keep the order of the arguments, joined by an en dash between blanks.
        QCOMPARE(comparisonPageTitle(QStringLiteral("Anna, 15.12.2026, 14:05 Uhr"),
                                     QStringLiteral("Berta, 08.03.2026, 18:15 Uhr")),
                 QStringLiteral("Anna, 15.12.2026, 14:05 Uhr – Berta, 08.03.2026, 18:15 Uhr"));
    }
};

QTEST_MAIN(TestEvaluationPage)
#include "tst_evaluation_page.moc"
