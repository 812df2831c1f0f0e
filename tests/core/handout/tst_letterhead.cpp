// The letterhead on the printed pages: where it goes on a page of a known
// size, that the pages' own rectangles stay as they are beside it, that pages
// without practice details stay untouched, and the PDF of a visit's two
// pages: its text, the logo held once, its size.
#include "charts/comparison_page.h"
#include "charts/evaluation_page.h"
#include "handout/visit_pages.h"
#include "support/filled_chart.h"
#include "support/pdf_text.h"
#include "support/picture_compare.h"

#include <QTest>

using namespace velisto;

namespace {

// Paints pages into white pictures and measures them by colour: the logo is one plain red, a
// whole-page painter is plain black, and whatever is not white counts as marked. Pages are passed
// around as PagePainter functions, which withLetterhead and belowLetterhead wrap into new ones, so
// the same painter can be printed with and without the letterhead and compared pixel by pixel. The
// last test writes a real PDF instead and reads it back with the Poppler command line tools.
const QRgb kLogoRed = qRgb(220, 20, 20);

// An empty size gives a letterhead with practice details but no logo. The third address line is
// empty on purpose, as a practice may leave it.
Letterhead practiceLetterhead(QSize logoSize)
{
    Letterhead letterhead;
    letterhead.practice.name = QStringLiteral("Praxis Lichtblick");
    letterhead.practice.address = {QStringLiteral("Gartenstraße 12"), QStringLiteral("12345 Musterstadt"), QString()};
    letterhead.practice.phone = QStringLiteral("030 123456");
    letterhead.practice.email = QStringLiteral("praxis@lichtblick.example");
    letterhead.practice.web = QStringLiteral("www.lichtblick.example");
    if (!logoSize.isEmpty()) {
        letterhead.logo = QImage(logoSize, QImage::Format_RGB32);
        letterhead.logo.fill(kLogoRed);
        letterhead.practice.logo = QStringLiteral("Logo.png");
    }
    return letterhead;
}

QImage blankPage(QSize size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

// The painter is handed the picture's size in pixels as the page size, so every expected rectangle
// in these tests is in pixels of that picture.
QImage printed(const PagePainter &paint, QSize size)
{
    QImage page = blankPage(size);
    QPainter painter(&page);
    paint(painter, page.width(), page.height());
    return page;
}

// The smallest rectangle holding every pixel of the colour (within a few steps).
QRect placeOf(const QImage &page, QRgb colour)
{
    QRect found;
    for (int y = 0; y < page.height(); ++y) {
        // Reading a row as QRgb values needs a format of 32 bits a pixel, which blankPage provides
        // with Format_RGB32.
        const auto *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = row[x];
            // A channel may differ by up to 5, so pixels blended at a soft edge mostly fall
            // outside. If nothing matches, the rectangle returned is null.
            if (qAbs(qRed(pixel) - qRed(colour)) < 6 && qAbs(qGreen(pixel) - qGreen(colour)) < 6
                && qAbs(qBlue(pixel) - qBlue(colour)) < 6)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// The rows that hold anything but white.
QList<int> markedRows(const QImage &page, int fromRow, int toRow)
{
    // fromRow is included and toRow is not, so a range may end at page.height().
    QList<int> rows;
    for (int y = fromRow; y < toRow; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (row[x] != qRgb(255, 255, 255)) {
                rows << y;
                // One marked pixel settles the row, which is therefore listed once.
                break;
            }
        }
    }
    return rows;
}

QImage auraPicture()
{
    QImage picture(640, 480, QImage::Format_RGB888);
    picture.fill(qRgb(30, 120, 200));
    return picture;
}

} // namespace

class TestLetterhead : public QObject {
    Q_OBJECT
private slots:
    void placeOnAPage_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QRect>("logoBox");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("footerRule");
        // A4 at 150 dpi, 1754 / 297 = 5.906 pixels a millimetre, each length
        // rounded down: the logo box from 6 to 22 mm, 60 mm wide, ending
        // 15 mm (88 pixels) before the right edge; the rules at 24 mm and
        // 15 mm above the foot.
        QTest::newRow("portrait 1240 x 1754") << QSize(1240, 1754) << QRect(798, 35, 354, 94) << 141 << 1666;
        // The scale comes from the longer side, 1754 pixels here as well, so the box's size, its
        // top and the upper rule equal those of the portrait page. What moves is the left edge,
        // with 1312 + 354 = 1754 - 88, and the footer rule at 1240 - 88 = 1152.
        QTest::newRow("landscape 1754 x 1240") << QSize(1754, 1240) << QRect(1312, 35, 354, 94) << 141 << 1152;
        // The evaluation page's example size: 6400 / 297 = 21.55 a millimetre.
        QTest::newRow("portrait 4800 x 6400") << QSize(4800, 6400) << QRect(3185, 129, 1292, 345) << 517 << 6077;
    }
    void placeOnAPage()
    {
        QFETCH(QSize, page);
        QFETCH(QRect, logoBox);
        QFETCH(int, rule);
        QFETCH(int, footerRule);
        const LetterheadRects rects = letterheadRects(page.width(), page.height());
        QCOMPARE(rects.logo, logoBox);
        QCOMPARE(rects.rule, rule);
        QCOMPARE(rects.footerRule, footerRule);
        // QRect's right() and bottom() are the last pixels inside, so a strict comparison means
        // that text and logo share no column and that the text does not touch the rule.
        QVERIFY(rects.text.right() < rects.logo.left());
        QVERIFY(rects.text.bottom() < rects.rule);
        // The content rectangle must leave both rules free, because belowLetterhead places a whole
        // page into it.
        QVERIFY(rects.content.top() > rects.rule && rects.content.bottom() < rects.footerRule);
    }

    void logoKeepsItsProportionsAtTheRight_data()
    {
        QTest::addColumn<QSize>("logo");
        QTest::addColumn<QSize>("shown");
        // Box 354 x 94 on the portrait page at 150 dpi.
        QTest::newRow("wide 1200 x 200") << QSize(1200, 200) << QSize(354, 59);
        // The tighter side decides. The wide logo fills the width of 354 and becomes 200 * 354 /
        // 1200 = 59 high; the square one is held by the height of 94; the small one grows to 94
        // high and 40 * 94 / 20 = 188 wide.
        QTest::newRow("square 1200 x 1200") << QSize(1200, 1200) << QSize(94, 94);
        QTest::newRow("small 40 x 20, enlarged to the box") << QSize(40, 20) << QSize(188, 94);
    }
    void logoKeepsItsProportionsAtTheRight()
    {
        QFETCH(QSize, logo);
        QFETCH(QSize, shown);
        const QSize page(1240, 1754);
        const Letterhead letterhead = practiceLetterhead(logo);
        const QImage drawn = printed([&](QPainter &painter, int width,
                                         int height) { paintLetterhead(painter, width, height, letterhead, 1, 1); },
                                     page);
        const QRect box = letterheadRects(page.width(), page.height()).logo;
        // The logo sits at the top right of its box. right() is the last pixel inside, hence the +
        // 1: the box ends at 798 + 354 = 1152, so the square logo starts at 1152 - 94 = 1058.
        const QRect expected(QPoint(box.right() + 1 - shown.width(), box.top()), shown);
        QCOMPARE(logoPlace(box, logo), expected);
        // The computed place is checked exactly above; this finds where the red really landed on
        // the page. It relies on nothing else in the letterhead having that colour.
        const QRect found = placeOf(drawn, kLogoRed);
        // Smooth scaling softens the logo's edge by at most a pixel.
        QVERIFY2(qAbs(found.left() - expected.left()) <= 1 && qAbs(found.top() - expected.top()) <= 1
                     && qAbs(found.right() - expected.right()) <= 1 && qAbs(found.bottom() - expected.bottom()) <= 1,
                 qPrintable(QStringLiteral("found %1,%2 %3x%4")
                                .arg(found.x())
                                .arg(found.y())
                                .arg(found.width())
                                .arg(found.height())));
    }

    void letterheadStaysInTheMargins_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("evaluation page, 150 dpi") << QSize(1240, 1754) << false;
        QTest::newRow("evaluation page, 4800 x 6400") << QSize(4800, 6400) << false;
        QTest::newRow("comparison page, 150 dpi") << QSize(1754, 1240) << true;
    }
    void letterheadStaysInTheMargins()
    {
        QFETCH(QSize, page);
        QFETCH(bool, landscape);
        const QImage aura = auraPicture();
        const ChartDrawing chart = filledChart(QSize(640, 480), QColor(40, 200, 40));
        // The lambda holds the pictures and the flag by reference, so it must be used while this
        // test's locals live, which both printed calls do.
        const PagePainter plain = [&](QPainter &painter, int width, int height) {
            if (landscape)
                paintComparisonPage(painter, width, height, aura, aura, chart);
            else
                paintEvaluationPage(painter, width, height, aura, chart);
        };
        const QImage without = printed(plain, page);
        // withLetterhead takes and returns a list of pages, so a single page goes in as a list of
        // one and comes out as the first.
        const QImage with = printed(withLetterhead({plain}, practiceLetterhead(QSize(600, 300))).first(), page);
        // Between the first picture's top and the chart's bottom the page is
        // the page without a letterhead, pixel for pixel.
        QRect pictures;
        if (landscape) {
            const ComparisonPageRects rects = comparisonPageRects(page.width(), page.height());
            // The strip spans the full page width, not just the pictures, so a letterhead mark
            // beside them would be noticed too. QRect built from two points includes both corners,
            // hence the width - 1.
            pictures = QRect(QPoint(0, rects.picture1.top()), QPoint(page.width() - 1, rects.chart.bottom()));
        } else {
            const EvaluationPageRects rects = evaluationPageRects(page.width(), page.height());
            pictures = QRect(QPoint(0, rects.picture.top()), QPoint(page.width() - 1, rects.chart.bottom()));
        }
        COMPARE_PICTURES(with.copy(pictures), without.copy(pictures));
        QVERIFY(!markedRows(with, 0, pictures.top()).isEmpty());
        QVERIFY(!markedRows(with, pictures.bottom() + 1, page.height()).isEmpty());
        // The upper margin is blank without the letterhead, which proves that the marks found
        // there above belong to the letterhead and not to the page.
        QVERIFY(markedRows(without, 0, pictures.top()).isEmpty());
    }

    void noDetailsNoLetterhead()
    {
        const QImage aura = auraPicture();
        const ChartDrawing chart = filledChart(QSize(640, 480), QColor(40, 200, 40));
        const QSize page(1240, 1754);
        const QImage plain = printed([&](QPainter &painter, int width,
                                         int height) { paintEvaluationPage(painter, width, height, aura, chart); },
                                     page);
        Letterhead onlyALogo; // a logo picture without details is no letterhead either
        onlyALogo.logo = QImage(100, 100, QImage::Format_RGB32);
        onlyALogo.logo.fill(kLogoRed);
        // Without handout content there is one page, and without practice details it must equal
        // the bare evaluation page.
        const QList<PagePainter> pages = visitPages(aura, chart, onlyALogo, std::nullopt);
        QCOMPARE(pages.size(), 1);
        COMPARE_PICTURES(printed(pages.first(), page), plain);
        // This page fills all the room it is given, so any shrinking or shifting by
        // belowLetterhead would leave white at the edges.
        const PagePainter whole = [](QPainter &painter, int width, int height) {
            painter.fillRect(0, 0, width, height, Qt::black);
        };
        COMPARE_PICTURES(printed(belowLetterhead(whole, onlyALogo), page), printed(whole, page));
    }

    void wholePageMovesBetweenTheRules()
    {
        const QSize page(1754, 1240);
        const PagePainter whole = [](QPainter &painter, int width, int height) {
            painter.fillRect(0, 0, width, height, Qt::black);
        };
        // The black area shows exactly where the page was placed. The match also requires that the
        // letterhead draws nothing near black itself, since such a pixel would widen the rectangle
        // found.
        const QImage drawn = printed(belowLetterhead(whole, practiceLetterhead(QSize())), page);
        QCOMPARE(placeOf(drawn, qRgb(0, 0, 0)), letterheadRects(page.width(), page.height()).content);
    }

    void visitPdfHoldsTextsNoteAndLogoOnce()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Anna.pdf"));
        SharedState state;
        state.PersonName = "Anna";
        state.RecordDate = "09.12.2026";
        state.RecordTime = "11:00 Uhr";
        ChakraMeanings meanings;
        for (int subject = 1; subject <= kOverallMeaning; ++subject) {
            // Each text names its subject and band, for example "Text1niedrig zum Wert", so the
            // PDF's text tells which of the 24 was chosen.
            for (int band = 0; band < kBandCount; ++band)
                meanings.texts[subject][band] =
                    QStringLiteral("Text%1%2 zum Wert").arg(subject).arg(bandName(ValueBand(band))).toLatin1();
        }
        // The index is the chakra's number, so the leading 0 belongs to none of the seven. Chakras
        // 1 to 7 get 10, 33, 34, 50, 66, 67 and 100, which include both sides of each band limit.
        const std::array<std::uint8_t, 8> values{0, 10, 33, 34, 50, 66, 67, 100};
        state.ChakraIntensity = values;
        HandoutContent handout = handoutContent(state, meanings, QStringLiteral("Notiz: Spaziergang im Wald"));
        // A photograph-like logo of 1200 px, the largest the tab keeps.
        QImage logo(1200, 800, QImage::Format_RGB32);
        // The pattern changes with every pixel and so compresses badly, unlike a plain colour.
        // That gives the size limit at the end some meaning.
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                logo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        // The details come without a logo from the helper, and the large picture is put in
        // directly; no logo file is involved.
        Letterhead letterhead = practiceLetterhead(QSize());
        letterhead.logo = logo;
        const QList<PagePainter> pages = visitPages(auraPicture(), filledChart(QSize(640, 480), Qt::green), letterhead,
                                                    handout);
        QCOMPARE(pages.size(), 2);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(pdfPagesContent(pages, QPageLayout::Portrait, QStringLiteral("Anna"))(file));
        // Closing writes out what is still buffered; the tools below open the file by its path and
        // need it complete.
        file.close();

        // Line breaks and repeated blanks become single blanks, so a phrase is found even where
        // the page wraps it.
        const QString text = pdfText(path).simplified();
        QVERIFY2(!text.isEmpty(), "pdftotext found no text");
        for (const char *expected : {"Praxis Lichtblick", "Gartenstraße 12", "030 123456", "Seite 1 von 2",
                                     "Seite 2 von 2", "Ihre Chakren", "Notiz: Spaziergang im Wald"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Each chakra's text for its own band, and the overall value's (50 %: mittel).
        const QStringList bands{QStringLiteral("niedrig"), QStringLiteral("niedrig"), QStringLiteral("mittel"),
                                QStringLiteral("mittel"),  QStringLiteral("mittel"),  QStringLiteral("hoch"),
                                QStringLiteral("hoch")};
        for (int chakra = 1; chakra <= 7; ++chakra)
            QVERIFY2(text.contains(QStringLiteral("Text%1%2").arg(chakra).arg(bands[chakra - 1])),
                     qPrintable(bands[chakra - 1]));
        QVERIFY(text.contains(QStringLiteral("Text8mittel")));
        // Chakra 1 stands at 10 %, so its text for the high band must stay out: one band is
        // printed, not all three.
        QVERIFY(!text.contains(QStringLiteral("Text1hoch")));

        // pdfimages lists the aura picture once and the logo on both pages
        // under one object number: the logo is embedded once.
        const QStringList images = popplerOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       .mid(2);
        QSet<QString> logoObjects;
        int logos = 0;
        for (const QString &line : images) {
            const QStringList columns = line.simplified().split(QLatin1Char(' '));
            // Column 3 is the picture's width and column 10 its object number. A width of 1200
            // picks out the logo, since the aura picture is 640 wide; the size check keeps short
            // lines from being indexed past their end.
            if (columns.size() > 10 && columns[3] == QLatin1String("1200")) {
                ++logos;
                logoObjects << columns[10];
            }
        }
        // Two uses with one object number mean that both pages refer to the same embedded picture.
        // A second copy would give two numbers.
        QCOMPARE(logos, 2);
        QCOMPARE(logoObjects.size(), 1);
        // The logo's raw pixels alone are 1200 * 800 * 3 = 2,880,000 bytes, so staying below
        // 1,048,576 needs compression.
        QVERIFY2(QFileInfo(path).size() < 1024 * 1024, qPrintable(QString::number(QFileInfo(path).size())));
    }
};

QTEST_MAIN(TestLetterhead)
#include "tst_letterhead.moc"
