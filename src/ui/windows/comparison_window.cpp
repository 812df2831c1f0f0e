/*
 * Shows the aura pictures of two data sets with their common evaluation chart, enlarges one of the
 * three on request and prints them on one landscape page. The opener hands over the pictures and
 * calls Evaluation for each data set while the shared state holds it. HandleSize places all
 * pictures from the window's outer size, the full-screen mode and EvalOnlyView, so the view
 * buttons set that flag first, then call it, and then choose what is visible. Image0 lies over the
 * other pictures and serves every enlargement.
 */
#include "windows/comparison_window.h"

#include "base/shared_state.h"
#include "charts/comparison_layout.h"
#include "charts/comparison_page.h"
#include "charts/page_title.h"
#include "controls/picture_box.h"
#include "framework/dialogs.h"
#include "framework/window_geometry.h"
#include "framework/window_registry.h"
#include "handout/practice_tab.h"
#include "handout/visit_pages.h"
#include "windows/help_window.h"

#include <QPushButton>

namespace velisto {
namespace {

constexpr QSize kClientSize(878, 489);
// The outer size toggleFullScreen is given for the normal window: 16 pixels wider and 36 taller
// than the client area of 878 by 489, which is the room for the frame and title bar.
constexpr QSize kNormalOuterSize(894, 525);

} // namespace

TForm7::TForm7(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form7"), QStringLiteral("2 Datensätze vergleichen"),
                     kClientSize)
{
    setBackgroundColour(Qt::black);
    createControls();
    connectCommands();
    closeOnEscape();
    // Made once and handed to each print, so the same tab object serves all printing from this
    // window.
    practiceTab = new PracticeTab(m_state.AppDir, dialogs, PracticeTab::VisitChoices::Left, this);
}

PictureBox *TForm7::addPicture(const char *name, const QRect &place)
{
    // Placed by HandleSize, not by anchors.
    auto *picture = new PictureBox(this);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(place);
    return picture;
}

void TForm7::createControls()
{
    Image1 = addPicture("Image1", QRect(18, 14, 300, 225));
    Image2 = addPicture("Image2", QRect(333, 12, 302, 225));
    ImageEval = addPicture("ImageEval", QRect(9, 248, 630, 225));
    // Created last, so it lies above the other three.
    Image0 = addPicture("Image0", QRect(40, 42, 571, 389));
    // Stays hidden until showEnlarged gives it something to show; otherwise it would cover the
    // three pictures.
    Image0->hide();

    const Anchors topRight = AnchorTop | AnchorRight;
    const Anchors bottomRight = AnchorBottom | AnchorRight;
    Button1 = addButton("Button1", fullScreenCaption(), QRect(687, 40, 165, 30), topRight, 13, true);
    Button6 = addButton("Button6", QStringLiteral("Bild 1"), QRect(706, 136, 60, 30), AnchorRight, 11, true);
    Button7 = addButton("Button7", QStringLiteral("Bild 2"), QRect(772, 136, 60, 30), AnchorRight, 11, true);
    Button8 = addButton("Button8", QStringLiteral("Evaluation"), QRect(706, 174, 125, 30), AnchorRight, 11, true);
    Button9 = addButton("Button9", QStringLiteral("Alles"), QRect(706, 246, 127, 65), AnchorRight, 11, true);
    Button5 = addButton("Button5", QStringLiteral("Bild und Daten drucken"), QRect(687, 376, 165, 30), bottomRight, 11,
                        true);
    Button2 = addButton("Button2", QStringLiteral("Startseite"), QRect(687, 418, 126, 30), bottomRight, 13, true);
    Button3 = addButton("Button3", QStringLiteral("?"), QRect(821, 417, 30, 30), bottomRight, 16, true);

    // Without this chain the Tab key would follow the order of creation, which goes from Button1
    // to Button6 and reaches Button2 and Button3 last.
    setTabOrderChain({Button1, Button2, Button3, Button5, Button6, Button7, Button8, Button9});
}

void TForm7::connectCommands()
{
    connect(Button1, &QPushButton::clicked, this, command(&TForm7::Button1Click));
    connect(Button2, &QPushButton::clicked, this, command(&TForm7::Button2Click));
    connect(Button3, &QPushButton::clicked, this, command(&TForm7::Button3Click));
    connect(Button5, &QPushButton::clicked, this, command(&TForm7::Button5Click));
    connect(Button6, &QPushButton::clicked, this, command(&TForm7::Button6Click));
    connect(Button7, &QPushButton::clicked, this, command(&TForm7::Button7Click));
    connect(Button8, &QPushButton::clicked, this, command(&TForm7::Button8Click));
    connect(Button9, &QPushButton::clicked, this, command(&TForm7::Button9Click));
}

void TForm7::setFirstPicture(const QImage &picture) { Image1->setPicture(picture); }

void TForm7::setSecondPicture(const QImage &picture) { Image2->setPicture(picture); }

// The caller must have loaded the data set into m_state before the call, because both the chart
// and the title are taken from it. With 1 the title goes to m_titles[0], with 2 to m_titles[1];
// any other value leaves both titles as they are.
void TForm7::Evaluation(int which)
{
    velisto::Evaluation(m_chart, which, m_state, m_comparison);
    ImageEval->setChart(m_chart);
    // The state holds that data set now: its name goes on the printed page.
    if (which == 1 || which == 2)
        m_titles[which - 1] = pageTitle(m_state);
}

// Sets places only and leaves visibility to the callers. The layout function needs its velisto::
// prefix, since the plain name would find this method itself.
void TForm7::HandleSize()
{
    // The layout is reckoned on the outer size, frame included.
    const ComparisonViewRects rects = velisto::HandleSize(frameGeometry().size(), Button1->geometry(),
                                                          isFullScreenMode(this), EvalOnlyView);
    Image1->setGeometry(rects.Image1);
    Image2->setGeometry(rects.Image2);
    ImageEval->setGeometry(rects.ImageEval);
    Image0->setGeometry(rects.Image0);
}

void TForm7::resizeEvent(QResizeEvent *event)
{
    // The anchors place the buttons first: the layout depends on Button1.
    ProtocolWindow::resizeEvent(event);
    HandleSize();
}

// Leads back to the view of three pictures, so an enlarged picture does not outlast this call.
void TForm7::PrepareEachActivation()
{
    EvalOnlyView = 0;
    showThreePictures(true);
    Image0->hide();
}

// A window shown again at its old size may get no resize event, so the layout is worked out here
// as well.
void TForm7::PrepareFreshOpening() { HandleSize(); }

void TForm7::showThreePictures(bool visible)
{
    Image1->setVisible(visible);
    Image2->setVisible(visible);
    ImageEval->setVisible(visible);
}

void TForm7::showEnlarged(const PictureBox &shown)
{
    // Replaces whatever an earlier button press left in Image0.
    Image0->showCopyOf(shown);
    Image0->show();
}

void TForm7::Button6Click()
{
    // Must be set before HandleSize, which reads it. The three pictures keep their visibility:
    // hidden by Button8Click, they stay so until Button9Click or PrepareEachActivation shows them.
    EvalOnlyView = 0;
    HandleSize();
    showEnlarged(*Image1);
}

void TForm7::Button7Click()
{
    EvalOnlyView = 0;
    HandleSize();
    showEnlarged(*Image2);
}

void TForm7::Button8Click()
{
    // Selects the layout for the evaluation alone; the three small pictures are then hidden, so
    // that only Image0 remains beside the buttons.
    EvalOnlyView = 1;
    HandleSize();
    showThreePictures(false);
    showEnlarged(*ImageEval);
}

void TForm7::Button9Click()
{
    // Undoes each of the enlarged views: the flag and layout of Button8Click, the hidden pictures
    // and the covering Image0.
    EvalOnlyView = 0;
    HandleSize();
    showThreePictures(true);
    Image0->hide();
}

void TForm7::Button1Click()
{
    toggleFullScreen(Button1, kNormalOuterSize);
    // The layout also depends on the full-screen mode, so it is worked out again once the switch
    // is done, whatever resize events came during it.
    HandleSize();
}

void TForm7::Button5Click()
{
    // The frames go on the printed copies only; the pictures stay as loaded.
    practiceTab->prepare(QString());
    // Builds the page for a given letterhead. The pictures and the chart are read only when the
    // page is painted, so they must still be loaded then; FormClose empties the pictures.
    auto pages = [this](const Letterhead &letterhead) {
        return withLetterhead({[this](QPainter &painter, int pageWidth, int pageHeight) {
                                  paintComparisonPage(painter, pageWidth, pageHeight, Image1->picture(),
                                                      Image2->picture(), m_chart);
                              }},
                              letterhead);
    };
    // The pages start with an empty letterhead; chosenPages builds them again with what the tab
    // holds at the time it is called. It captures its own copy of the local function and so does
    // not depend on this scope.
    m_dialogs.print(this, {.name = comparisonPageTitle(m_titles[0], m_titles[1]),
                           .orientation = QPageLayout::Landscape,
                           .pages = pages(Letterhead()),
                           .optionsTab = practiceTab,
                           .chosenPages = [this, pages] { return pages(practiceTab->letterhead()); }});
    practiceTab->keepDetails();
}

void TForm7::Button2Click() { close(); }

void TForm7::FormClose()
{
    // A closed window keeps no aura pictures, each as large as its
    // photograph; the next comparison hands it new ones.
    for (PictureBox *picture : {Image1, Image2, Image0})
        picture->setPicture(QImage());
    // Still needed after the clean-up: the base class hides the help window and, when ReleaseMain
    // is 1, enables the main window again.
    ProtocolWindow::FormClose();
}

void TForm7::Button3Click() { m_windows.FormHilfe->showAndActivate(); }

} // namespace velisto
