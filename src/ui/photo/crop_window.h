#pragma once
// "Bildausschnitt wählen": the user chooses the 4:3 part of a photograph in
// which the person fills the height, before placing the chakras. Return or
// "Übernehmen" takes the frame, "Ganzes Bild" the whole photograph; Escape
// or closing the window takes the whole photograph on the first choice and
// keeps the part taken before on a later one. "Anderes Foto …" asks the
// photo window for another photograph. A step of the photo window: it
// leaves the main window blocked and the help window (help text 5) as it is.
#include "framework/protocol_window.h"

#include <QImage>
#include <functional>
#include <optional>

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
    QPushButton *Button3;  // "Anderes Foto …"
    QTextEdit *Memo1;      // how to choose

    // The part taken, in photograph pixels: the frame or the whole photograph.
    using PartTaken = std::function<void(const QRect &part)>;

    // Shows the window over `owner`, which takes no input meanwhile, with a
    // photograph of `photoSize` pixels (`shown` may be a reduced copy of it);
    // `taken` receives the part when the user has chosen. `partBefore` is the
    // part taken of this photograph before (the whole one included): the
    // frame starts from it, and cancelling hands it back unchanged.
    void choose(QWidget *owner, const QImage &shown, QSize photoSize, PartTaken taken,
                std::optional<QRect> partBefore = std::nullopt);
    // Ends the choice without a part, for another photograph.
    void abandon();
    // The screen pixels the photograph is shown in: a reduced copy of at
    // least its fitted size looks as sharp as the photograph itself.
    QSize photographArea() const;
    // The frame the program suggests around the person it found, while the
    // user has not moved the starting frame yet; the hint says so.
    void suggestFrame(const QRect &frame);

    void Button1Click();
    void Button2Click();
    void Button5Click();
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
    void finish(const QRect &part);

    PartTaken m_taken;                 // set while the user chooses
    std::optional<QRect> m_partBefore; // what cancelling hands back
    QRect m_startFrame;                // the frame the choice started with
};

} // namespace velisto
