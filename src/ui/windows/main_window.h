#pragma once
// TForm1: the start page and the way into every other window; shows the
// breathing colour field and the chakra figure in the user's colours.
#include "framework/main_window_role.h"
#include "picker/data_set_commands.h"
#include "start_page/animation_speed.h"
#include "start_page/colour_field.h"

#include <QImage>
#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

namespace velisto {

class ClickPanel;
class PictureBox;

class TForm1 : public MainWindowRole {
    Q_OBJECT
public:
    TForm1(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    PictureBox *Image1; // hidden drawing surface of the colour field
    PictureBox *Image2; // the colour field, stretched over the window
    PictureBox *Image3; // the chakra figure with its markers, see-through
    QLabel *Label5;     // the animation interval
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;
    QPushButton *Button7;
    QPushButton *Button8;
    QPushButton *Button9;
    ClickPanel *Panel2; // "Langsamer"
    ClickPanel *Panel3; // "Schneller"
    QTimer *Timer1;     // drives the colour field

    // Each activation: reload the settings, repaint the markers, restart the
    // colour field rising from where it is.
    void FormActivate() override;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Panel2Click();
    void Panel3Click();
    void Panel2MouseDown();
    void Panel2MouseUp();
    void Panel3MouseDown();
    void Panel3MouseUp();
    void Timer1Timer();
    void ScreenColor(std::uint8_t p);

    void GetHilfeText(std::uint8_t n) override;
    void suspendForOtherWindow() override;
    void resumeAfterOtherWindow() override;

    const ColourField &colourField() const { return m_field; }
    // The figure picture with its markers, before it is made see-through.
    const QImage &figure() const { return m_figure; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    ClickPanel *addPanel(const char *name, const QString &caption, const QRect &place);
    void connectCommands();
    void FormClose();
    void paintMarkers();
    // The panels' enabled states, the timer and Label5 follow the speed.
    void setSpeed(const AnimationSpeed &speed);
    void updateIntervalLabel();

    DataSetCommands m_dataSets; // "1 Datensatz laden", "2 Datensätze vergleichen"
    ColourField m_field;
    QImage m_figure;
    AnimationSpeed m_speed;
};

} // namespace velisto
