#pragma once
// "Bildausschnitt wählen": the user chooses the 4:3 part of a photograph in
// which the person fills the height, before placing the chakras; the
// window shows the photo session's choice and passes the input on. Return or
// "Übernehmen" takes the frame, "Ganzes Bild" the whole photograph stretched
// to 4:3, "Ganzes Bild mit Rand" the whole photograph with black bars; Escape
// or closing the window takes the whole photograph on the first choice and
// keeps the part taken before on a later one. "Anderes Foto …" asks the
// photo window for another photograph. A step of the photo window: it
// leaves the main window blocked and the help window (help text 5) as it is.
#include "framework/protocol_window.h"

class QFrame;
class QPushButton;
class QTextEdit;

namespace velisto {

class CropFrameView;
class PhotoSession;

class CropWindow : public ProtocolWindow {
    Q_OBJECT
public:
    CropWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    QFrame *Panel1;
    CropFrameView *Image1; // the photograph with the frame
    QPushButton *Button1;  // "Übernehmen"
    QPushButton *Button2;  // "Ganzes Bild"
    QPushButton *Button5;  // "?"
    QPushButton *Button4;  // "Ganzes Bild mit Rand"
    QPushButton *Button3;  // "Anderes Foto …"
    QTextEdit *Memo1;      // how to choose

    // Shows the session's choices over `owner` from now on: the window
    // opens, modal to the owner, when a choice opens, follows its frame, and
    // hides and hands the activation back to the owner when it ends.
    void follow(QWidget *owner, PhotoSession &session);
    // The screen pixels the photograph is shown in: a reduced copy of at
    // least its fitted size looks as sharp as the photograph itself.
    QSize photographArea() const;

    void Button1Click();
    void Button2Click();
    void Button5Click();
    void Button4Click();
    void Button3Click();
    // Escape: the part taken before stays; on the first choice, the whole
    // photograph is taken.
    void cancel();
    // Closed by its frame: as Escape.
    void FormClose() override;

signals:
    // "Anderes Foto …": the photo window opens its photo dialog; the choice
    // goes on until another photograph is loaded.
    void otherPhotographWanted();

protected:
    // The photo window's opening owns FreshOpen.
    bool takesFreshOpening() const override { return false; }
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showChoice();
    void open();
    void closeChoice();
    // Ends the choice through the session; an error (the full decode
    // failing) shows over the owner, which is in use again.
    void finish(void (PhotoSession::*ending)());

    QWidget *m_owner = nullptr;
    PhotoSession *m_session = nullptr;
};

} // namespace velisto
