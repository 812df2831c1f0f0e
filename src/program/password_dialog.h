#pragma once
// The password box of "Sichern …" and "Wiederherstellen …": the password
// typed into hidden fields, twice for a new backup, and handed on as
// SecretBytes. Nothing of it is shown, kept or written; the fields are
// wiped when the box closes.
#include "backup/sealing.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;

namespace velisto {

class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    // twice: a new backup's password, typed twice and allowed empty (a
    // backup without one).
    PasswordDialog(QWidget *parent, bool twice, const QString &text);
    ~PasswordDialog() override;

    // The password, or nothing when cancelled.
    std::optional<SecretBytes> ask();

private:
    void confirm();
    void wipeFields();

    QLineEdit *m_password;
    QLineEdit *m_repeated = nullptr;
    QLabel *m_problem;
};

} // namespace velisto
