// The window "Verlauf – NAME": opened from the picker of "1 Datensatz
// laden" on ten saved visits of one person among others, its chart and
// table recomputed here from the companion files, the sets left out, a
// visit handed to the evaluation view, Escape, the printed page (its PDF
// read with pdftotext), the CSV and workbook export, and everything of the
// person exported into one archive, deleted, or her name corrected, each in
// the protocol.
#include "base/colour_value.h"
#include "base/data_root.h"
#include "base/windows1252.h"
#include "charts/calendar_axis.h"
#include "charts/readable_colour.h"
#include "data_sets/client_history_csv.h"
#include "data_sets/data_protocol.h"
#include "data_sets/data_set_members.h"
#include "files/file_errors.h"
#include "files/text_file.h"
#include "handout/visit_pages.h"
#include "history/history_chart.h"
#include "history/history_legend.h"
#include "history/history_page.h"
#include "history/history_window.h"
#include "picker/data_set_picker.h"
#include "pictures/thumbnail_loader.h"
#include "support/data_set_files.h"
#include "support/pdf_text.h"
#include "support/program_fixture.h"
#include "support/zip_entries.h"
#include "windows/evaluation_window.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineSeries>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

using namespace velisto;

namespace {

const std::array<std::int32_t, 8> kColours{0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFF8000, 0xFF0080, 0xFF00FF};

// Ten visits of "Jürgen Weiß" (in several spellings, two on one day), a
// "Jürgen Weißmann" and an "Anna" beside them, and one set of his without
// its companion. Returns the visits' pictures.
QStringList writeVisits(const QString &folder)
{
    QDir().mkpath(folder);
    const QStringList spellings{"Jürgen Weiß", "JUERGEN WEISS", "Jurgen Weiss"};
    QStringList pictures;
    for (int visit = 0; visit < 10; ++visit) {
        SharedState state;
        state.PersonName = toWindows1252(spellings[visit % spellings.size()]);
        const QDate day = QDate(2026, 1, 12).addDays(visit < 9 ? visit * 21 : 8 * 21);
        state.RecordDate = day.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        state.RecordTime = visit < 9 ? "09:30 Uhr" : "16:45 Uhr";
        for (int k = 1; k <= kChakraCount; ++k)
            state.ChakraIntensity[k] = std::uint8_t((visit * 9 + k * 11) % 100);
        state.ChakraText = questionsOf("Frage ");
        const QString picture = writePicture(folder + QStringLiteral("/besuch%1.bmp").arg(visit), QSize(16, 12));
        EvalSpeichern(picture, state);
        pictures << picture;
    }
    writeDataSet(folder, QStringLiteral("weissmann.bmp"), toWindows1252(QStringLiteral("Jürgen Weißmann")),
                 "01.02.2026", "10:00 Uhr");
    writeDataSet(folder, QStringLiteral("anna.bmp"), "Anna", "02.02.2026", "10:00 Uhr");
    writePicture(folder + QStringLiteral("/Jürgen Weiß200120261100.bmp"), QSize(16, 12));
    return pictures;
}

// Every page of the history into an A4 PDF in landscape, as printing into
// a file does: with the letterhead where one is given, between its rules.
void writeHistoryPdf(const QString &path, const ClientHistory &history, const Letterhead &letterhead = {})
{
    QList<PagePainter> pages;
    for (int page = 0; page < historyPageCount(history); ++page) {
        pages << belowLetterhead(
            [&history, page, numbered = letterhead.isEmpty()](QPainter &painter, int width, int height) {
                paintHistoryPage(painter, width, height, history, kColours, page, numbered);
            },
            letterhead);
    }
    pages = withLetterhead(pages, letterhead);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&writer);
    for (int page = 0; page < pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        pages[page](painter, writer.width(), writer.height());
    }
}

// The values a row must show, read here from the companion file.
QStringList expectedRow(const QString &picture)
{
    SharedState loaded;
    EvalLaden(picture, loaded);
    const QDateTime moment = recordedMoment(fromWindows1252(loaded.RecordDate), fromWindows1252(loaded.RecordTime));
    QStringList row{moment.toString(QStringLiteral("dd.MM.yyyy")), moment.toString(QStringLiteral("hh:mm"))};
    int sum = 0;
    for (int k = 1; k <= kChakraCount; ++k) {
        row << QString::number(loaded.ChakraIntensity[k]) + QStringLiteral(" %");
        sum += loaded.ChakraIntensity[k];
    }
    row << QString::number(qRound(sum / 7.0)) + QStringLiteral(" %");
    return row;
}

} // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT

    struct Program : ProgramFixture {
        Program() : history(program->add<HistoryWindow>(state))
        {
            writeSettings(kColours);
            pictures = writeVisits(auraEvalFolder(root.path()));
            start();
            // Its activation loads the settings file.
            QTRY_VERIFY_WITH_TIMEOUT(main().isActiveWindow(), 5000);
            // "1 Datensatz laden", then "Verlauf …" on one of his sets.
            dialogs.historyAnswer = QStringLiteral("Jürgen Weiß");
            QTest::mouseClick(main().Button3, Qt::LeftButton);
        }
        HistoryWindow &history;
        QStringList pictures;
    };

private slots:
    void showsEveryVisitOfThePerson()
    {
        Program program;
        HistoryWindow &window = program.history;
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Verlauf – Jürgen Weiß"));
        QVERIFY(!program.main().isEnabled());
        QVERIFY(program.dialogs.errors.isEmpty());
        QVERIFY(window.width() >= 900 && window.height() >= 600);
        QVERIFY(window.maximumWidth() > window.width() && window.minimumWidth() < window.width());

        // The table, newest first, every value from the companion files.
        QCOMPARE(window.table->rowCount(), 10);
        QCOMPARE(window.table->columnCount(), 11); // and the note last
        for (int row = 0; row < 10; ++row) {
            QStringList shown;
            for (int column = 0; column < 10; ++column)
                shown << window.table->item(row, column)->text();
            QCOMPARE(shown, expectedRow(program.pictures[9 - row]));
        }
        QCOMPARE(window.table->horizontalHeaderItem(9)->text(), QStringLiteral("Gesamt"));
        QCOMPARE(window.table->horizontalHeaderItem(10)->text(), QStringLiteral("Notiz"));

        // The chart: a line per chakra in its colour and one for "Gesamt",
        // oldest first over the recorded moments, on a 0-100 % axis.
        QChart *chart = window.chartView->chart();
        const QList<QAbstractSeries *> series = chart->series();
        QCOMPARE(series.size(), 8);
        for (int s = 0; s < 8; ++s) {
            auto *line = qobject_cast<QLineSeries *>(series[s]);
            QVERIFY(line);
            QCOMPARE(line->count(), 10);
            if (s < kChakraCount)
                QCOMPARE(line->pen().color().rgb(), rgbFromBgr(kColours[s + 1]));
            QCOMPARE(line->name(), historyColumnTitles()[2 + s]);
            for (int point = 0; point < 10; ++point) {
                const QStringList row = expectedRow(program.pictures[point]);
                QCOMPARE(QString::number(line->at(point).y()) + QStringLiteral(" %"), row[2 + s]);
                QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(line->at(point).x())).toString("dd.MM.yyyy"), row[0]);
            }
        }
        auto *values = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).first());
        QCOMPARE(values->min(), 0.0);
        QCOMPARE(values->max(), 100.0);
        QVERIFY(window.legend->isVisible()); // the window's own, beside the chart
        QVERIFY(!chart->legend()->isVisible());

        // The value under the mouse: the nearest visit's value of that line.
        const QLineSeries *heart = qobject_cast<QLineSeries *>(series[3]);
        window.showValueAt(3, heart->at(4) + QPointF(1000, 3));
        QCOMPARE(window.valueLabel->text(),
                 QStringLiteral("Anahata- oder Herz-Chakra: %1 am %2, %3 Uhr")
                     .arg(expectedRow(program.pictures[4])[5], expectedRow(program.pictures[4])[0],
                          expectedRow(program.pictures[4])[1]));

        // The value goes when the mouse leaves the line.
        emit qobject_cast<QLineSeries *>(series[3])->hovered(heart->at(4), false);
        QVERIFY(window.valueLabel->text().startsWith(QStringLiteral("Zeigen Sie auf eine Linie")));

        // A click on a legend entry hides its line, a second one (or Space)
        // shows it again; the entry stays.
        QCOMPARE(window.legend->entries().size(), 8);
        QCheckBox *solarPlexus = window.legend->entries()[2];
        QCOMPARE(solarPlexus->text(), series[2]->name());
        QTest::mouseClick(solarPlexus, Qt::LeftButton);
        QVERIFY(!series[2]->isVisible());
        QVERIFY(solarPlexus->isVisible());
        QTest::mouseClick(solarPlexus, Qt::LeftButton);
        QVERIFY(series[2]->isVisible());
        solarPlexus->setFocus();
        QTest::keyClick(solarPlexus, Qt::Key_Space);
        QVERIFY(!series[2]->isVisible());
        QTest::keyClick(solarPlexus, Qt::Key_Space);
        QVERIFY(series[2]->isVisible());

        // The time axis is a calendar: its labels on the first days of months.
        auto *dates = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).first());
        QVERIFY(dates);
        const CalendarAxis calendar = calendarAxis(window.history().visits.last().moment,
                                                   window.history().visits.first().moment);
        QStringList labels;
        for (const CalendarTick &tick : calendar.ticks)
            labels << tick.label;
        QCOMPARE(dates->categoriesLabels(), labels);
        QCOMPARE(labels.first(), QStringLiteral("Jan. 2026"));
        QCOMPARE(dates->min(), qreal(calendar.start.toMSecsSinceEpoch()));
        QCOMPARE(dates->max(), qreal(calendar.end.toMSecsSinceEpoch()));

        // The set without its companion is named, not hidden.
        QVERIFY(window.unreadLabel->isVisible());
        QCOMPARE(window.unreadLabel->text(),
                 QStringLiteral("Nicht im Diagramm:\nJürgen Weiß200120261100.bmp: Datendatei fehlt"));

        // Return on a row opens that visit in the evaluation view.
        window.table->setFocus();
        window.table->selectRow(2);
        QTest::keyClick(window.table, Qt::Key_Return);
        TForm6 &evaluation = program.window<TForm6>();
        QTRY_VERIFY(evaluation.isVisible());
        QTRY_VERIFY(evaluation.isActiveWindow());
        QVERIFY(window.isVisible()); // under it, to come back to
        QVERIFY(!program.main().isEnabled());
        SharedState recorded;
        QVERIFY(EvalLaden(program.pictures[7], recorded));
        QCOMPARE(program.state.PersonName, recorded.PersonName);
        QCOMPARE(program.state.RecordDate, recorded.RecordDate);
        QCOMPARE(program.state.RecordTime, recorded.RecordTime);
    }

    void onlyTheLoadingPickerOffersIt()
    {
        Program program;
        QTRY_VERIFY(program.history.isActiveWindow());
        QTest::keyClick(&program.history, Qt::Key_Escape);
        QVERIFY(!program.history.isVisible());
        QTRY_VERIFY(program.main().isEnabled());

        QTest::mouseClick(program.main().Button4, Qt::LeftButton); // "2 Datensätze vergleichen", cancelled
        const QList<DataSetChoice> &choices = program.dialogs.dataSetChoices;
        QCOMPARE(choices.size(), 2);
        QVERIFY(choices[0].offersHistory);
        QVERIFY(!choices[1].offersHistory);

        // The picker shows the button (Alt+V) only where it is offered; on a
        // selected tile it closes the picker and names the tile's person.
        ThumbnailLoader thumbnails(program.root.path() + QStringLiteral("/thumbnails"));
        DataSetPicker offering(nullptr, program.dialogs, thumbnails, choices[0]);
        offering.show();
        QTRY_VERIFY(offering.isActiveWindow());
        QTest::keyClicks(offering.searchField, QStringLiteral("juergen weiss"));
        QVERIFY(offering.historyButton->isVisible());
        QVERIFY(offering.historyButton->isEnabled());
        QCOMPARE(offering.historyButton->shortcut(), QKeySequence(QStringLiteral("Alt+V")));
        QTest::mouseClick(offering.historyButton, Qt::LeftButton);
        QVERIFY(!offering.isVisible());
        QCOMPARE(offering.result(), int(QDialog::Rejected));
        QCOMPARE(offering.historyPerson(), QStringLiteral("Jürgen Weiß"));
        DataSetPicker comparing(nullptr, program.dialogs, thumbnails, choices[1]);
        QVERIFY(!comparing.historyButton->isVisibleTo(&comparing));

        // A double click on a row opens that visit, as Return does.
        program.windows().showClientHistory(auraEvalFolder(program.root.path()), QStringLiteral("jurgen weiss"));
        QTRY_VERIFY(program.history.isActiveWindow());
        QCOMPARE(program.history.windowTitle(), QStringLiteral("Verlauf – jurgen weiss"));
        // "Jürgen Weiß" and "Jurgen Weiss", not "JUERGEN WEISS": under the
        // search rules "u" stands for "ü", never for "ue".
        QCOMPARE(program.history.table->rowCount(), 7);
        const QRect newest = program.history.table->visualRect(program.history.table->model()->index(0, 3));
        // The first click of the two, then the second one as the double click.
        QSignalSpy doubleClicks(program.history.table, &QTableWidget::cellDoubleClicked);
        QTest::mouseClick(program.history.table->viewport(), Qt::LeftButton, {}, newest.center());
        QTest::mouseDClick(program.history.table->viewport(), Qt::LeftButton, {}, newest.center());
        QCOMPARE(doubleClicks.size(), 1);
        QTRY_VERIFY(program.window<TForm6>().isVisible());
        QCOMPARE(program.state.RecordTime, QByteArray("16:45 Uhr"));
    }

    // On the white page every line can be read (yellow darkened), on the
    // black screen the colours stay as the settings hold them.
    void paperLinesStandOutFromWhite()
    {
        ClientHistory history;
        history.visits.append({QStringLiteral("v.bmp"), QDateTime(QDate(2026, 3, 15), QTime(9, 30)), {}, 0});
        std::unique_ptr<QChart> paper(historyChart(history, kColours, ChartLook::Paper));
        std::unique_ptr<QChart> screen(historyChart(history, kColours, ChartLook::Screen));
        for (int k = 1; k <= kChakraCount; ++k) {
            const QColor printed = qobject_cast<QLineSeries *>(paper->series()[k - 1])->pen().color();
            QVERIFY2(contrastRatio(printed, Qt::white) >= 3.0, qPrintable(printed.name()));
            QCOMPARE(qobject_cast<QLineSeries *>(screen->series()[k - 1])->pen().color().rgb(),
                     rgbFromBgr(kColours[k]));
        }
        const QColor yellow = qobject_cast<QLineSeries *>(paper->series()[2])->pen().color();
        QCOMPARE(yellow.hslHue(), 60);
        QVERIFY(yellow != QColor(Qt::yellow));
        // A single visit stands on a readable day in the middle of its week.
        auto *dates = qobject_cast<QCategoryAxis *>(paper->axes(Qt::Horizontal).first());
        QCOMPARE(dates->categoriesLabels().size(), 7);
        QCOMPARE(dates->categoriesLabels()[3], QStringLiteral("15.03."));
        QCOMPARE(dates->titleText(), QStringLiteral("Datum (2026)"));
    }

    // A click on a header sorts the rows by that column's values (dates as
    // dates, values as numbers), a second click the other way; Return then
    // opens the visit the row shows.
    void headersSort_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("date") << 0;
        QTest::newRow("time") << 1;
        QTest::newRow("a chakra") << 4;
        QTest::newRow("overall") << 9;
    }
    void headersSort()
    {
        QFETCH(int, column);
        Program program;
        HistoryWindow &window = program.history;
        QTRY_VERIFY(window.isActiveWindow());
        QHeaderView *header = window.table->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // What a cell means, read from its text.
        auto valueOf = [&](int row) {
            const QString text = window.table->item(row, column)->text();
            if (column == 0)
                return qint64(QDate::fromString(text, QStringLiteral("dd.MM.yyyy")).toJulianDay());
            if (column == 1)
                return qint64(QTime::fromString(text, QStringLiteral("hh:mm")).msecsSinceStartOfDay());
            return qint64(QStringView(text).chopped(2).toInt());
        };
        Qt::SortOrder firstOrder = Qt::AscendingOrder;
        for (int click = 0; click < 2; ++click) {
            const QRect place(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                              header->height());
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, place.center());
            QCOMPARE(header->sortIndicatorSection(), column);
            const Qt::SortOrder order = header->sortIndicatorOrder();
            bool changes = false;
            for (int row = 1; row < window.table->rowCount(); ++row) {
                const qint64 before = valueOf(row - 1);
                const qint64 after = valueOf(row);
                QVERIFY2(order == Qt::AscendingOrder ? before <= after : before >= after,
                         qPrintable(QStringLiteral("row %1").arg(row)));
                changes |= before != after;
            }
            QVERIFY(changes);
            // Each row still shows its own visit.
            for (int row = 0; row < window.table->rowCount(); ++row) {
                const ClientVisit &visit = window.history().visits[window.visitOfRow(row)];
                QCOMPARE(window.table->item(row, 0)->text(), visit.date());
                QCOMPARE(window.table->item(row, 9)->text(), QString::number(visit.overall) + QStringLiteral(" %"));
            }
            if (click == 0)
                firstOrder = order;
            else
                QVERIFY(order != firstOrder); // the second click turns the order round
        }
    }

    // At the window's smallest size every title, legend entry and column
    // header is whole: nothing is cut, the table needs no sideways scrolling.
    void smallestSizeCutsNothing()
    {
        Program program;
        HistoryWindow &window = program.history;
        QTRY_VERIFY(window.isActiveWindow());
        window.resize(window.minimumSize());
        QTRY_COMPARE(window.size(), QSize(700, 480));
        // Sorted by the widest title, which then also needs room for the sort mark.
        window.table->sortByColumn(4, Qt::AscendingOrder);
        QApplication::processEvents();

        auto inside = [&](QWidget *widget) {
            const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
            return window.rect().contains(place);
        };
        QVERIFY(window.titleLabel->sizeHint().width() <= window.titleLabel->width());
        QCOMPARE(window.legend->entries().size(), 8);
        for (QCheckBox *entry : window.legend->entries()) {
            QVERIFY2(entry->width() >= entry->sizeHint().width(), qPrintable(entry->text()));
            QVERIFY2(entry->height() >= entry->sizeHint().height(), qPrintable(entry->text()));
            QVERIFY(inside(entry));
        }
        QVERIFY(window.valueLabel->heightForWidth(window.valueLabel->width()) <= window.valueLabel->height());
        QVERIFY(inside(window.valueLabel));
        QVERIFY(window.unreadArea->isVisible() && inside(window.unreadArea));

        QHeaderView *header = window.table->horizontalHeader();
        const QFontMetrics titles(header->font());
        for (int c = 0; c < window.table->columnCount(); ++c) {
            int longest = 0;
            for (const QString &line : window.table->horizontalHeaderItem(c)->text().split(u'\n'))
                longest = std::max(longest, titles.horizontalAdvance(line));
            QVERIFY2(header->sectionSize(c) > longest, qPrintable(QString::number(c)));
        }
        QCOMPARE(window.table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(header->height() >= header->sizeHint().height());
        for (QPushButton *button : {window.csvButton, window.printButton, window.closeButton}) {
            QVERIFY(button->width() >= button->sizeHint().width());
            QVERIFY(inside(button));
        }
    }

    // After a visit opened from the history is closed, the history is back
    // as it was: its order, its row, where it was scrolled, its hidden lines.
    void comingBackFromAVisitFindsTheHistoryAsItWas()
    {
        Program program;
        HistoryWindow &window = program.history;
        QTRY_VERIFY(window.isActiveWindow());
        window.resize(700, 480);
        QTRY_COMPARE(window.size(), QSize(700, 480));
        QAbstractSeries *heart = window.chartView->chart()->series()[3];
        QTest::mouseClick(window.legend->entries()[3], Qt::LeftButton);
        QVERIFY(!heart->isVisible());
        window.table->sortByColumn(4, Qt::AscendingOrder);
        window.table->setFocus();
        window.table->selectRow(8);
        window.table->scrollToBottom();
        QVERIFY(window.table->verticalScrollBar()->value() > 0);
        const int scrolled = window.table->verticalScrollBar()->value();
        const int visit = window.visitOfRow(8);

        QTest::keyClick(window.table, Qt::Key_Return);
        TForm6 &evaluation = program.window<TForm6>();
        QTRY_VERIFY(evaluation.isActiveWindow());
        SharedState recorded;
        QVERIFY(EvalLaden(window.history().visits[visit].picturePath, recorded));
        QCOMPARE(program.state.RecordDate, recorded.RecordDate);
        QCOMPARE(program.state.RecordTime, recorded.RecordTime);

        QTest::keyClick(&evaluation, Qt::Key_Escape);
        QTRY_VERIFY(window.isActiveWindow());
        QVERIFY(!evaluation.isVisible());
        QVERIFY(!program.main().isEnabled());
        QCOMPARE(window.size(), QSize(700, 480));
        QCOMPARE(window.table->horizontalHeader()->sortIndicatorSection(), 4);
        QCOMPARE(window.table->currentRow(), 8);
        QCOMPARE(window.visitOfRow(8), visit);
        QCOMPARE(window.table->verticalScrollBar()->value(), scrolled);
        QVERIFY(!heart->isVisible());
        QVERIFY(!window.legend->entries()[3]->isChecked());
        QCOMPARE(QApplication::focusWidget(), window.table);
        // Escape there leaves the history for the main window.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(program.main().isEnabled());
    }

    void printsAndExports()
    {
        Program program;
        HistoryWindow &window = program.history;
        QTRY_VERIFY(window.isVisible());
        const QString folder = auraEvalFolder(program.root.path());

        QTest::mouseClick(window.printButton, Qt::LeftButton);
        QCOMPARE(program.dialogs.printedPages.size(), 1);
        const QImage page = program.dialogs.printedPages.first();
        QVERIFY(page.width() > page.height()); // landscape
        QCOMPARE(program.dialogs.offeredPdfs, QStringList{folder + QStringLiteral("/Jürgen Weiß Verlauf.pdf")});

        // The same page into a PDF: text and vectors that pdftotext reads.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("verlauf.pdf"));
        writeHistoryPdf(pdf, window.history());
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Verlauf – Jürgen Weiß")), qPrintable(text));
        const QStringList newest = expectedRow(program.pictures[9]);
        const QStringList oldest = expectedRow(program.pictures[0]);
        QVERIFY(text.contains(QStringLiteral("Zeitraum: %1 bis %2, 10 Besuche").arg(oldest[0], newest[0])));
        QVERIFY(text.contains(QStringLiteral("Gesamt")));
        QVERIFY(text.contains(QStringLiteral("Sahasrara- oder Kronen-Chakra")));
        QVERIFY(text.contains(newest[0]) && text.contains(newest[9]));
        QVERIFY(pdfInfo(pdf).contains(
            QRegularExpression(QStringLiteral("Page size:\\s+84[0-9.]+ x 59[0-9.]+ pts \\(A4\\)"))));

        // "Als CSV speichern …": the table, offered as the person's file.
        const QString csv = dir.filePath(QStringLiteral("tabelle.csv"));
        program.dialogs.fileAnswers.enqueue(csv);
        QTest::mouseClick(window.csvButton, Qt::LeftButton);
        QCOMPARE(program.dialogs.fileDialogInitialPaths.last(), folder + QStringLiteral("/Jürgen Weiß Verlauf.csv"));
        QFile saved(csv);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        QCOMPARE(lines.size(), 12); // BOM and titles, ten visits, the last line's end
        QVERIFY(lines[0].startsWith("\xEF\xBB\xBF"
                                    "Name;Datum;Uhrzeit;Muladhara- oder Wurzel-Chakra;"));
        QCOMPARE(lines[1], (QStringLiteral("Jürgen Weiß;") + newest.join(u';').remove(QStringLiteral(" %"))
                            + QStringLiteral("\r"))
                               .toUtf8());

        // "Als Excel-Tabelle speichern …": the same table as a workbook.
        const QString workbook = dir.filePath(QStringLiteral("tabelle.xlsx"));
        program.dialogs.fileAnswers.enqueue(workbook);
        QTest::mouseClick(window.workbookButton, Qt::LeftButton);
        QCOMPARE(program.dialogs.fileDialogInitialPaths.last(), folder + QStringLiteral("/Jürgen Weiß Verlauf.xlsx"));
        QVERIFY(zipEntries(workbook).contains(QStringLiteral("xl/worksheets/sheet1.xml")));
        QVERIFY(program.dialogs.errors.isEmpty());
    }

    // "Namen berichtigen …": offered the name, cancelled nothing changes;
    // confirmed, every visit carries the new name in its data file and its
    // file names, the window shows her under it, and the protocol says so.
    void correctsTheNameInEveryVisit()
    {
        Program program;
        HistoryWindow &window = program.history;
        QTRY_VERIFY(window.isVisible());
        const QString folder = auraEvalFolder(program.root.path());
        QCOMPARE(window.renameButton->shortcut(), QKeySequence(QStringLiteral("Alt+N")));
        QTest::mouseClick(window.renameButton, Qt::LeftButton);
        QCOMPARE(program.dialogs.textLabels,
                 QStringList{QStringLiteral("Der richtige Name für alle Besuche von „Jürgen Weiß“:|Jürgen Weiß")});
        QVERIFY(QFileInfo::exists(program.pictures[0]));

        program.dialogs.textAnswers.enqueue(QStringLiteral("Jürgen Weiß-Berg"));
        QTest::mouseClick(window.renameButton, Qt::LeftButton);
        QVERIFY2(program.dialogs.errors.isEmpty(), qPrintable(program.dialogs.errors.join('\n')));
        QCOMPARE(window.windowTitle(), QStringLiteral("Verlauf – Jürgen Weiß-Berg"));
        QCOMPARE(window.table->rowCount(), 10);
        for (int visit = 0; visit < 10; ++visit) {
            QVERIFY(!QFileInfo::exists(program.pictures[visit]));
            SharedState loaded;
            QVERIFY(EvalLaden(folder + QStringLiteral("/Jürgen Weiß-Berg%1.bmp").arg(visit), loaded));
            QCOMPARE(loaded.PersonName, toWindows1252(QStringLiteral("Jürgen Weiß-Berg")));
        }
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Jürgen Weiß-Berg200120261100.bmp")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/weissmann.bmp")));
        QCOMPARE(program.dialogs.informations.last(),
                 QStringLiteral("Der Name „Jürgen Weiß“ ist in allen Besuchen zu „Jürgen Weiß-Berg“ berichtigt: "
                                "21 Dateien."));
        const QList<QByteArray> protocol = readTextLines(protocolPath(folder));
        QCOMPARE(protocol.size(), 1);
        QVERIFY2(fromWindows1252(protocol[0])
                     .endsWith(QStringLiteral("Uhr: Name berichtigt: Jürgen Weiß in Jürgen Weiß-Berg, 21 Dateien")),
                 protocol[0].constData());
    }

    // "Alle Daten exportieren …" and "Alle Daten löschen …": every file of
    // the person, her pages and tables in one archive; then everything of
    // hers deleted after a confirmation that counts it, the others' sets
    // left; each recorded in the protocol, the deletion without her name.
    void exportsAndDeletesEverythingOfThePerson()
    {
        Program program;
        HistoryWindow &window = program.history;
        QTRY_VERIFY(window.isVisible());
        const QString folder = auraEvalFolder(program.root.path());
        writeFile(dataSetNoteName(program.pictures[3]), "Notiz zum Besuch");
        QStringList files;
        for (const QString &picture : program.pictures + QStringList{folder + "/Jürgen Weiß200120261100.bmp"})
            files << filesOfDataSet(picture);
        QCOMPARE(files.size(), 22);

        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("daten.zip"));
        program.dialogs.fileAnswers.enqueue(archive);
        QTest::mouseClick(window.exportButton, Qt::LeftButton);
        QVERIFY2(program.dialogs.errors.isEmpty(), qPrintable(program.dialogs.errors.join('\n')));
        QCOMPARE(program.dialogs.fileDialogInitialPaths.last(), folder + QStringLiteral("/Jürgen Weiß Daten.zip"));
        const QMap<QString, QByteArray> entries = zipEntries(archive);
        for (const QString &file : files)
            QVERIFY2(entries.contains(QStringLiteral("Daten/") + QFileInfo(file).fileName()), qPrintable(file));
        // 22 files, 10 pages, the history's page, CSV, workbook, JSON and LIESMICH.txt.
        QCOMPARE(entries.size(), 22 + 10 + 5);
        const QString historyPage = dir.filePath(QStringLiteral("verlauf.pdf"));
        writeFile(historyPage, entries.value(QStringLiteral("Verlauf.pdf")));
        QVERIFY(pdfText(historyPage).contains(QStringLiteral("Verlauf – Jürgen Weiß")));
        QCOMPARE(program.dialogs.informations.last(),
                 QStringLiteral("Alle Daten von „Jürgen Weiß“ stehen in %1: 37 Dateien, jede nach dem Schreiben "
                                "geprüft.")
                     .arg(archive));

        // Asked first, naming her and counting; No leaves everything.
        program.dialogs.questionAnswers.enqueue(false);
        QTest::mouseClick(window.deleteButton, Qt::LeftButton);
        QVERIFY(program.dialogs.informations.last().startsWith(
            QStringLiteral("Sollen alle Daten von „Jürgen Weiß“ endgültig gelöscht werden?\n\n11 Besuche mit "
                           "22 Dateien werden gelöscht, nicht in den Papierkorb verschoben")));
        for (const QString &file : files)
            QVERIFY(QFileInfo::exists(file));

        program.dialogs.questionAnswers.enqueue(true);
        QTest::mouseClick(window.deleteButton, Qt::LeftButton);
        for (const QString &file : files)
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/weissmann.bmp")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/anna.dat")));
        QCOMPARE(program.dialogs.informations.last(),
                 QStringLiteral("Alle Daten von „Jürgen Weiß“ sind gelöscht: 22 Dateien."));
        QTRY_VERIFY(!window.isVisible());

        const QList<QByteArray> protocol = readTextLines(protocolPath(folder));
        QCOMPARE(protocol.size(), 2);
        QVERIFY2(fromWindows1252(protocol[0])
                     .endsWith(QStringLiteral("Uhr: Alle Daten exportiert: Jürgen Weiß, 37 Dateien nach ") + archive),
                 protocol[0].constData());
        QVERIFY(protocol[1].endsWith("Uhr: Alle Daten einer Person gel\xF6scht: 22 Dateien"));
        QVERIFY(!protocol[1].contains("rgen"));
    }

    // A client's name too long for a file name: said before the dialog,
    // which offers the name cut to what the file system holds.
    void nameTooLongForAFileIsSaidFirst()
    {
        Program program;
        QTRY_VERIFY(program.history.isVisible());
        const QString folder = auraEvalFolder(program.root.path());
        const QString longName(300, QChar(0xC4));
        writeDataSet(folder, QStringLiteral("lang.bmp"), toWindows1252(longName), "01.02.2026", "10:00 Uhr");
        program.windows().showClientHistory(folder, longName);
        QTRY_VERIFY(program.history.isActiveWindow());
        QTest::mouseClick(program.history.csvButton, Qt::LeftButton);
        QTest::mouseClick(program.history.printButton, Qt::LeftButton);
        QCOMPARE(program.dialogs.informations, QStringList(2, nameTooLongMessage()));
        const QString csv = QFileInfo(program.dialogs.fileDialogInitialPaths.last()).fileName();
        const QString pdf = QFileInfo(program.dialogs.offeredPdfs.last()).fileName();
        QVERIFY(csv.startsWith(QChar(0xC4)) && csv.endsWith(QStringLiteral(".csv")));
        QVERIFY(pdf.startsWith(QChar(0xC4)) && pdf.endsWith(QStringLiteral(".pdf")));
        QVERIFY(QFile::encodeName(csv).size() <= 255 && QFile::encodeName(pdf).size() <= 255);
    }

    // A long history prints its whole table, on as many pages as it needs,
    // the rows as large on every page (at least 8 pt), newest first.
    void longHistoriesPrintOnAsManyPagesAsTheTableNeeds_data()
    {
        QTest::addColumn<int>("visits");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("letterhead");
        QTest::newRow("one visit") << 1 << 1 << false;
        QTest::newRow("a first page full") << 10 << 1 << false;
        QTest::newRow("one more") << 11 << 2 << false;
        QTest::newRow("sixty") << 60 << 3 << false;
        QTest::newRow("sixty under a letterhead") << 60 << 3 << true;
    }
    void longHistoriesPrintOnAsManyPagesAsTheTableNeeds()
    {
        QFETCH(int, visits);
        QFETCH(int, pages);
        QFETCH(bool, letterhead);
        ClientHistory history;
        history.personName = QStringLiteral("Jürgen Weiß");
        QStringList dates; // newest first
        for (int visit = 0; visit < visits; ++visit) {
            const QDateTime moment(QDate(2026, 1, 1).addDays(3 * (visits - visit)), QTime(10, 0));
            history.visits.append({QStringLiteral("v.bmp"), moment, {0, 1, 2, 3, 4, 5, 6, 7}, 4});
            dates << history.visits.last().date();
        }
        QCOMPARE(historyPageCount(history), pages);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("verlauf.pdf"));
        Letterhead practice;
        if (letterhead)
            practice.practice.name = QStringLiteral("Praxis Beispiel");
        writeHistoryPdf(pdf, history, practice);
        QVERIFY(pdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))));
        static const QRegularExpression date(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4}"));
        QStringList printed;
        for (int page = 1; page <= pages; ++page) {
            const QString text = popplerOutput(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                QString::number(page), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                pdf, QStringLiteral("-")});
            QVERIFY2(!text.contains(QStringLiteral("frühere Besuche")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Gesamt"))); // the header on every page
            QCOMPARE(text.contains(QStringLiteral("Seite %1 von %2").arg(page).arg(pages)), pages > 1);
            // The table's rows follow its header; the period and the chart's axis come before.
            const qsizetype header = text.lastIndexOf(QStringLiteral("Uhrzeit"));
            QVERIFY(header >= 0);
            for (const QRegularExpressionMatch &match : date.globalMatch(text.mid(header)))
                printed << match.captured();
        }
        QCOMPARE(printed, dates);

        // Every date of the table as high as an 8 pt row's text needs.
        const QString boxes = popplerOutput(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression dateBox(
            QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">\\d\\d\\.\\d\\d\\.\\d{4}<"));
        int boxed = 0;
        for (const QRegularExpressionMatch &match : dateBox.globalMatch(boxes)) {
            QVERIFY2(match.captured(2).toDouble() - match.captured(1).toDouble() >= 8.0, qPrintable(match.captured()));
            ++boxed;
        }
        QVERIFY(boxed >= visits);
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
