/*
 * Runs a modal dialog in which a search field narrows a list of tiles and the buttons act on the
 * current tile. Commands go through run(), change the model or the result members, and end the
 * dialog with accept or reject; choose() then hands the result back. Each model reset leads
 * through keepASelection to selectionChanged, which sets the buttons and the status line from the
 * current row. Changes in the watched folder reach the model by the same way, over a short delay
 * and rescanFolder.
 */
#include "picker/data_set_picker.h"

#include "data_sets/client_history.h"
#include "data_sets/data_set_trash.h"
#include "framework/command_guard.h"
#include "framework/control_colours.h"
#include "framework/dialogs.h"
#include "framework/program_font.h"
#include "picker/data_root_backup_commands.h"
#include "picker/data_set_tile_delegate.h"
#include "picker/data_set_tile_model.h"
#include "pictures/thumbnail_loader.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace velisto {
namespace {

// The rectangles in createControls are measured in this client size. The tiles, for example, start
// at 12 and are 796 wide, which leaves the same margin of 12 at the right of 820.
constexpr QSize kDesignClient(820, 560);
constexpr int kRescanDelayMs = 250;
// The silver grey of the evaluation view and the help window: the problem
// colour of the status line still reads on it.
const QColor kWindowGrey(192, 192, 192);

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// Keys that move the selection among the tiles while the search field has the focus.
bool movesSelection(const QKeyEvent *key)
{
    // Arrows on the number pad carry the keypad flag and count as plain ones. With Shift or Ctrl
    // an arrow stays in the search field, so text can still be marked there.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: return true;
    default: return false;
    }
}

// Keys that type into the search field.
bool typesText(const QKeyEvent *key)
{
    // Shift is let through, because capitals need it; shortcuts with the other modifiers stay with
    // the widget that has the focus.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // The text of Backspace is a control character and not printable, so the key has to be named.
    return key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text().at(0).isPrint());
}

// The status line of the persons' view.
QString personsStatus(int matching, int total, const QString &typed, const QString &folder)
{
    // showStatus has dealt with an empty folder before, so no match here means that the search
    // hides every person.
    if (matching == 0)
        return QStringLiteral("Keine Person passt zu „%1“.").arg(typed);
    if (matching < total)
        return QStringLiteral("%1 von %2 Personen passen zu „%3“.").arg(matching).arg(total).arg(typed);
    return total == 1 ? QStringLiteral("1 Person in %1").arg(folder)
                      : QStringLiteral("%1 Personen in %2").arg(total).arg(folder);
}

} // namespace

DataSetPicker::DataSetPicker(QWidget *parent, Dialogs &dialogs, ThumbnailLoader &thumbnails,
                             const DataSetChoice &choice)
    : QDialog(parent), m_dialogs(dialogs), m_thumbnails(thumbnails), m_choice(choice),
      m_model(new DataSetTileModel(thumbnails, choice, this)), m_anchors(kDesignClient)
{
    setObjectName(QStringLiteral("DataSetPicker"));
    setWindowTitle(choice.title);
    setFont(programFont());
    resize(kDesignClient);
    setMinimumSize(480, 360);
    // The controls come first: the colours, the connections and the first selection all use the
    // widgets made here.
    createControls();
    showInTheProgramsLook();
    connectCommands();
    m_rescanDelay.setSingleShot(true);
    m_rescanDelay.setInterval(kRescanDelayMs);
    watchFolder();
    // The model has read the folder in its own constructor, before its reset was connected to
    // keepASelection, so the first selection is made by hand.
    keepASelection();
    searchField->setFocus();
}

// The loader is only borrowed and goes on after the dialog, so requests still waiting for these
// tiles are dropped.
DataSetPicker::~DataSetPicker() { m_thumbnails.cancelWaiting(); }

void DataSetPicker::createControls()
{
    auto *searchLabel = new QLabel(QStringLiteral("&Suchen:"), this);
    m_anchors.add(searchLabel, QRect(12, 14, 86, 22), AnchorLeft | AnchorTop);
    searchField = new QLineEdit(this);
    searchField->setObjectName(QStringLiteral("searchField"));
    searchField->setPlaceholderText(QStringLiteral("Teil des Namens oder Datums, z. B. müller, 2026"));
    searchField->setClearButtonEnabled(true);
    m_anchors.add(searchField, QRect(100, 12, 320, 24), AnchorLeft | AnchorTop);
    // The two views side by side, like the two faces of one switch.
    dataSetsViewButton = new QPushButton(QStringLiteral("&Datensätze"), this);
    dataSetsViewButton->setObjectName(QStringLiteral("dataSetsViewButton"));
    personsViewButton = new QPushButton(QStringLiteral("&Personen"), this);
    personsViewButton->setObjectName(QStringLiteral("personsViewButton"));
    for (QPushButton *button : {dataSetsViewButton, personsViewButton}) {
        button->setCheckable(true);
        // Exactly one of the two stays checked, and a click on the checked one toggles nothing, so
        // the view is only switched by a real change.
        button->setAutoExclusive(true);
        // Push buttons in a dialog become the default button when they get the focus; without
        // this, Return on a view button would no longer mean "Öffnen".
        button->setAutoDefault(false);
        button->setVisible(m_choice.offersHistory);
    }
    // Set before connectCommands, so this first check does not run showView.
    dataSetsViewButton->setChecked(true);
    m_anchors.add(dataSetsViewButton, QRect(432, 11, 100, 26), AnchorLeft | AnchorTop);
    m_anchors.add(personsViewButton, QRect(532, 11, 100, 26), AnchorLeft | AnchorTop);

    tiles = new QListView(this);
    tiles->setObjectName(QStringLiteral("tiles"));
    tiles->setModel(m_model);
    // A view does not take ownership of its delegate; the parent given here deletes it.
    tiles->setItemDelegate(new DataSetTileDelegate(tiles));
    tiles->setViewMode(QListView::IconMode);
    tiles->setMovement(QListView::Static);
    tiles->setResizeMode(QListView::Adjust);
    tiles->setWrapping(true);
    // The list may then measure one tile and use the result for the rest, so the delegate must
    // give all tiles the same size.
    tiles->setUniformItemSizes(true);
    tiles->setGridSize(DataSetTileDelegate::tileSize());
    tiles->setSelectionMode(QAbstractItemView::SingleSelection);
    tiles->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tiles->verticalScrollBar()->setSingleStep(DataSetTileDelegate::tileSize().height() / 4);
    tiles->setMouseTracking(true);
    tiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_anchors.add(tiles, QRect(12, 46, 796, 450), AnchorAll);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_anchors.add(statusLabel, QRect(12, 502, 796, 20), AnchorLeft | AnchorRight | AnchorBottom);

    auto addButton = [this](const char *name, const QString &caption, const QRect &place, Anchors anchors) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        m_anchors.add(button, place, anchors);
        return button;
    };
    otherFolderButton = addButton("otherFolderButton", QStringLiteral("Anderer Ordner …"), QRect(12, 526, 130, 26),
                                  AnchorLeft | AnchorBottom);
    backupButton = addButton("backupButton", QStringLiteral("Si&chern …"), QRect(148, 526, 80, 26),
                             AnchorLeft | AnchorBottom);
    restoreButton = addButton("restoreButton", QStringLiteral("&Wiederherstellen …"), QRect(234, 526, 130, 26),
                              AnchorLeft | AnchorBottom);
    trashButton = addButton("trashButton", QStringLiteral("In den Papierkorb …"), QRect(370, 526, 140, 26),
                            AnchorLeft | AnchorBottom);
    openButton = addButton("openButton", QStringLiteral("Öffnen"), QRect(616, 526, 92, 26), AnchorRight | AnchorBottom);
    cancelButton = addButton("cancelButton", QStringLiteral("Abbrechen"), QRect(716, 526, 92, 26),
                             AnchorRight | AnchorBottom);
    historyButton = addButton("historyButton", QStringLiteral("&Verlauf …"), QRect(516, 526, 90, 26),
                              AnchorLeft | AnchorBottom);
    historyButton->setVisible(m_choice.offersHistory);
    backupButton->setVisible(!m_choice.dataRoot.isEmpty());
    restoreButton->setVisible(!m_choice.dataRoot.isEmpty());
    // Serves Return when the focus is in neither the search field nor the tiles; for those two the
    // event filter opens the tile itself.
    openButton->setDefault(true);
    searchLabel->setBuddy(searchField);

    // Each call places its second widget right behind its first, so the pairs must stay in this
    // order. Opening and cancelling follow the tiles directly, ahead of the rarer commands at the
    // left.
    setTabOrder(searchField, dataSetsViewButton);
    setTabOrder(dataSetsViewButton, personsViewButton);
    setTabOrder(personsViewButton, tiles);
    setTabOrder(tiles, openButton);
    setTabOrder(openButton, cancelButton);
    setTabOrder(cancelButton, otherFolderButton);
    setTabOrder(otherFolderButton, backupButton);
    setTabOrder(backupButton, restoreButton);
    setTabOrder(restoreButton, trashButton);
    setTabOrder(trashButton, historyButton);
}

void DataSetPicker::showInTheProgramsLook()
{
    // The program's grey around a black field of tiles, as the photo and
    // the crop window show the photograph in a black panel.
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, kWindowGrey);
    setColour(tiles, QPalette::Base, Qt::black);
    setColour(tiles, QPalette::Text, Qt::white);
    setColour(tiles, QPalette::PlaceholderText, QColor(200, 200, 200));
    setColour(tiles, QPalette::AlternateBase, QColor(48, 48, 48));
}

void DataSetPicker::fitTilesToWidth()
{
    // As many whole tiles as fit in a row, each widened by an equal share of
    // what is left, so no strip stays empty at the right. The list lays its
    // rows out leaving room for a vertical scroll bar, shown or not, and
    // wraps a tile that would end exactly at its edge.
    const int width = tiles->contentsRect().width()
                      - tiles->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tiles->verticalScrollBar())
                      - 1;
    const QSize tile = DataSetTileDelegate::tileSize();
    // With tiles 150 wide and a width of 790, 5 columns fit and each grows to 790 / 5 = 158. A
    // view narrower than one tile still gets one column, at the tile's own width.
    const int columns = std::max(1, width / tile.width());
    const QSize grid(std::max(tile.width(), width / columns), tile.height());
    // Setting the grid lays the list out anew, so an unchanged grid is left alone while the window
    // is being resized.
    if (tiles->gridSize() != grid)
        tiles->setGridSize(grid);
}

// Takes handlers without arguments only; showView needs one and is connected directly, outside the
// error handler.
void DataSetPicker::run(void (DataSetPicker::*handler)())
{
    runCommand(this, m_dialogs, [this, handler] { (this->*handler)(); });
}

void DataSetPicker::connectCommands()
{
    connect(searchField, &QLineEdit::textChanged, this, [this] { run(&DataSetPicker::searchChanged); });
    connect(tiles, &QListView::doubleClicked, this, [this] { run(&DataSetPicker::openChosen); });
    connect(openButton, &QPushButton::clicked, this, [this] { run(&DataSetPicker::openChosen); });
    connect(otherFolderButton, &QPushButton::clicked, this, [this] { run(&DataSetPicker::openFromOtherFolder); });
    connect(trashButton, &QPushButton::clicked, this, [this] { run(&DataSetPicker::moveChosenToTrash); });
    connect(backupButton, &QPushButton::clicked, this, [this] { run(&DataSetPicker::backUp); });
    connect(restoreButton, &QPushButton::clicked, this, [this] { run(&DataSetPicker::restoreBackup); });
    connect(historyButton, &QPushButton::clicked, this, [this] { run(&DataSetPicker::showHistory); });
    // A switch toggles both buttons, one off and one on; only the one going on acts, so the view
    // is set once.
    connect(dataSetsViewButton, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            showView(int(DataSetTileModel::View::DataSets));
    });
    connect(personsViewButton, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            showView(int(DataSetTileModel::View::Persons));
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The selection model belongs to the model set in createControls. Another setModel would
    // create a new one, and this connection would no longer report the current tile.
    connect(tiles->selectionModel(), &QItemSelectionModel::currentChanged, this, &DataSetPicker::selectionChanged);
    // The list was connected to the model earlier, by setModel, so its own reset has already
    // cleared the current tile when keepASelection runs and chooses one again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataSetPicker::keepASelection);
    // Every change starts the timer afresh. Changes at 0, 100 and 200 ms give a single rescan at
    // 450 ms, 250 ms after the last.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_rescanDelay, qOverload<>(&QTimer::start));
    connect(&m_rescanDelay, &QTimer::timeout, this, [this] { run(&DataSetPicker::rescanFolder); });
    // The filter handles keys for both widgets, so typing and moving among the tiles work
    // whichever of them has the focus.
    searchField->installEventFilter(this);
    tiles->installEventFilter(this);
}

DataSetAnswer DataSetPicker::choose()
{
    // showHistory ends with reject as well, so a wish for the history comes back as an empty
    // picture with a person; after cancelling both are empty.
    const bool chosen = exec() == QDialog::Accepted;
    return {chosen ? m_chosen : QString(), m_historyPerson};
}

void DataSetPicker::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_anchors.apply();
}

// Returning true ends the handling of a key here, and false passes it on to the watched widget.
// The resize of the tiles is only observed and still reaches the list.
bool DataSetPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tiles && event->type() == QEvent::Resize)
        fitTilesToWidth();
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
    switch (key->key()) {
    case Qt::Key_Return:
    // Taken here for good: passed on, the key would also reach the dialog's default button and
    // open a second time.
    case Qt::Key_Enter: run(&DataSetPicker::openChosen); return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // With a modifier the key keeps its usual meaning in the watched widget.
        if (!plain)
            break;
        // From row 3 with 10 tiles on a page, Page Down aims at 13 and stops at 11 when 12 rows
        // are shown. An empty list must be left out, because std::clamp needs an upper bound not
        // below the lower one.
        if (m_model->rowCount() > 0)
            selectRow(std::clamp(chosenRow() + (key->key() == Qt::Key_PageDown ? 1 : -1) * tilesOnAPage(), 0,
                                 m_model->rowCount() - 1));
        return true;
    case Qt::Key_Delete:
        // In the search field Delete still deletes the character after the
        // cursor; at the end of the text it means the data set.
        if (watched == searchField
            && (searchField->hasSelectedText() || searchField->cursorPosition() < searchField->text().size()))
            return false;
        run(&DataSetPicker::moveChosenToTrash);
        return true;
    default: break;
    }
    // The focus stays in the search field, so typing can go on after moving. The event passes this
    // filter again for the tiles, where an arrow matches nothing and reaches the list.
    if (watched == searchField && movesSelection(key)) {
        QApplication::sendEvent(tiles, key);
        return true;
    }
    // The reverse way: the character goes into the search field together with the focus. Consuming
    // it keeps the list from starting its own keyboard search.
    if (watched == tiles && typesText(key)) {
        searchField->setFocus();
        QApplication::sendEvent(searchField, key);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

int DataSetPicker::tilesOnAPage() const
{
    const QSize grid = tiles->gridSize();
    const QSize area = tiles->viewport()->size();
    // Integer division leaves out tiles that are cut off: an area of 790 by 450 with a grid of 158
    // by 200 gives 5 * 2 = 10. The lower bound of one lets the page keys move even in a tiny view.
    // The grid must have been set before, as createControls does, since an empty one would divide
    // by zero.
    return std::max(1, area.width() / grid.width()) * std::max(1, area.height() / grid.height());
}

int DataSetPicker::currentRow() const
{
    const QModelIndex current = tiles->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int DataSetPicker::chosenRow() const
{
    // Only the row is worked out here; a caller that acts on the first tile in place of a missing
    // selection calls selectRow itself, so the user sees which one is meant.
    const int row = currentRow();
    if (row >= 0)
        return row;
    return m_model->rowCount() > 0 ? 0 : -1;
}

void DataSetPicker::selectRow(int row)
{
    // Callers pass on -1 from an empty list or from preferredRow without checking; the selection
    // then stays as it is.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row);
    // When this changes the current tile, selectionChanged runs at once and rewrites the buttons
    // and the status line.
    tiles->setCurrentIndex(index);
    tiles->scrollTo(index);
}

// Finds the selected tile again by its picture's path, since row numbers mean nothing after a
// reset. If the picture is gone or filtered out, the model's preferred row takes its place.
void DataSetPicker::keepASelection()
{
    const QModelIndex before = tiles->currentIndex();
    const int kept = m_model->rowOf(m_selectedPicture);
    selectRow(kept >= 0 ? kept : m_model->preferredRow());
    // A new current tile has told selectionChanged already.
    if (tiles->currentIndex() == before)
        selectionChanged();
}

void DataSetPicker::selectionChanged()
{
    const int row = currentRow();
    const bool selected = row >= 0;
    const bool persons = m_model->view() == DataSetTileModel::View::Persons;
    // With no tile current the remembered picture stays, so a later reset that shows it again can
    // select it again.
    if (selected)
        m_selectedPicture = m_model->summary(row).picturePath;
    // A person can be opened whatever the state of her sets, because opening her means showing the
    // history. Testing the selection first keeps row -1 away from summary().
    openButton->setEnabled(selected && (persons || m_model->summary(row).canOpen()));
    trashButton->setEnabled(selected && !persons && m_model->summary(row).canMoveToTrash());
    historyButton->setEnabled(selected);
    showStatus();
}

// Takes the first that applies: the given text, what is wrong with the current data set, or the
// state of the folder and the search. The problem argument counts for a given text or where no
// data set is current; otherwise the set itself decides.
void DataSetPicker::showStatus(const QString &text, bool problem)
{
    QString shown = text;
    const int row = currentRow();
    const bool persons = m_model->view() == DataSetTileModel::View::Persons;
    if (shown.isEmpty() && row >= 0 && !persons) {
        const DataSetSummary &set = m_model->summary(row);
        problem = !set.canOpen();
        // Comes before the tests of the data file, in the same order as the badges and the
        // tooltip, since renaming has to come first here.
        if (!set.invalidFileName.isEmpty())
            shown = QStringLiteral("Der Dateiname „%1“ ist kein gültiges UTF-8: bitte Bild und Datendatei umbenennen, "
                                   "dann lässt sich der Datensatz öffnen oder löschen.")
                        .arg(set.invalidFileName);
        else if (set.companion == DataSetSummary::Companion::Missing)
            shown = QStringLiteral("Zu diesem Bild fehlt die Datendatei %1; es kann nicht geöffnet werden.")
                        .arg(QFileInfo(set.companionPath).fileName());
        else if (set.companion == DataSetSummary::Companion::Damaged)
            shown = QStringLiteral("Die Datendatei %1 ist beschädigt (%2); der Datensatz kann nicht geöffnet werden.")
                        .arg(QFileInfo(set.companionPath).fileName(), set.damage);
    }
    // A current set that can be opened leaves the text empty too, so the counts normally stand
    // here.
    if (shown.isEmpty()) {
        const int total = m_model->totalCount();
        const int matching = m_model->rowCount();
        const QString folder = native(m_choice.folder);
        // Asked before the total, because a folder that does not exist also has no data sets and
        // would be reported as merely empty.
        if (!QFileInfo(m_choice.folder).isDir())
            shown = QStringLiteral("Den Ordner %1 gibt es nicht; mit „Anderer Ordner …“ wählen Sie ein Bild "
                                   "aus einem anderen Ordner.")
                        .arg(folder);
        else if (total == 0)
            shown = QStringLiteral("Im Ordner %1 liegt noch kein Datensatz.").arg(folder);
        else if (persons)
            shown = personsStatus(matching, total, searchField->text().trimmed(), folder);
        else if (matching == 0)
            shown = QStringLiteral("Kein Datensatz passt zu „%1“.").arg(searchField->text().trimmed());
        else if (matching < total)
            shown = QStringLiteral("%1 von %2 Datensätzen passen zu „%3“.")
                        .arg(matching)
                        .arg(total)
                        .arg(searchField->text().trimmed());
        else if (m_model->hasInvalidFileNames()) {
            // Reached only while the search hides nothing; otherwise the count of matches has
            // priority.
            shown = QStringLiteral("Einige Dateinamen sind kein gültiges UTF-8 – bitte die markierten Datensätze "
                                   "umbenennen.");
            problem = true;
        } else
            shown = total == 1 ? QStringLiteral("1 Datensatz in %1").arg(folder)
                               : QStringLiteral("%1 Datensätze in %2").arg(total).arg(folder);
    }
    statusLabel->setText(shown);
    setColour(statusLabel, QPalette::WindowText, problem ? kProblemColour : QColor(Qt::black));
}

void DataSetPicker::searchChanged()
{
    // The reset in here has already brought back the earlier tile through keepASelection; the
    // preferred row below replaces it.
    m_model->setSearch(searchField->text());
    // A search starts again from its newest match, not from a tile the
    // user had moved to before.
    selectRow(m_model->preferredRow());
}

void DataSetPicker::openChosen()
{
    const int row = chosenRow();
    if (row < 0) {
        showStatus(QString(), true);
        return;
    }
    // With nothing selected the first tile is meant. Selecting it shows the user which one, and
    // showHistory, which reads only the current row, depends on it.
    selectRow(row);
    if (m_model->view() == DataSetTileModel::View::Persons) {
        showHistory();
        return;
    }
    const DataSetSummary &set = m_model->summary(row);
    if (!set.canOpen())
        return; // the status line says why
    m_chosen = set.picturePath;
    accept();
}

void DataSetPicker::openFromOtherFolder()
{
    const QString path = m_dialogs.openFileName(this, m_choice.title, m_choice.folder + QLatin1Char('/'),
                                                m_choice.filter);
    if (path.isEmpty())
        return; // back in the picker
    // The path goes to the caller as the file dialog gave it; no summary is read and canOpen is
    // not asked, unlike for a tile.
    m_chosen = path;
    accept();
}

void DataSetPicker::moveChosenToTrash()
{
    const int row = chosenRow();
    if (row < 0 || m_model->view() == DataSetTileModel::View::Persons)
        return;
    selectRow(row);
    // A copy, because the rescan below replaces the model's list while the name and the moment are
    // still needed for the last message.
    const DataSetSummary set = m_model->summary(row);
    if (!set.canMoveToTrash()) {
        showStatus(QString(), true); // says why
        return;
    }
    const QString companion = QFileInfo::exists(set.companionPath) ? native(set.companionPath)
                                                                   : QStringLiteral("keine");
    if (!m_dialogs.question(this, QStringLiteral("Soll der Datensatz „%1, %2“ in den Papierkorb verschoben werden?\n\n"
                                                 "Bild: %3\nDatendatei: %4")
                                      .arg(set.displayName(), set.displayMoment(), native(set.picturePath), companion)))
        return;
    // If this throws, run() catches it, and neither the rescan nor the message of success follows.
    moveDataSetToTrash(set.picturePath);
    // Done at once, without waiting for the folder watcher and its delay.
    rescanFolder();
    // The rescan no longer finds the picture and goes to the preferred row; this returns to the
    // place of the removed tile. After row 4 of 5 sets, min(4, 3) selects the new last tile; an
    // emptied list gives -1, which selectRow ignores.
    selectRow(std::min(row, m_model->rowCount() - 1));
    // Has to come last, since selecting a tile rewrites the status line.
    showStatus(QStringLiteral("Der Datensatz „%1, %2“ liegt jetzt im Papierkorb.")
                   .arg(set.displayName(), set.displayMoment()));
}

void DataSetPicker::backUp() { DataRootBackupCommands(*this, m_dialogs, m_choice.dataRoot).backUp(); }

void DataSetPicker::restoreBackup() { DataRootBackupCommands(*this, m_dialogs, m_choice.dataRoot).restore(); }

void DataSetPicker::showHistory()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // The picker closes first; its caller opens the history window.
    m_historyPerson = m_model->view() == DataSetTileModel::View::Persons ? m_model->client(row).name
                                                                         : personOf(m_model->summary(row));
    reject();
}

void DataSetPicker::showView(int view)
{
    // The header only declares the model's class and cannot name its nested enum, so the view
    // arrives as an int.
    const auto shown = DataSetTileModel::View(view);
    m_model->setView(shown);
    openButton->setText(shown == DataSetTileModel::View::Persons ? QStringLiteral("Verlauf öffnen")
                                                                 : QStringLiteral("Öffnen"));
    // The reset may have kept the tile of the same picture; a new view starts at its preferred row
    // instead.
    selectRow(m_model->preferredRow());
    // selectRow reports nothing when that row was current already, so buttons and status are
    // brought up to date here in any case.
    selectionChanged();
    // Typing goes on into the search, whichever way the view was switched.
    searchField->setFocus();
}

void DataSetPicker::rescanFolder()
{
    // The reset and the new selection both move the list, which would make it jump under the user
    // whenever a file changes.
    const int scrolled = tiles->verticalScrollBar()->value();
    m_model->rescan();
    tiles->verticalScrollBar()->setValue(scrolled);
    // The folder may have been made or removed since, and then another directory has to be
    // watched.
    watchFolder();
}

void DataSetPicker::watchFolder()
{
    // A folder that does not exist yet is noticed when it is made.
    const QString watched = QFileInfo(m_choice.folder).isDir() ? m_choice.folder : QFileInfo(m_choice.folder).path();
    // One directory at most is watched. Once a missing folder has been made, the watch on its
    // parent is given up for the folder itself.
    if (!m_watcher.directories().isEmpty() && m_watcher.directories() != QStringList{watched})
        m_watcher.removePaths(m_watcher.directories());
    // The list is also empty when the watched directory was deleted, as the watcher drops it by
    // itself. If the parent is missing too, nothing is watched.
    if (m_watcher.directories().isEmpty() && QFileInfo(watched).isDir())
        m_watcher.addPath(watched);
}

} // namespace velisto
