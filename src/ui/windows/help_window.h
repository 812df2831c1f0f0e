#pragma once
// TFormHilfe: the one help window every "?" shows; its text is loaded in
// advance by whoever opened the window the user is in.
#include "framework/help_window_role.h"

#include <QStringList>

class QTextEdit;

namespace velisto {

class PictureBox;

class TFormHilfe : public HelpWindowRole {
    Q_OBJECT
public:
    TFormHilfe(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    PictureBox *Image1; // a picture chosen at random on each activation
    QTextEdit *Memo1;   // the help text, lines centred

    void setHelpLines(const QStringList &lines) override;
    QStringList helpLines() const;
    // Other windows set and read the caption only through these two.
    void setCaption(const QString &caption) override;
    QString caption() const override;

    // Each activation: disable the main window, turn light grey and show
    // another random picture.
    void FormActivate() override;
    // Closing: the window it was shown over takes the activation back; the
    // main window takes input again when no other window is in use.
    void FormClose();

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace velisto
