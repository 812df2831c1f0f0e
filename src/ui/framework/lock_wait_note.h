#pragma once
// While a command saves into a folder where another program is saving right
// now (velisto-render writing a large picture), the window does not freeze:
// a note says what the save waits for, with "Abbrechen", and the windows
// keep painting. runCommand puts one under every command.
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace velisto {

class LockWaitNote {
public:
    explicit LockWaitNote(QWidget *owner);
    ~LockWaitNote();
    LockWaitNote(const LockWaitNote &) = delete;
    LockWaitNote &operator=(const LockWaitNote &) = delete;

    // Called while the save waits: shows the note ("Warte auf ein anderes
    // Programm, das in AuraEval speichert …") and lets the windows work;
    // false once the user chose "Abbrechen".
    bool keepWaiting(const QString &folder);

private:
    QWidget *m_owner;
    std::unique_ptr<QProgressDialog> m_note;
};

} // namespace velisto
