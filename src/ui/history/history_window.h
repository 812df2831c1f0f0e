#pragma once
// HistoryWindow "Verlauf – NAME": every visit of one person in a folder, as
// a line chart of the seven chakra intensities and the overall intensity
// over the recording dates and as a table, newest first, with the note on
// each visit, which is written there too; a visit opens in the evaluation
// view, the page prints, the table exports as CSV and as an Excel workbook.
// Everything of the person can be exported as one archive or deleted, and
// her name corrected in every visit, each recorded in the protocol. Opened
// from the picker of "1 Datensatz laden"; unlike the other protocol windows
// it can be resized.
#include "data_sets/client_history.h"
#include "framework/dialogs.h"
#include "framework/protocol_window.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace velisto {

class PracticeTab;
class HistoryLegend;
struct Letterhead;

class HistoryWindow : public ProtocolWindow {
    Q_OBJECT
public:
    // From its creation on, the registry's showClientHistory opens it: the
    // data-set picker of "1 Datensatz laden" then offers "Verlauf …".
    HistoryWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);
    ~HistoryWindow() override;

    QLabel *titleLabel;          // name, period and number of visits
    QChartView *chartView;       // the line chart, drawn for its size
    HistoryLegend *legend;       // beside the chart: an entry per line, which hides or shows it
    QLabel *valueLabel;          // under the legend: the value under the mouse
    QLabel *unreadLabel;         // the sets left out, one line each with the reason
    QScrollArea *unreadArea;     // holds unreadLabel: six lines, two in the smallest window
    QTableWidget *table;         // one row per visit, newest first, its note last; a header click sorts
    QPushButton *csvButton;      // "Als CSV speichern …"
    QPushButton *workbookButton; // "Als Excel-Tabelle speichern …"
    QPushButton *printButton;
    QPushButton *exportButton; // "Alle Daten exportieren …"
    QPushButton *deleteButton; // "Alle Daten löschen …"
    QPushButton *renameButton; // "Namen berichtigen …"
    QPushButton *closeButton;  // "Startseite"

    QPlainTextEdit *noteField;   // the note of the visit selected in the table
    QPushButton *noteSaveButton; // "Notiz speichern"
    PracticeTab *practiceTab;    // the print dialog's tab "Praxis"

    // Reads the person's visits from the folder and opens the window on them.
    void showHistory(const QString &folder, const QString &personName);
    const ClientHistory &history() const { return m_history; }

    // Opens the visit of the table's row in the evaluation view, as "1
    // Datensatz laden" does, over this window: closing it comes back here.
    void openVisit(int row);
    // The index in history().visits of the visit the table's row shows
    // (the rows follow the sorted column); -1 for no row.
    int visitOfRow(int row) const;
    // The value of the nearest visit to the chart point on the series.
    void showValueAt(int series, const QPointF &point);
    // Back to the hint: the mouse has left the line.
    void clearValue();
    void saveCsvClick();
    void saveWorkbookClick();
    void printClick();
    // Saves the note field as the selected visit's note (BASE.txt).
    void saveNoteClick();
    // Every file of the person, her pages and her table in one ZIP archive.
    void exportClick();
    // Every file of the person deleted, after a confirmation.
    void deleteClick();
    // A corrected name written into every visit of the person.
    void correctNameClick();

protected:
    void PrepareFreshOpening() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void showChart();
    void fillTable();
    // The widest cell of each column, measured once per history.
    void measureCells();
    void fitColumns();
    void openCurrentVisit();
    void showCurrentNote();
    // Reads the person's visits afresh and shows them.
    void readAndShow(const QString &personName);
    // The history's page or pages, as printed under the letterhead (none:
    // numbered by the table itself).
    QList<PagePainter> historyPages(const Letterhead &letterhead) const;
    // The history's page or pages, as printed without a letterhead.
    PrintDocument historyDocument() const;
    // AuraEval/fileName, as the save dialogs offer it.
    QString offeredPath(const QString &fileName);

    QString m_folder;
    ClientHistory m_history;
    QList<int> m_cellWidths; // by column
};

} // namespace velisto
