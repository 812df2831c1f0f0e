#include "windows/main_window.h"

#include "aura/aura_colours.h"
#include "base/error.h"
#include "base/shared_state.h"
#include "controls/click_panel.h"
#include "controls/figure_picture.h"
#include "controls/picture_box.h"
#include "files/file_errors.h"
#include "files/help_texts.h"
#include "files/settings_file.h"
#include "framework/command_guard.h"
#include "framework/control_colours.h"
#include "framework/dialogs.h"
#include "framework/program_font.h"
#include "framework/settings_saving.h"
#include "framework/window_geometry.h"
#include "framework/window_opening.h"
#include "framework/window_registry.h"
#include "photo/photo_window.h"
#include "picker/data_set_commands.h"
#include "start_page/animation_speed.h"
#include "start_page/chakra_figure.h"
#include "windows/colour_chooser_window.h"
#include "windows/help_window.h"
#include "windows/question_set_editor_window.h"
#include "windows/questionnaire_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace velisto {
namespace {

constexpr QSize kClientSize(784, 464);
constexpr QSize kNormalOuterSize(800, 500);
constexpr int kLabel5Width = 47;

} // namespace

TForm1::TForm1(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : MainWindowRole(state, dialogs, windows, kClientSize), m_dataSets(*this, state, dialogs, windows),
      m_figure(loadFigurePicture())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velisto-Fotografie Version 01-01-2012"));
    // A single fixed border with system menu and minimise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(programFont());
    setBackgroundColour(Qt::black);
    createControls();
    connectCommands();
    centreOnScreen(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(m_speed.interval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

ClickPanel *TForm1::addPanel(const char *name, const QString &caption, const QRect &place)
{
    auto *panel = placeControl(new ClickPanel(caption, this), name, place, AnchorRight);
    panel->setFont(programFont(13));
    setColour(panel, QPalette::Window, Qt::black);
    setColour(panel, QPalette::WindowText, Qt::white);
    return panel;
}

void TForm1::createControls()
{
    // Created bottom to top: the colour field, the figure, the label, then
    // the buttons and panels.
    Image1 = placeControl(new PictureBox(this), "Image1", QRect(228, 116, 223, 137), AnchorLeft | AnchorTop);
    Image1->setPicture(m_field.surface());
    Image1->hide();

    Image2 = placeControl(new PictureBox(this), "Image2", QRect(0, 0, 715, 469), AnchorAll);
    Image2->setAttribute(Qt::WA_OpaquePaintEvent);
    Image2->setPicture(m_field.surface());

    Image3 = placeControl(new PictureBox(this), "Image3", QRect(647, 34, 135, 385), AnchorRight);
    Image3->setPicture(transparentCopy(m_figure));

    Label5 = placeControl(new QLabel(this), "Label5", QRect(694, 412, kLabel5Width, 13), AnchorRight);
    Label5->setFont(programFont(11));
    // No box of its own: white text on whatever the window shows there.
    setColour(Label5, QPalette::WindowText, Qt::white);
    updateIntervalLabel();

    Button7 = addButton("Button7", fullScreenCaption(), QRect(24, 44, 155, 30), AnchorLeft, 11, true);
    Button1 = addButton("Button1", QStringLiteral("Chakrenfarbe auswählen"), QRect(24, 92, 155, 30), AnchorLeft);
    Button2 = addButton("Button2", QStringLiteral("Fragenset wählen/abändern"), QRect(24, 141, 155, 30), AnchorLeft);
    Button3 = addButton("Button3", QStringLiteral("1 Datensatz laden"), QRect(24, 189, 155, 30), AnchorLeft);
    Button4 = addButton("Button4", QStringLiteral("2 Datensätze vergleichen   "), QRect(24, 237, 155, 30), AnchorLeft);
    Button8 = addButton("Button8", QStringLiteral("Start mit Zufallsgenerator"), QRect(24, 285, 155, 30), AnchorLeft,
                        11, true);
    Button5 = addButton("Button5", QStringLiteral("Start mit Fragenkatalog"), QRect(24, 336, 155, 30), AnchorLeft, 11,
                        true);
    Button9 = addButton("Button9", QStringLiteral("?"), QRect(198, 336, 30, 30), AnchorLeft, 16, true);
    Button6 = addButton("Button6", QStringLiteral("Ende"), QRect(24, 382, 155, 30), AnchorLeft);
    setTabOrderChain({Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9});

    Panel3 = addPanel("Panel3", QStringLiteral("Schneller"), QRect(662, 12, 109, 19));
    Panel2 = addPanel("Panel2", QStringLiteral("Langsamer"), QRect(664, 432, 109, 19));
    // The first button in tab order has the keyboard focus when the window opens.
    Button1->setFocus();
}

void TForm1::connectCommands()
{
    // Every command runs inside the default error handler.
    connect(Button1, &QPushButton::clicked, this, command(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, command(&TForm1::Button2Click));
    connect(Button3, &QPushButton::clicked, this, command(&TForm1::Button3Click));
    connect(Button4, &QPushButton::clicked, this, command(&TForm1::Button4Click));
    connect(Button5, &QPushButton::clicked, this, command(&TForm1::Button5Click));
    connect(Button6, &QPushButton::clicked, this, command(&TForm1::Button6Click));
    connect(Button7, &QPushButton::clicked, this, command(&TForm1::Button7Click));
    connect(Button8, &QPushButton::clicked, this, command(&TForm1::Button8Click));
    connect(Button9, &QPushButton::clicked, this, command(&TForm1::Button9Click));
    connect(Panel2, &ClickPanel::clicked, this, command(&TForm1::Panel2Click));
    connect(Panel3, &ClickPanel::clicked, this, command(&TForm1::Panel3Click));
    connect(Panel2, &ClickPanel::mouseDown, this, command(&TForm1::Panel2MouseDown));
    connect(Panel2, &ClickPanel::mouseUp, this, command(&TForm1::Panel2MouseUp));
    connect(Panel3, &ClickPanel::mouseDown, this, command(&TForm1::Panel3MouseDown));
    connect(Panel3, &ClickPanel::mouseUp, this, command(&TForm1::Panel3MouseUp));
}

void TForm1::FormActivate()
{
    // Loading stops with an error box on a malformed file; the remaining
    // steps are then left out this time.
    if (!Laden(m_state))
        setBackgroundColour(QColor(255, 0, 0));
    paintMarkers();
    m_field.LevelFloor = 100;
    m_field.LevelStep = 25;
    m_state.Random.seedFromClock();
    Timer1->start();
}

void TForm1::paintMarkers()
{
    paintChakraMarkers(m_figure, m_state.ChakraColor);
    Image3->setPicture(transparentCopy(m_figure),
                       [plain = loadFigurePicture(), colours = m_state.ChakraColor](QSize pixels) {
                           return sharpChakraFigure(plain, colours, pixels);
                       });
}

void TForm1::Button1Click()
{
    openWindow(m_state, m_windows, m_windows.window<TForm2>(), 2, QStringLiteral("Hilfe zu Chakrafarbe auswählen"));
}

void TForm1::Button2Click()
{
    openWindow(m_state, m_windows, m_windows.window<TForm3>(), 3, QStringLiteral("Hilfe zu Fragenset wählen/abändern"));
}

void TForm1::Button3Click() { m_dataSets.loadOne(); }

void TForm1::Button4Click() { m_dataSets.compareTwo(); }

void TForm1::Button5Click()
{
    TForm4 &questionnaire = m_windows.window<TForm4>();
    openWindow(m_state, m_windows, questionnaire, 4, QStringLiteral("Hilfe zu Start mit Fragenkatalog Teil 1"));
    questionnaire.setWindowTitle(QStringLiteral("Start mit Fragenkatalog Teil 1"));
}

void TForm1::Button6Click()
{
    // When the settings cannot be saved, "Ende" stops and the window stays,
    // so that the user can free the folder and try again; the close box
    // still ends the program.
    try {
        saveSettings(this, m_dialogs, m_state);
    } catch (const Error &error) {
        m_dialogs.error(this, QStringLiteral("Die Einstellungen konnten nicht%1 gespeichert werden. %2\n"
                                             "Das Programm bleibt geöffnet; bitte geben Sie den Ordner frei und "
                                             "wählen Sie noch einmal „Ende“.")
                                  .arg(namedUnlessInCause(QStringLiteral(" in "), settingsFilePath(m_state.AppDir),
                                                          error.message()),
                                       asSentence(error.message())));
        return;
    }
    close();
}

void TForm1::FormClose()
{
    Timer1->stop();
    runCommand(this, m_dialogs, [this] { saveSettings(this, m_dialogs, m_state); });
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // While another window is in use the main window takes no input, and
    // that includes its close box.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    FormClose();
    // Always possible to end the program, also when saving failed.
    event->accept();
}

void TForm1::Button7Click() { toggleFullScreen(Button7, kNormalOuterSize); }

void TForm1::Button8Click()
{
    for (int k = 1; k <= kChakraCount; ++k)
        m_state.ChakraText[k] = RandomNotice();
    TForm5 &photo = m_windows.window<TForm5>();
    openWindow(m_state, m_windows, photo, 5, QStringLiteral("Hilfe zu Start mit Zufallsgenerator"));
    photo.setWindowTitle(QStringLiteral("Start mit Zufallsgenerator"));
    RandomColors(m_state);
}

void TForm1::Button9Click()
{
    GetHilfeText(1);
    m_windows.FormHilfe->showAndActivate();
    m_windows.FormHilfe->setCaption(QStringLiteral("Hilfe zur Velisto-Fotografie"));
}

void TForm1::Panel3Click() { setSpeed(faster(m_speed)); }

void TForm1::Panel2Click() { setSpeed(slower(m_speed)); }

void TForm1::setSpeed(const AnimationSpeed &speed)
{
    m_speed = speed;
    Panel3->setEnabled(speed.fasterEnabled);
    Panel2->setEnabled(speed.slowerEnabled);
    Timer1->setInterval(speed.interval);
    updateIntervalLabel();
}

void TForm1::updateIntervalLabel()
{
    // Seconds with exactly three decimals and a decimal point, whatever the
    // locale.
    const int interval = m_speed.interval;
    Label5->setText(QStringLiteral("%1.%2 sec").arg(interval / 1000).arg(interval % 1000, 3, 10, QLatin1Char('0')));
    // Grows with its text, as a label sized to its text does, so "10.000 sec" shows whole.
    const int textWidth = Label5->fontMetrics().horizontalAdvance(Label5->text());
    m_anchors.resize(Label5, QSize(std::max(kLabel5Width, textWidth), Label5->height()));
}

void TForm1::Panel3MouseDown() { Panel3->setColour(QColor(rgbFromBgr(m_state.ChakraColor[7]))); }
void TForm1::Panel3MouseUp() { Panel3->setColour(Qt::black); }
void TForm1::Panel2MouseDown() { Panel2->setColour(QColor(rgbFromBgr(m_state.ChakraColor[1]))); }
void TForm1::Panel2MouseUp() { Panel2->setColour(Qt::black); }

void TForm1::Timer1Timer() { ScreenColor(static_cast<std::uint8_t>(1 + m_state.Random.below(kColourPatternCount))); }

void TForm1::ScreenColor(std::uint8_t p)
{
    m_field.drawPattern(p);
    Image1->setPicture(m_field.surface());
    Image2->setPicture(m_field.surface());
    m_field.advanceLevels();
}

void TForm1::GetHilfeText(std::uint8_t n) { m_windows.FormHilfe->setHelpLines(helpTextLines(m_state.AppDir, n)); }

void TForm1::suspendForOtherWindow()
{
    Timer1->stop();
    setEnabled(false);
}

void TForm1::resumeAfterOtherWindow()
{
    setEnabled(true);
    raise();
    // Activating a window Qt still counts as active sends nothing: then the
    // activation work runs here.
    if (isActiveWindow())
        runFormActivate();
    else
        activateWindow();
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !isEnabled()) {
        // A click on the blocked main window activates it on a real X
        // server: pass the activation on to the window in use, the top of
        // the stack (the help window where it is shown over the others).
        if (ProgramWindow *inUse = m_windows.windowInUse()) {
            inUse->activateWindow();
            return QWidget::event(event);
        }
        // No window is in use any more: the main window is free again.
        setEnabled(true);
    }
    return ProgramWindow::event(event);
}

} // namespace velisto
