#pragma once
// The print dialog's tab "Praxis": the practice's details for the
// letterhead (kept in data/praxis.ini for the next time), its logo, and for
// a visit the page "Ihre Chakren" to print with it and the practitioner's
// note on the visit. The window that prints owns it and hands it to the
// print dialog; its pages read the choices once the dialog is confirmed.
#include "handout/letterhead.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velisto {

class Dialogs;

class PracticeTab : public QWidget {
    Q_OBJECT
public:
    // Whether the tab offers the page "Ihre Chakren" and the note: only the
    // printing of one visit does.
    enum class VisitChoices { Offered, Left };
    PracticeTab(const QString &appDir, Dialogs &dialogs, VisitChoices visitChoices, QWidget *parent);

    QLineEdit *nameField;
    std::array<QLineEdit *, 3> addressFields;
    QLineEdit *phoneField;
    QLineEdit *emailField;
    QLineEdit *webField;
    QLabel *logoPreview;
    QPushButton *logoButton;       // "Logo wählen …"
    QPushButton *logoRemoveButton; // "Logo entfernen"
    QCheckBox *handoutCheck;       // "Seite „Ihre Chakren“ mitdrucken"
    QPushButton *meaningsButton;   // "Texte bearbeiten …"
    QPlainTextEdit *noteField;     // "Notiz zu diesem Besuch"

    // Fills the fields from data/praxis.ini before the dialog opens, and
    // the note; "Ihre Chakren" is chosen once practice details exist.
    void prepare(const QString &note);
    // What the fields hold now.
    PracticeDetails details() const;
    Letterhead letterhead() const;
    bool handoutChosen() const;
    QString note() const;
    // Writes the details into data/praxis.ini when they changed since
    // prepare. Throws Error.
    void keepDetails();

    // Copies the picture into data/ as the logo and shows it. Throws Error.
    void takeLogo(const QString &picturePath);
    void chooseLogo();
    void removeLogo();
    // Opens the editor of the texts "Ihre Chakren" shows. Throws Error when
    // data/Deutung.txt cannot be read.
    void editMeanings();

private:
    void showLogo();

    const QString m_appDir;
    Dialogs &m_dialogs;
    QString m_logo; // the logo's file name in data/
    PracticeDetails m_prepared;
};

} // namespace velisto
