#pragma once
// "Bildausschnitt wählen": the user chooses the 4:3 part of a photograph in
// which the person fills the height, before placing the chakras. Return or
// "Übernehmen" takes the frame; Escape, "Ganzes Bild" or closing the window
// takes the whole photograph. A step of the photo window: it leaves the
// main window blocked and the help window (help text 5) as it is.
#include "framework/protocol_window.h"

#include <QImage>
#include <functional>

class QFrame;
class QPushButton;
class QTextEdit;

namespace velisto {

class CropFrameView;

class CropWindow : public ProtocolWindow {
    Q_OBJECT
public:
    CropWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    QFrame *Panel1;
    CropFrameView *Image1; // the photograph with the frame
    QPushButton *Button1;  // "Übernehmen"
    QPushButton *Button2;  // "Ganzes Bild"
    QPushButton *Button5;  // "?"
    QTextEdit *Memo1;      // how to choose

    // The part taken, in photograph pixels: the frame or the whole photograph.
    using PartTaken = std::function<void(const QRect &part)>;

    // Shows the window over `owner`, which takes no input meanwhile, with a
    // photograph of `photoSize` pixels (`shown` may be a reduced copy of it);
    // `taken` receives the part when the user has chosen.
    void choose(QWidget *owner, const QImage &shown, QSize photoSize, PartTaken taken);
    // The screen pixels the photograph is shown in: a reduced copy of at
    // least its fitted size looks as sharp as the photograph itself.
    QSize photographArea() const;
    // The frame the program suggests around the person it found, while the
    // user has not moved the starting frame yet; the hint says so.
    void suggestFrame(const QRect &frame);

    void Button1Click();
    void Button2Click();
    void Button5Click();
    // Closed by its frame: as Escape, the whole photograph goes on.
    void FormClose() override;

protected:
    // The photo window's opening owns FreshOpen.
    bool takesFreshOpening() const override { return false; }
    void keyPressEvent(QKeyEvent *event) override;

private:
    void finish(const QRect &part);

    PartTaken m_taken;  // set while the user chooses
    QRect m_startFrame; // the frame the choice started with
};

} // namespace velisto
