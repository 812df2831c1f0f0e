#pragma once
// TFormHilfe: the one help window every "?" shows; its text is loaded in
// advance by whoever opened the window the user is in.
#include "framework/program_window.h"

#include <QStringList>

class QTextEdit;

namespace velisto {

class PictureBox;

class TFormHilfe : public ProgramWindow {
    Q_OBJECT
public:
    TFormHilfe(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    PictureBox *Image1; // a picture chosen at random on each activation
    QTextEdit *Memo1;   // the help text, lines centred

    // Replaces the help text by the given lines, centred.
    void setHelpLines(const QStringList &lines);
    QStringList helpLines() const;
    // The caption that names the help text shown ("Hilfe zu ..."); other
    // windows set and read it only through these two.
    void setCaption(const QString &caption);
    QString caption() const;

    // Each activation: disable the main window, turn light grey and show
    // another random picture.
    void FormActivate() override;
    // Closing: the main window takes input again, whatever other window is
    // still open; the window below takes the activation back.
    void FormClose();

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace velisto
