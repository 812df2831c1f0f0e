#pragma once
// TForm5: the photo window, from photograph to finished aura: load the
// photograph, type the name, click chakra 6 and chakra 1, compute the aura
// and hand it to the evaluation view.
#include "aura/aura_rendering.h"
#include "framework/protocol_window.h"
#include "photo/photo_session.h"

#include <functional>
#include <optional>

class QFrame;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

namespace velisto {

class CropWindow;
class PictureBox;

class TForm5 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm5(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    QPushButton *Button4; // full screen
    QPushButton *Button1; // load the photograph
    QLineEdit *Edit1;     // the person's name
    QPushButton *Button2; // start the positioning
    QPushButton *Button3; // "Aura ermitteln"
    QPushButton *Button5; // "?"
    QPushButton *Button6; // "Vorschlag übernehmen", shown while a suggested point is left
    QTextEdit *Memo1;     // guidance of the current step
    QFrame *Panel1;
    PictureBox *Image1; // the displayed picture, with the chakra markers
    PictureBox *Image0; // the photograph as loaded, never shown
    PictureBox *Image2; // the positioning template
    PictureBox *Image3; // the waiting picture
    QTimer *Timer1;     // the waiting picture's time: the evaluation view follows no earlier

    void EnableButtons();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Edit1Change();
    void Image1MouseDown(QPoint position);
    // Places the suggested points (Ctrl+Return too), chakra 6 first, as
    // clicks on their pixels would.
    void Button6Click();
    // The waiting picture's time is over: the evaluation view follows, as
    // soon as the aura is rendered.
    void Timer1Timer();
    void FormClose() override;

    // Ctrl+B: "Bildausschnitt wählen" on the whole photograph again, while
    // no chakra is placed, starting from the suggested frame when there is
    // a suggestion, else from the part taken.
    void chooseCropPart();
    // "Anderes Foto …" in the crop window: the photo dialog again; a
    // photograph chosen there is loaded afresh, as by "Bild laden".
    void chooseOtherPhotograph();

    // The photo road this window shows: the photograph, its part, the
    // suggestion and the positioning.
    const PhotoSession &session() const { return m_session; }
    std::int16_t clickState() const { return m_session.clickState(); }
    // Looks for the person in every photograph loaded from now on: the
    // program hands the person finder here; without one the window
    // suggests nothing.
    void setPersonFinder(PersonFinder finder);
    // The finder cannot work (its models are missing): once a photograph is
    // loaded the hint says that nothing is suggested.
    void setPersonFinderMissing() { m_finderMissing = true; }
    // The suggested points not yet placed, in pixels of the photograph shown.
    std::optional<AuraPointXY> suggestedChakra6() const { return m_session.suggestedChakra6(); }
    std::optional<AuraPointXY> suggestedChakra1() const { return m_session.suggestedChakra1(); }
    // Whether the search on the photograph loaded last is still running.
    bool searchingPerson() const { return m_session.searching(); }
    // Whether the aura is being rendered (from "Aura ermitteln" until the
    // render has reported).
    bool renderingAura() const { return m_rendering.running(); }
    // For tests only: the render's worker calls it just before it renders.
    void setBeforeAuraRender(std::function<void()> beforeRender);

protected:
    void PrepareFreshOpening() override;
    void PrepareEachActivation() override;
    bool takesFreshOpening() const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void connectCommands();
    void showHint(const QColor &background, const QStringList &lines);
    // Moves the chakra-1 template off the suggested chakra-1 ring.
    void keepTemplateClearOfRing();
    void loadTemplate(const QString &fileName);
    void placeTemplate();
    void markChakra(int k);
    // What a click or a suggested point gave: the marker, the next step, or
    // the message.
    void positioned(const ChakraPositioning::Outcome &outcome);
    // The session's picture and part as the two picture boxes show them.
    void showPictures();
    // The suggested points' rings, the button and the hint's line.
    void showSuggestion();
    // The photo dialog: the chosen file (empty when cancelled), kept for
    // the settings file.
    QString askForPhotograph(QWidget *parent);
    // Loads the chosen photograph afresh (nothing when `chosen` is empty).
    void loadPhotograph(const QString &chosen);
    // The crop window, following this window's session.
    CropWindow &cropWindow();
    // The render's outcome arrived on this thread.
    void auraRendered(const AuraRendering::Outcome &outcome);
    // Once the timer has fired and the aura is rendered: the evaluation
    // view, or the render's error.
    void showAuraWhenReady();
    // After a failed aura computation: back to the step before it.
    void renderFailed();
    // Closing or another photograph: no aura follows.
    void dropAura();

    PhotoSession m_session;
    // "Aura ermitteln" renders on a worker while the waiting picture shows;
    // its outcome waits here for the timer.
    AuraRendering m_rendering;
    std::optional<AuraRendering::Outcome> m_rendered;
    bool m_waitOver = false; // the timer has fired since "Aura ermitteln"
    // The template's left and size follow the window mode once the
    // full-screen button was used; before that they are as designed.
    bool m_templateToggled = false;
    bool m_finderMissing = false;
    bool m_photographLoaded = false;
    // The help window's caption before "Aura ermitteln" changed it.
    QString m_helpTitleBefore;
    // The hint of the current step, shown below the suggestion's line.
    QStringList m_hintLines;
};

} // namespace velisto
