/*
 * Shows one person's visits as a chart and a sortable table, and runs the commands on them: notes,
 * printing, saved files, deletion, a corrected name. showHistory sets m_folder and calls
 * readAndShow, which replaces m_history; the chart, the table, the printed pages and the saved
 * files draw on that one copy. Export, deletion and name correction read the folder again before
 * they act. Rows move when the table is sorted, so a row leads to its visit only through
 * visitOfRow. The registry's showClientHistory leads in here for as long as the window exists.
 */
#include "history/history_window.h"

#include "base/data_root.h"
#include "base/shared_state.h"
#include "data_sets/client_deletion.h"
#include "data_sets/client_export.h"
#include "data_sets/client_history_csv.h"
#include "data_sets/client_history_workbook.h"
#include "data_sets/client_name_correction.h"
#include "data_sets/data_protocol.h"
#include "data_sets/visit_note.h"
#include "files/file_errors.h"
#include "framework/document_pdf.h"
#include "framework/program_font.h"
#include "framework/window_opening.h"
#include "framework/window_registry.h"
#include "handout/practice_tab.h"
#include "handout/visit_pages.h"
#include "history/history_chart.h"
#include "history/history_legend.h"
#include "history/history_page.h"
#include "picker/data_set_commands.h"
#include "pictures/thumbnail_cache.h"
#include "windows/evaluation_window.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velisto {
namespace {

constexpr QSize kStartSize(1000, 700);
constexpr QSize kSmallestSize(700, 480);
// The legend's column beside the chart: as wide as its longest entry.
constexpr int kSideWidth = 250;
const QString kValueHint = QStringLiteral(
    "Zeigen Sie auf eine Linie für ihren Wert; ein Klick in der Legende blendet sie aus oder ein.");

QString percent(int value) { return QString::number(value) + QStringLiteral(" %"); }

// The note's column after the date, the time and the eight values.
constexpr int kNoteColumn = 3 + kChakraCount;

// A note in the table: its lines on one line.
QString noteCellText(const QString &note) { return note.simplified(); }

// The visit a row shows, kept in its first cell: the rows move when sorted.
constexpr int kVisitRole = Qt::UserRole;
// What a cell sorts by: the moment, the time of day or the value, not its text.
constexpr int kSortRole = Qt::UserRole + 1;

// Used for the date, the time and the values, where text order would be wrong: as text "10 %"
// comes before "9 %", while their sort values 10 and 9 compare as numbers. Sorting compares cells
// of one column only, so the different units of the columns never meet.
class SortedCell : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override
    {
        return data(kSortRole).toLongLong() < other.data(kSortRole).toLongLong();
    }
};

// The sort value is 64 bits wide because the date column passes milliseconds since 1970, which do
// not fit into 32. The caller owns the new item until setItem hands it to the table.
QTableWidgetItem *cell(const QString &text, qint64 sortValue, Qt::Alignment alignment)
{
    auto *item = new SortedCell(text);
    item->setData(kSortRole, sortValue);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// A cell that sorts by its text (the note).
QTableWidgetItem *textCell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

} // namespace

HistoryWindow::HistoryWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("FormVerlauf"), QStringLiteral("Verlauf"), kStartSize)
{
    // Resizable, unlike the other protocol windows: the chart is drawn for any size.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(kSmallestSize);
    // Lifts the upper limit on the size; without this the maximise button and the window's edges
    // could not take it past a maximum set before.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setBackgroundColour(Qt::black);
    createControls();
    closeOnEscape();
    practiceTab = new PracticeTab(m_state.AppDir, dialogs, PracticeTab::VisitChoices::Left, this);
    // The callback captures this window, so it may not outlive it: the destructor takes it out of
    // the registry again.
    windows.showClientHistory = [this](const QString &folder, const QString &personName) {
        showHistory(folder, personName);
    };
}

HistoryWindow::~HistoryWindow() { m_windows.showClientHistory = nullptr; }

// Builds the controls once, without any data; readAndShow fills them for each history. The order
// matters in places: the table exists before its event filters are installed, and all the controls
// of the tab chain before the chain is set.
void HistoryWindow::createControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4); // every line counts in the smallest window
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    QFont titleFont = programFont();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    titleLabel->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(titleLabel);

    // The chart, and beside it the legend with the value under the mouse.
    auto *chartRow = new QHBoxLayout;
    chartView = new QChartView(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setFocusPolicy(Qt::NoFocus);
    chartView->setMinimumHeight(150);
    chartRow->addWidget(chartView, 1);
    auto *side = new QVBoxLayout;
    legend = new HistoryLegend(this);
    legend->setObjectName(QStringLiteral("legend"));
    side->addWidget(legend);
    valueLabel = new QLabel(this);
    valueLabel->setObjectName(QStringLiteral("valueLabel"));
    valueLabel->setStyleSheet(QStringLiteral("color: #d0d0d0;"));
    valueLabel->setWordWrap(true);
    // A fixed width with word wrap: a longer value text grows downwards and leaves the width of
    // the chart beside it alone.
    valueLabel->setFixedWidth(kSideWidth);
    valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    side->addWidget(valueLabel, 1);
    chartRow->addLayout(side);
    // The chart row has stretch 3 and the table 2, so they share the height about three to two, as
    // far as their minimum heights allow. The rows without a stretch factor between and below them
    // keep to their own needs.
    layout->addLayout(chartRow, 3);

    // The sets left out, scrolled where there are many.
    unreadLabel = new QLabel(this);
    unreadLabel->setObjectName(QStringLiteral("unreadLabel"));
    unreadLabel->setStyleSheet(QStringLiteral("color: #ff8080; background: black;"));
    unreadLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    unreadLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    unreadArea = new QScrollArea(this);
    unreadArea->setObjectName(QStringLiteral("unreadArea"));
    unreadArea->setWidget(unreadLabel);
    unreadArea->setWidgetResizable(true);
    unreadArea->setFrameShape(QFrame::NoFrame);
    unreadArea->setFocusPolicy(Qt::NoFocus);
    unreadArea->setStyleSheet(QStringLiteral("QScrollArea { background: black; }"));
    layout->addWidget(unreadArea);

    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("table"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(22);
    table->setStyleSheet(QStringLiteral(
        "QTableWidget { background: #101010; color: white; gridline-color: #404040; "
        "selection-background-color: #305080; }"
        "QHeaderView::section { background: #202020; color: white; padding: 3px; border: 1px solid #404040; }"));
    // Both filters lead to eventFilter: the one on the table catches the Return key, the one on
    // its viewport the resizing. A resize can come before any history is shown; the table then has
    // no columns and fitColumns has nothing to do.
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this); // its width shares the room among the columns
    QFont headerFont = programFont();
    headerFont.setPixelSize(10); // eleven columns in the smallest window
    headerFont.setBold(true);
    table->horizontalHeader()->setFont(headerFont);
    // Titles on the left: the sort mark on the right has its own room.
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The sorted column needs extra room for its mark, so the widths are worked out anew whenever
    // the mark moves to another column.
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &HistoryWindow::fitColumns);
    table->setMinimumHeight(84); // the titles and a row
    layout->addWidget(table, 2);

    auto *noteRow = new QHBoxLayout;
    auto *noteLabel = new QLabel(QStringLiteral("N&otiz zu diesem Besuch:"), this);
    noteLabel->setStyleSheet(QStringLiteral("color: white;"));
    noteField = new QPlainTextEdit(this);
    noteField->setObjectName(QStringLiteral("noteField"));
    // Tab moves on to the save button instead of being typed into the note.
    noteField->setTabChangesFocus(true);
    noteField->setFixedHeight(44); // two lines; more scroll
    noteLabel->setBuddy(noteField);
    noteSaveButton = new QPushButton(QStringLiteral("Notiz &speichern"), this);
    noteSaveButton->setObjectName(QStringLiteral("noteSaveButton"));
    noteSaveButton->setFont(programFont(12, true));
    noteSaveButton->setMinimumHeight(30);
    noteRow->addWidget(noteLabel);
    noteRow->addWidget(noteField, 1);
    noteRow->addWidget(noteSaveButton);
    layout->addLayout(noteRow);

    auto *buttons = new QHBoxLayout;
    auto *dataButtons = new QHBoxLayout;
    auto addButton = [this](QHBoxLayout *row, const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        // Font and caption are set before the minimum width is taken, since sizeHint depends on
        // both. A hint of 140 pixels gives a minimum of 156.
        QFont font = programFont();
        font.setPixelSize(12);
        font.setBold(true);
        button->setFont(font);
        button->setMinimumHeight(30);
        // Room around the caption: the bold text fills the style's own hint.
        button->setMinimumWidth(button->sizeHint().width() + 16);
        row->addWidget(button);
        return button;
    };
    csvButton = addButton(buttons, "csvButton", QStringLiteral("Als &CSV speichern …"));
    workbookButton = addButton(buttons, "workbookButton", QStringLiteral("Als &Excel-Tabelle speichern …"));
    printButton = addButton(buttons, "printButton", QStringLiteral("&Drucken …"));
    buttons->addStretch();
    closeButton = addButton(buttons, "closeButton", QStringLiteral("Startseite"));
    // What data-protection law lets a client ask for, apart from the table.
    exportButton = addButton(dataButtons, "exportButton", QStringLiteral("Alle Daten e&xportieren …"));
    deleteButton = addButton(dataButtons, "deleteButton", QStringLiteral("Alle Daten &löschen …"));
    renameButton = addButton(dataButtons, "renameButton", QStringLiteral("&Namen berichtigen …"));
    dataButtons->addStretch();
    layout->addLayout(buttons);
    layout->addLayout(dataButtons);

    connect(csvButton, &QPushButton::clicked, this, command(&HistoryWindow::saveCsvClick));
    connect(workbookButton, &QPushButton::clicked, this, command(&HistoryWindow::saveWorkbookClick));
    connect(printButton, &QPushButton::clicked, this, command(&HistoryWindow::printClick));
    connect(exportButton, &QPushButton::clicked, this, command(&HistoryWindow::exportClick));
    connect(deleteButton, &QPushButton::clicked, this, command(&HistoryWindow::deleteClick));
    connect(renameButton, &QPushButton::clicked, this, command(&HistoryWindow::correctNameClick));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(table, &QTableWidget::cellDoubleClicked, this, command(&HistoryWindow::openCurrentVisit));
    connect(table, &QTableWidget::currentCellChanged, this, command(&HistoryWindow::showCurrentNote));
    connect(noteSaveButton, &QPushButton::clicked, this, command(&HistoryWindow::saveNoteClick));
    // Follows the two button rows: the upper one up to "Startseite", then the lower one. The
    // legend's entries are not in this chain; showChart puts them between the table and the note
    // field for each new chart.
    setTabOrderChain({table, noteField, noteSaveButton, csvButton, workbookButton, printButton, closeButton,
                      exportButton, deleteButton, renameButton});
    // The value on display may belong to the line just hidden, so hiding any line brings back the
    // hint. Showing a line again leaves the label as it is.
    connect(legend, &HistoryLegend::lineToggled, this, [this](int, bool shown) {
        if (!shown)
            clearValue();
    });
}

void HistoryWindow::showHistory(const QString &folder, const QString &personName)
{
    // Set before the visits are read: readAndShow takes the folder from here, and so do the later
    // re-readings and the protocol entries.
    m_folder = folder;
    readAndShow(personName);
    resize(kStartSize);
    openWindow(m_state, m_windows, *this, 6, QStringLiteral("Hilfe zu Velisto-Foto und Auswertung"));
}

// The one place where m_history is replaced, and with it everything shown. The argument may be
// m_history.personName itself, as exportClick and deleteClick pass it; it is used only in the
// reading call, which ends before the assignment overwrites the member. Below that line take the
// name from m_history.
void HistoryWindow::readAndShow(const QString &personName)
{
    m_history = readClientHistory(m_folder, personName);
    setWindowTitle(QStringLiteral("Verlauf – ") + m_history.personName);
    QString title = QStringLiteral("Verlauf – ") + m_history.personName;
    // Without a readable visit there is no period to name, so the title stays at the person's
    // name.
    if (!m_history.visits.isEmpty())
        title += QStringLiteral("   %1, %2").arg(historyPeriod(m_history), visitCount(m_history));
    titleLabel->setText(title);
    QStringList unread;
    for (const UnreadVisit &set : m_history.unread)
        unread << set.fileName + QStringLiteral(": ") + set.reason;
    unreadLabel->setText(unread.isEmpty() ? QString()
                                          : QStringLiteral("Nicht im Diagramm:\n") + unread.join(QLatin1Char('\n')));
    unreadLabel->setVisible(!unread.isEmpty());
    unreadArea->setVisible(!unread.isEmpty());
    // Up to six lines where there is room, two in the smallest window; more scroll.
    const int lineHeight = unreadLabel->fontMetrics().lineSpacing();
    // One more than the sets left out, for the heading line. Three sets make 4 lines: at least 2
    // and at most 4 are visible. Nine sets make 10: at least 2, at most 6, and the rest scrolls.
    // With none the area is hidden, whatever its height.
    const int lines = int(unread.size()) + 1;
    unreadArea->setMinimumHeight(std::min(lines, 2) * lineHeight + 4);
    unreadArea->setMaximumHeight(std::min(lines, 6) * lineHeight + 4);
    // A value from the chart before would no longer belong to the lines now drawn.
    valueLabel->setText(kValueHint);
    showChart();
    fillTable();
    // These three commands work on the person's files, so they are offered only while there is a
    // picture of hers. The list is taken anew at each reading, which also covers files that have
    // gone since.
    const bool anyFile = !picturesOf(m_history).isEmpty();
    exportButton->setEnabled(anyFile);
    deleteButton->setEnabled(anyFile);
    renameButton->setEnabled(anyFile);
}

// The focus goes to the table so that Return opens a visit at once. After fillTable the first row
// is the newest visit; selecting it makes it the current row, which runs showCurrentNote and so
// fills the note field.
void HistoryWindow::PrepareFreshOpening()
{
    table->setFocus();
    if (table->rowCount() > 0)
        table->selectRow(0);
}

// Builds a new chart for m_history and puts it in the place of the old one, with its signals,
// legend entries and tab order. Lines hidden in the old chart are not carried over here.
void HistoryWindow::showChart()
{
    QChart *chart = historyChart(m_history, m_state.ChakraColor, ChartLook::Screen);
    const QList<QAbstractSeries *> series = chart->series();
    // The position in the chart's list becomes the series number of showValueAt, so historyChart
    // must add the chakras in order and the overall line after them. Each series must also be a
    // QLineSeries, since the cast does not check it.
    for (int s = 0; s < series.size(); ++s) {
        connect(static_cast<QLineSeries *>(series[s]), &QLineSeries::hovered, this,
                [this, s](const QPointF &point, bool entered) {
                    if (entered)
                        showValueAt(s, point);
                    else
                        clearValue();
                });
    }
    // The window's own legend beside the chart, whose entries stay whole at any size.
    chart->legend()->hide();
    legend->showLinesOf(chart);
    // Each entry is put directly after the one before, starting at the table. With entries A and B
    // the chain runs table, A, B and then on to the note field.
    QWidget *previous = table;
    for (QCheckBox *entry : legend->entries()) {
        setTabOrder(previous, entry);
        previous = entry;
    }
    // Connected before the view takes the chart, so that a plot area laid out at that moment is
    // fitted too. The chart is the sender, so the connection ends with it and the captured pointer
    // is not used after its deletion.
    connect(chart, &QChart::plotAreaChanged, this,
            [this, chart](const QRectF &plotArea) { fitHistoryChart(*chart, m_history, plotArea); });
    // setChart hands the previous chart back to the caller, which must delete it. That comes last,
    // when the legend and the view already have the new one. At the first call it is the empty
    // chart the view was created with.
    QChart *before = chartView->chart();
    chartView->setChart(chart);
    delete before;
}

// Turns a point on a line into the visit nearest in time, since the mouse is mostly between two
// recordings. The point's x is in milliseconds since 1970, like the moments of the visits; its y
// is not used, as the value comes from the visit itself.
void HistoryWindow::showValueAt(int series, const QPointF &point)
{
    if (m_history.visits.isEmpty() || series < 0 || series > kChakraCount)
        return;
    const ClientVisit *nearest = &m_history.visits.first();
    // With visits at 100 and 200, a point at 140 is 40 and 60 away and gives the first. At 150
    // both are 50 away; the comparison is strict, so the one that comes earlier in the list stays.
    for (const ClientVisit &visit : m_history.visits) {
        if (std::abs(visit.moment.toMSecsSinceEpoch() - point.x())
            < std::abs(nearest->moment.toMSecsSinceEpoch() - point.x()))
            nearest = &visit;
    }
    // The titles begin with date and time and the intensities count from 1, hence the two offsets:
    // series 0 has title 2 and intensity 1, series 6 has title 8 and intensity 7. Series 7 is the
    // overall value.
    const QString name = series < kChakraCount ? historyColumnTitles()[2 + series] : QStringLiteral("Gesamt");
    const int value = series < kChakraCount ? nearest->intensities[series + 1] : nearest->overall;
    const QString text =
        QStringLiteral("%1: %2 am %3, %4 Uhr").arg(name, percent(value), nearest->date(), nearest->time());
    // Beside the chart, not in a tip over the lines.
    valueLabel->setText(text);
}

void HistoryWindow::clearValue() { valueLabel->setText(kValueHint); }

// Rebuilds the table from m_history in a fixed order: sorting off, cells in, sorting on, widths
// measured, columns fitted. The notes are not part of what is taken from m_history; they are read
// here, one per visit.
void HistoryWindow::fillTable()
{
    QStringList titles = historyColumnTitles();
    // A word a line keeps the columns narrow enough for the smallest window.
    for (QString &title : titles) {
        // A title such as "A- oder B-Chakra" becomes the four lines "A-", "oder", "B-" and
        // "Chakra". fitColumns splits at the same line breaks and counts only the longest line.
        title.replace(QStringLiteral("- oder "), QStringLiteral("-\noder\n"));
        title.replace(QStringLiteral("-Chakra"), QStringLiteral("-\nChakra"));
    }
    titles << QStringLiteral("Notiz");
    table->setSortingEnabled(false); // rows stay where they are put while filling
    // Clearing also drops the current cell, so showCurrentNote empties and disables the note field
    // until a row is chosen again.
    table->clear();
    table->setColumnCount(int(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    table->setRowCount(int(m_history.visits.size()));
    for (int row = 0; row < m_history.visits.size(); ++row) {
        const ClientVisit &visit = m_history.visits[row];
        QTableWidgetItem *date = cell(visit.date(), visit.moment.toMSecsSinceEpoch(), Qt::AlignLeft);
        // While filling, the row number is still the visit's index in m_history.visits. Kept in
        // the cell, it stays right when sorting moves the row.
        date->setData(kVisitRole, row);
        table->setItem(row, 0, date);
        table->setItem(row, 1, cell(visit.time(), visit.moment.time().msecsSinceStartOfDay(), Qt::AlignLeft));
        // Chakra 1 goes to column 2 and chakra 7 to column 8; the overall value follows in column
        // 9 and the note in column 10.
        for (int k = 1; k <= kChakraCount; ++k)
            table->setItem(row, 1 + k, cell(percent(visit.intensities[k]), visit.intensities[k], Qt::AlignRight));
        table->setItem(row, 2 + kChakraCount, cell(percent(visit.overall), visit.overall, Qt::AlignRight));
        table->setItem(row, kNoteColumn, textCell(noteCellText(readVisitNote(visit.picturePath))));
    }
    // A click on a header sorts by that column, again the other way; newest
    // first to begin with, as the rows are filled (sorted once, not twice).
    table->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    table->setSortingEnabled(true);
    // Measuring needs every cell in place. Moving the sort mark above may already have run
    // fitColumns with the widths of the history before, so it runs once more with the new ones.
    measureCells();
    fitColumns();
}

void HistoryWindow::measureCells()
{
    // Once per history, not on every resize: a long one has many rows.
    const QFontMetrics cells(table->font());
    // Starts again from 0, so that a wide cell of the last history does not keep its column wide.
    m_cellWidths.fill(0, table->columnCount());
    for (int c = 0; c < table->columnCount(); ++c) {
        // Percentages and dates recur in many rows; a set leaves each text to be measured once per
        // column.
        QSet<QString> texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts.insert(table->item(row, c)->text());
        for (const QString &text : std::as_const(texts))
            m_cellWidths[c] = std::max(m_cellWidths[c], cells.horizontalAdvance(text));
    }
}

void HistoryWindow::fitColumns()
{
    // Every column as wide as its title's longest line and its cells need
    // (the note only its title: a note may be long), the sorted one with
    // room for the sort mark; what is left goes to the note. Where there is
    // no room left, the table scrolls.
    QHeaderView *header = table->horizontalHeader();
    // Fixed sections cannot be dragged, so the widths set below stay until the next call here.
    header->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics titles(header->font());
    constexpr int kRoom = 9;          // padding and frame
    constexpr int kSortMarkRoom = 12; // the sort mark beside the title
    QList<int> widths;
    int needed = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
        int title = 0;
        for (const QString &line : table->horizontalHeaderItem(c)->text().split(QLatin1Char('\n')))
            title = std::max(title, titles.horizontalAdvance(line));
        if (c == header->sortIndicatorSection())
            title += kSortMarkRoom;
        // A title line of 48 pixels over cells of 52 gives 52 + 9 = 61, and 48 + 12 + 9 = 69 when
        // the column is sorted. value() yields 0 where nothing has been measured yet, as on a call
        // before the first measureCells.
        widths << std::max(title, c == kNoteColumn ? 0 : m_cellWidths.value(c)) + kRoom;
        needed += widths.last();
    }
    // With 976 pixels of viewport and 800 needed, the note column gets 176 more. With 1000 needed
    // the result is negative and nothing is added or taken away.
    const int room = table->viewport()->width() - needed;
    for (int c = 0; c < table->columnCount(); ++c)
        header->resizeSection(c, widths[c] + (c == kNoteColumn && room > 0 ? room : 0));
}

// The resize is only watched and goes on to the table. Return and the keypad's Enter are used up
// here, so the table does not handle them as well; they take the same way through command as a
// double click.
bool HistoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    if (watched == table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            command (&HistoryWindow::openCurrentVisit)();
            return true;
        }
    }
    return ProtocolWindow::eventFilter(watched, event);
}

void HistoryWindow::openCurrentVisit() { openVisit(table->currentRow()); }

// Runs at each change of the current cell and loads the note from its file, so text typed for
// another visit and not saved is replaced. Without a current row the field is empty and locked.
void HistoryWindow::showCurrentNote()
{
    const int visit = visitOfRow(table->currentRow());
    // Checked against the present m_history, because readAndShow replaces it before the table is
    // filled again; until then the rows carry indices of the old list.
    const bool shown = visit >= 0 && visit < m_history.visits.size();
    noteField->setPlainText(shown ? readVisitNote(m_history.visits[visit].picturePath) : QString());
    noteField->setEnabled(shown);
    noteSaveButton->setEnabled(shown);
}

void HistoryWindow::saveNoteClick()
{
    const int row = table->currentRow();
    const int visit = visitOfRow(row);
    if (visit < 0 || visit >= m_history.visits.size())
        return;
    // The file gets the text with its line breaks, the cell only the one-line form. The cell is
    // changed last: when the table is sorted by note, the new text can move the row, and its
    // number would then mean another visit.
    const QString note = noteField->toPlainText();
    saveVisitNote(m_history.visits[visit].picturePath, note);
    table->item(row, kNoteColumn)->setText(noteCellText(note));
}

// Works for any row number: outside the table there is no item, which gives -1. The callers check
// that before they index the visits.
int HistoryWindow::visitOfRow(int row) const
{
    const QTableWidgetItem *date = table->item(row, 0);
    return date ? date->data(kVisitRole).toInt() : -1;
}

void HistoryWindow::openVisit(int row)
{
    const int visit = visitOfRow(row);
    if (visit < 0 || visit >= m_history.visits.size())
        return;
    // A set that cannot be loaded leaves the user here, with the notice.
    DataSetCommands commands(*this, m_state, m_dialogs, m_windows);
    const QImage picture = commands.loadDataSet(m_history.visits[visit].picturePath);
    if (picture.isNull())
        return;
    // Opened over this window, which stays as it is (its order, row, scroll
    // position and hidden lines): closing the evaluation view comes back here.
    m_windows.window<TForm6>().showSavedDataSet(picture);
}

// More than a lookup: it may show a notice and wait for it, so call it only when a dialog is about
// to follow.
QString HistoryWindow::offeredPath(const QString &fileName)
{
    // Cut to a name the file system holds; a cut is said before the dialog,
    // which could not save under the whole name.
    const QString whole = QDir(auraEvalFolder(m_state.AppDir)).filePath(fileName);
    const QString offered = fittingFileName(whole);
    if (offered != whole)
        m_dialogs.information(this, nameTooLongMessage());
    return offered;
}

// An empty path means the dialog was cancelled. What is written is m_history as last read; the
// order chosen in the table has no influence on it.
void HistoryWindow::saveCsvClick()
{
    const QString path = m_dialogs.saveFileName(this, QStringLiteral("Als CSV speichern"),
                                                offeredPath(historyFileBaseName(m_history.personName) + ".csv"),
                                                QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv"));
    if (!path.isEmpty())
        saveHistoryCsv(path, m_history);
}

void HistoryWindow::saveWorkbookClick()
{
    const QString path = m_dialogs.saveFileName(this, QStringLiteral("Als Excel-Tabelle speichern"),
                                                offeredPath(historyFileBaseName(m_history.personName) + ".xlsx"),
                                                QStringLiteral("Excel-Tabellen (*.xlsx)"), QStringLiteral("xlsx"));
    if (!path.isEmpty())
        saveHistoryWorkbook(path, m_history);
}

// The painters keep a pointer to this window and read m_history and the colours only when they
// draw. They must therefore not be used after the window is gone, and a new reading in between
// changes what they draw.
QList<PagePainter> HistoryWindow::historyPages(const Letterhead &letterhead) const
{
    // Every page of the table, each between the letterhead's rules where
    // there is one; the letterhead then numbers the pages.
    QList<PagePainter> table;
    for (int page = 0; page < historyPageCount(m_history); ++page) {
        // The page number and the numbering choice are copied into the painter, since the loop
        // variable and the letterhead reference may be gone when it runs. With an empty letterhead
        // the table numbers its own pages.
        const PagePainter paint = [this, page, numbered = letterhead.isEmpty()](QPainter &painter, int pageWidth,
                                                                                int pageHeight) {
            paintHistoryPage(painter, pageWidth, pageHeight, m_history, m_state.ChakraColor, page, numbered);
        };
        table << belowLetterhead(paint, letterhead);
    }
    return withLetterhead(table, letterhead);
}

PrintDocument HistoryWindow::historyDocument() const
{
    return {.name = historyFileBaseName(m_history.personName),
            .orientation = QPageLayout::Landscape,
            .pages = historyPages(Letterhead())};
}

void HistoryWindow::printClick()
{
    PrintDocument document = historyDocument();
    document.offeredPdf = offeredPath(historyFileBaseName(m_history.personName) + ".pdf");
    // The tab is prepared before the dialog takes it in, and its details are kept after the dialog
    // has closed.
    practiceTab->prepare(QString());
    document.optionsTab = practiceTab;
    // Called when the pages are wanted, so it uses the letterhead as the tab has it at that
    // moment; document.pages holds the version without one.
    document.chosenPages = [this] { return historyPages(practiceTab->letterhead()); };
    m_dialogs.print(this, document);
    practiceTab->keepDetails();
}

void HistoryWindow::exportClick()
{
    const QString path = m_dialogs.saveFileName(this, QStringLiteral("Alle Daten exportieren"),
                                                offeredPath(clientArchiveBaseName(m_history.personName) + ".zip"),
                                                QStringLiteral("ZIP-Archive (*.zip)"), QStringLiteral("zip"));
    if (path.isEmpty())
        return;
    // Read again after the path is chosen, so that the archive holds what the folder has now. The
    // PDF is made from m_history too and must therefore come after this line.
    readAndShow(m_history.personName);
    const ClientExportCount count = exportClientData(path, m_history, m_state.ChakraColor,
                                                     {{QString::fromLatin1(kHistoryPageEntry),
                                                       documentPdf(historyDocument())}});
    appendToProtocol(m_folder, QStringLiteral("Alle Daten exportiert: %1, %2 nach %3")
                                   .arg(m_history.personName, fileCount(count.files), QDir::toNativeSeparators(path)));
    m_dialogs.information(this, QStringLiteral("Alle Daten von „%1“ stehen in %2: %3, jede nach dem Schreiben "
                                               "geprüft.")
                                    .arg(m_history.personName, QDir::toNativeSeparators(path), fileCount(count.files)));
}

void HistoryWindow::deleteClick()
{
    // Every file of hers as the folder holds it now, not as it did at opening.
    readAndShow(m_history.personName);
    // Counted from the fresh reading, so the question names the numbers that deleteClientData then
    // works on. If the files have gone in the meantime there is nothing to ask; the reading has
    // already disabled the button.
    const int sets = int(picturesOf(m_history).size());
    const int files = int(filesOfClient(m_history).size());
    if (sets == 0)
        return;
    // A copy, because the name is needed after m_history has been replaced by the reading further
    // down.
    const QString person = m_history.personName;
    if (!m_dialogs.question(
            this, QStringLiteral("Sollen alle Daten von „%1“ endgültig gelöscht werden?\n\n"
                                 "%2 mit %3 werden gelöscht, nicht in den Papierkorb verschoben; "
                                 "das lässt sich nicht rückgängig machen.")
                      .arg(person, sets == 1 ? QStringLiteral("1 Besuch") : QStringLiteral("%1 Besuche").arg(sets),
                           fileCount(files))))
        return;
    const ClientDeletion deletion = deleteClientData(m_history, desktopThumbnailFolder());
    // The record gives only the number of files, not the person's name, unlike the records of the
    // export and the name correction. With 12 files deleted and 2 left, both numbers are in it.
    QString record = QStringLiteral("Alle Daten einer Person gelöscht: ") + fileCount(deletion.deleted);
    if (!deletion.left.isEmpty())
        record += QStringLiteral(", %1 nicht").arg(fileCount(int(deletion.left.size())));
    appendToProtocol(m_folder, record);
    // With nothing left there is no history to show, so the window closes. Otherwise it stays and
    // is read again, to show what remains along with the reason for each file.
    if (deletion.left.isEmpty()) {
        m_dialogs.information(
            this, QStringLiteral("Alle Daten von „%1“ sind gelöscht: %2.").arg(person, fileCount(deletion.deleted)));
        close();
        return;
    }
    QStringList left;
    for (const FileLeft &file : deletion.left)
        left << file.reason;
    readAndShow(person);
    m_dialogs.information(this, QStringLiteral("Von „%1“ sind %2 gelöscht; diese blieben:\n\n%3")
                                    .arg(person, fileCount(deletion.deleted), left.join(QLatin1Char('\n'))));
}

void HistoryWindow::correctNameClick()
{
    // Kept as a copy, since the old name is still needed for the protocol and the message after
    // m_history has taken the new one.
    const QString before = m_history.personName;
    const std::optional<QString> typed = m_dialogs.text(
        this, QStringLiteral("Namen berichtigen"),
        QStringLiteral("Der richtige Name für alle Besuche von „%1“:").arg(before), before);
    if (!typed)
        return;
    // The first reading, under the old name, finds every visit the folder holds now, so that a set
    // added since the opening is corrected too. The second, under the new name, is needed because
    // m_history still describes the files before the change.
    readAndShow(before);
    const QString name = typed->trimmed();
    const int files = correctClientName(m_history, name);
    appendToProtocol(m_folder, QStringLiteral("Name berichtigt: %1 in %2, %3").arg(before, name, fileCount(files)));
    readAndShow(name);
    m_dialogs.information(this, QStringLiteral("Der Name „%1“ ist in allen Besuchen zu „%2“ berichtigt: %3.")
                                    .arg(before, name, fileCount(files)));
}

} // namespace velisto
