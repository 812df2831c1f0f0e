#pragma once
// The data-set picker: the saved data sets of a folder as tiles with
// thumbnail, name and recorded date and time, newest first, found by typing
// part of a name. It opens one, opens the file dialog for data sets kept
// elsewhere, or moves one into the desktop's trash; it backs up the whole
// data root and restores a backup into a new folder. Where it offers a
// person's history, a second view lists the persons ("Personen"), with the
// same search; there Return opens the person's history.
#include "framework/anchors.h"
#include "framework/data_set_choice.h"

#include <QDialog>
#include <QFileSystemWatcher>
#include <QTimer>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace velisto {

class DataSetTileModel;
class Dialogs;
class ThumbnailLoader;

class DataSetPicker : public QDialog {
    Q_OBJECT
public:
    DataSetPicker(QWidget *parent, Dialogs &dialogs, ThumbnailLoader &thumbnails, const DataSetChoice &choice);
    ~DataSetPicker() override;

    // Shows the picker until the user chooses, asks for a person's history
    // or cancels.
    DataSetAnswer choose();
    // The picture chosen so far (empty until one is).
    const QString &chosenPicture() const { return m_chosen; }
    // The person whose history "Verlauf …" asked for (empty unless it did).
    const QString &historyPerson() const { return m_historyPerson; }
    const DataSetTileModel &tileModel() const { return *m_model; }

    QLineEdit *searchField;
    QPushButton *dataSetsViewButton; // "Datensätze", only where the choice offers the history
    QPushButton *personsViewButton;  // "Personen", the same
    QListView *tiles;
    QLabel *statusLabel;
    QPushButton *otherFolderButton; // "Anderer Ordner …"
    QPushButton *backupButton;      // "Sichern …", where the choice names a data root
    QPushButton *restoreButton;     // "Wiederherstellen …", beside it
    QPushButton *trashButton;       // "In den Papierkorb …"
    QPushButton *historyButton;     // "Verlauf …", only where the choice offers it
    QPushButton *openButton;        // "Öffnen"
    QPushButton *cancelButton;      // "Abbrechen"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void showInTheProgramsLook();
    // The tiles widened to fill the view's width (on every resize of it).
    void fitTilesToWidth();
    void connectCommands();
    // A handler of the picker run inside the program's default error handler.
    void run(void (DataSetPicker::*handler)());

    void openChosen();
    void openFromOtherFolder();
    void moveChosenToTrash();
    void backUp();
    void restoreBackup();
    void showHistory();
    // Shows the data sets or the persons.
    void showView(int view);
    void searchChanged();
    void rescanFolder();
    void watchFolder();

    // The selected tile's row, or the first shown when none is selected; -1
    // when no tile is shown.
    int currentRow() const; // -1 when no tile is current
    // How many tiles the view shows whole: what Page Up and Page Down move by.
    int tilesOnAPage() const;
    int chosenRow() const;
    void selectRow(int row);
    void keepASelection();
    void selectionChanged();
    void showStatus(const QString &text = QString(), bool problem = false);

    Dialogs &m_dialogs;
    ThumbnailLoader &m_thumbnails;
    const DataSetChoice m_choice;
    DataSetTileModel *m_model;
    AnchorKeeper m_anchors;
    QFileSystemWatcher m_watcher;
    QTimer m_rescanDelay;      // a copy of many files changes the folder many times
    QString m_selectedPicture; // kept selected when the list changes
    QString m_chosen;
    QString m_historyPerson;
};

} // namespace velisto
