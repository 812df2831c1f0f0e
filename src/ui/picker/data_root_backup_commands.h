#pragma once
// The picker's "Sichern …" and "Wiederherstellen …": the whole data root
// into one archive the user chooses, with a password or without, and a
// backup into a new, empty folder, after which the program can start there.
#include <QString>

class QWidget;

namespace velisto {

class Dialogs;

class DataRootBackupCommands {
public:
    // owner: the window whose dialogs the commands show (the picker).
    DataRootBackupCommands(QWidget &owner, Dialogs &dialogs, const QString &dataRoot);

    // "Sichern …"
    void backUp();
    // "Wiederherstellen …"
    void restore();

private:
    // Where the file and folder dialogs open: beside the data root.
    QString besideTheDataRoot() const;
    QWidget &m_owner;
    Dialogs &m_dialogs;
    QString m_dataRoot;
};

} // namespace velisto
