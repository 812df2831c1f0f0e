/*
 * Asks for a password, once or with a repetition, and hands it over as UTF-8 in a SecretBytes. The
 * constructor builds the fields, confirm decides whether OK may close the dialog, and ask runs it
 * and fetches the text. The fields are cleared on both ways out of ask and again on destruction.
 */
#include "program/password_dialog.h"

#include "framework/control_colours.h"
#include "framework/program_font.h"
#include "picker/data_set_tile_model.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velisto {

PasswordDialog::PasswordDialog(QWidget *parent, bool twice, const QString &text) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDialog"));
    setWindowTitle(twice ? QStringLiteral("Passwort für die Sicherung") : QStringLiteral("Passwort der Sicherung"));
    setFont(programFont());
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(192, 192, 192));

    auto *explanation = new QLabel(text, this);
    explanation->setWordWrap(true);
    auto *fields = new QFormLayout;
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    fields->addRow(QStringLiteral("&Passwort:"), m_password);
    // The second field exists only when a password is typed twice; confirm and wipeFields test its
    // pointer for that reason.
    if (twice) {
        m_repeated = new QLineEdit(this);
        m_repeated->setObjectName(QStringLiteral("repeatedPassword"));
        m_repeated->setEchoMode(QLineEdit::Password);
        fields->addRow(QStringLiteral("Passwort &wiederholen:"), m_repeated);
    }
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    setColour(m_problem, QPalette::WindowText, kProblemColour);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    // OK goes through confirm rather than straight to accept, so that a mismatch keeps the dialog
    // open.
    connect(buttons, &QDialogButtonBox::accepted, this, &PasswordDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(fields);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    setMinimumWidth(440);
    m_password->setFocus();
}

// The fields still exist here: child widgets are deleted later, in the QWidget base's destructor.
PasswordDialog::~PasswordDialog() { wipeFields(); }

void PasswordDialog::confirm()
{
    if (m_repeated && m_password->text() != m_repeated->text()) {
        m_problem->setText(QStringLiteral("Die beiden Passwörter stimmen nicht überein."));
        // Only the repetition is emptied; the first entry stays, so the user can type the second
        // again or correct the first.
        m_repeated->clear();
        m_repeated->setFocus();
        return;
    }
    accept();
}

std::optional<SecretBytes> PasswordDialog::ask()
{
    // exec blocks until the dialog closes; Cancel and Escape both end up here and give no
    // password.
    if (exec() != QDialog::Accepted) {
        wipeFields();
        return std::nullopt;
    }
    QString typed = m_password->text();
    // The bytes must be made before the text and the fields are cleared. Their number can exceed
    // the characters typed: "ü" takes two.
    QByteArray bytes = typed.toUtf8();
    wipeText(typed);
    wipeFields();
    // Moved, so that the buffer is handed on without leaving a second copy in this function.
    return SecretBytes(std::move(bytes));
}

void PasswordDialog::wipeFields()
{
    // Can run repeatedly, as it does when ask is followed by the destructor.
    for (QLineEdit *field : {m_password, m_repeated}) {
        if (field)
            field->clear();
    }
}

} // namespace velisto
