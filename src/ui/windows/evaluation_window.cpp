/*
 * Shows one aura picture and its evaluation chart in turn in a large panel, and saves or prints
 * the two together. The opener hands in a picture, which ImageBild holds and Image0 shows large;
 * Evaluation turns the shared state into the drawing that both the screen and the printed pages
 * use. Saving records the file's path in the shared state. Printing later reads that path to find
 * earlier visits, to name the offered PDF and to store an edited note. Closing drops the pictures
 * and enables saving again.
 */
#include "windows/evaluation_window.h"

#include "base/data_root.h"
#include "base/shared_state.h"
#include "base/windows1252.h"
#include "charts/evaluation_chart.h"
#include "charts/evaluation_page.h"
#include "charts/page_title.h"
#include "controls/centred_lines.h"
#include "controls/picture_box.h"
#include "data_sets/client_history.h"
#include "data_sets/data_set_file.h"
#include "data_sets/visit_note.h"
#include "framework/control_colours.h"
#include "framework/dialogs.h"
#include "framework/program_font.h"
#include "framework/window_geometry.h"
#include "framework/window_opening.h"
#include "framework/window_registry.h"
#include "handout/practice_tab.h"
#include "handout/visit_pages.h"
#include "pictures/picture_io.h"
#include "start_page/chakra_figure.h"
#include "windows/help_window.h"

#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QTextEdit>

namespace velisto {
namespace {

constexpr QSize kClientSize(878, 489);
// Outer size is the client size plus 16 pixels of width and 36 of height for frame and title bar.
constexpr QSize kNormalOuterSize(894, 525);
const QColor kSilver(192, 192, 192);

} // namespace

// The controls must exist before connectCommands, which passes their pointers to connect.
TForm6::TForm6(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form6"), QStringLiteral("Velisto-Foto und Auswertung"),
                     kClientSize)
{
    setBackgroundColour(kSilver);
    createControls();
    connectCommands();
    closeOnEscape();
    practiceTab = new PracticeTab(m_state.AppDir, dialogs, PracticeTab::VisitChoices::Offered, this);
}

// An empty resource name leaves the box without a picture, for boxes that are filled later;
// otherwise the picture is loaded here once.
PictureBox *TForm6::addPicture(QWidget *parent, const char *name, const QRect &place, Anchors anchors,
                               const QString &resource)
{
    auto *picture = placeControl(new PictureBox(parent), name, place, anchors);
    if (!resource.isEmpty())
        picture->setPicture(QImage(resource));
    return picture;
}

void TForm6::createControls()
{
    const Anchors topRight = AnchorTop | AnchorRight;
    const Anchors bottomRight = AnchorBottom | AnchorRight;
    Panel1 = addBlackPanel("Panel1", QRect(0, 0, 650, 490), AnchorAll, Bevel::Lowered, 5);
    // Inset by the panel's border of 5 on each side: 5 + 640 + 5 = 650 and 5 + 480 + 5 = 490. Both
    // use AnchorAll, so the margin belongs to both.
    Image0 = addPicture(Panel1, "Image0", QRect(5, 5, 640, 480), AnchorAll, QString());
    // Mouse events over the picture go to the panel beneath, as if the picture were not there.
    Image0->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Anchored to no edge: keeps its size and stays centred in the panel.
    ImageEval = addPicture(Panel1, "ImageEval", QRect(5, 5, 640, 480), 0, QString());
    // Created after Image0 in the same panel and so stacked above it: showing or hiding the chart
    // is enough to switch views.
    ImageEval->hide();

    Button4 = addButton("Button4", fullScreenCaption(), QRect(680, 30, 165, 30), topRight, 11, true);
    Memo1 = placeControl(new QTextEdit(this), "Memo1", QRect(680, 74, 165, 43), topRight);
    Memo1->setFont(programFont(11, true));
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The three lines may be edited, but Tab moves on to the next control.
    Memo1->setTabChangesFocus(true);
    setColour(Memo1, QPalette::Base, kSilver);
    setCentredLines(Memo1, {QStringLiteral("Name"), QStringLiteral("Datum"), QStringLiteral("Uhrzeit")});

    Panel2 = addBlackPanel("Panel2", QRect(680, 132, 120, 70), topRight, Bevel::Raised, 1);
    ImageBild = addPicture(Panel2, "ImageBild", QRect(2, 2, 114, 64), topRight, QString());
    Image3 = addPicture(this, "Image3", QRect(798, 132, 45, 61), topRight,
                        QStringLiteral(":/pictures/arrow_right.png"));
    Image2 = addPicture(this, "Image2", QRect(678, 214, 49, 65), topRight, QStringLiteral(":/pictures/arrow_left.png"));
    Panel3 = addBlackPanel("Panel3", QRect(726, 212, 120, 70), topRight, Bevel::Raised, 1);
    ImageShow = addPicture(Panel3, "ImageShow", QRect(2, 2, 114, 64), topRight, QString());
    ImageShow->setPicture(transparentCopy(QImage(QStringLiteral(":/pictures/chart_icon.png"))));

    Button1 = addButton("Button1", QStringLiteral("Bild und Daten speichern"), QRect(680, 310, 165, 30), bottomRight,
                        11, true);
    Button2 = addButton("Button2", QStringLiteral("Bild und Daten drucken"), QRect(680, 364, 165, 30), bottomRight, 11,
                        true);
    Button3 = addButton("Button3", QStringLiteral("Startseite"), QRect(680, 420, 127, 30), bottomRight, 11, true);
    Button5 = addButton("Button5", QStringLiteral("?"), QRect(814, 420, 30, 30), bottomRight, 16, true);

    // A plain frame takes no keyboard focus by default; without this policy Tab would pass over
    // the panel despite its place in the chain below.
    Panel1->setFocusPolicy(Qt::TabFocus);
    setTabOrderChain({Button1, Button2, Button3, Panel1, Button4, Memo1, Panel2, Panel3, Button5});
}

void TForm6::connectCommands()
{
    connect(Button1, &QPushButton::clicked, this, command(&TForm6::Button1Click));
    connect(Button2, &QPushButton::clicked, this, command(&TForm6::Button2Click));
    connect(Button3, &QPushButton::clicked, this, command(&TForm6::Button3Click));
    connect(Button4, &QPushButton::clicked, this, command(&TForm6::Button4Click));
    connect(Button5, &QPushButton::clicked, this, command(&TForm6::Button5Click));
    // The thumbnail and the icon move together with the panel around them, while the arrows move
    // themselves. The left arrow moves up and left, the others down and right.
    makePushable(ImageBild, Panel2, 1, 1, false);
    makePushable(Image2, Image2, -1, -1, false);
    makePushable(ImageShow, Panel3, 1, 1, true);
    makePushable(Image3, Image3, 1, 1, true);
}

// The view changes on the press, not on the release. Both shifts are relative to the current
// position, so the release must undo exactly the press: Panel2 at (680, 132) goes to (681, 133)
// and back. An absolute position would be wrong once the anchors have moved the control.
void TForm6::makePushable(PictureBox *picture, QWidget *shifted, int dx, int dy, bool showChart)
{
    connect(picture, &PictureBox::pressed, this, [this, shifted, dx, dy, showChart] {
        showChartView(showChart);
        shifted->move(shifted->pos() + QPoint(dx, dy));
    });
    connect(picture, &PictureBox::released, this,
            [shifted, dx, dy] { shifted->move(shifted->pos() - QPoint(dx, dy)); });
}

void TForm6::showChartView(bool chart)
{
    // Image0 is refreshed from the thumbnail only on the way back to the picture; under the chart
    // it keeps what it had.
    if (!chart)
        Image0->setPicture(ImageBild->picture());
    ImageEval->setVisible(chart);
}

void TForm6::setAuraPicture(const QImage &picture)
{
    ImageBild->setPicture(picture);
    Image0->setPicture(picture);
}

const QImage &TForm6::chart() const { return ImageEval->picture(); }

void TForm6::Evaluation()
{
    // Kept as a member because Button2Click passes the same drawing to the printed pages.
    m_chartDrawing = evaluationDrawing(m_state);
    // Drawn for the screen's pixels; at its own size pixel for pixel.
    ImageEval->setChart(m_chartDrawing);
}

void TForm6::showSavedDataSet(const QImage &picture)
{
    setAuraPicture(picture);
    Evaluation();
    openWindow(m_state, m_windows, *this, 6, QStringLiteral("Hilfe zu Velisto-Foto und Auswertung"));
    // Stays disabled until FormClose enables it again for the next opening.
    Button1->setEnabled(false);
}

void TForm6::takeOverFullScreen(bool fullScreen)
{
    // Button4Click toggles, so it may run only when the two modes differ; otherwise it would leave
    // the wanted mode.
    if (isFullScreenMode(this) != fullScreen)
        Button4Click();
}

void TForm6::PrepareFreshOpening()
{
    // A fresh opening starts with the picture, even if the chart was showing when the window was
    // last closed.
    ImageEval->hide();
    Evaluation();
    setCentredLines(Memo1, {fromWindows1252(m_state.PersonName), fromWindows1252(m_state.RecordDate),
                            fromWindows1252(m_state.RecordTime)});
}

void TForm6::Button1Click()
{
    const QString offered = auraEvalFolder(m_state.AppDir) + QLatin1Char('/')
                            + fromWindows1252(defaultDataSetName(m_state));
    const QString chosen = m_dialogs.saveFileName(this, QStringLiteral("Bild und Daten speichern"), offered,
                                                  QStringLiteral("Bitmap-Dateien (*.bmp)"), QStringLiteral("bmp"));
    // An empty name means that no file was chosen; nothing is written and DataSetPath stays as it
    // was.
    if (chosen.isEmpty())
        return;
    // A name like "Dr. Test151220261257" looks to the dialog as if it had an
    // extension; without a real one the companion's name would eat into it.
    const QString path = dataSetPictureName(chosen);
    // Asked only when the name was altered after the dialog, because the user has not chosen that
    // file. Any answer but yes ends the command before anything is written.
    if (path != chosen && QFileInfo::exists(path)
        && !m_dialogs.question(
            this,
            QStringLiteral("Die Datei %1 gibt es schon. Soll sie ersetzt werden?").arg(QFileInfo(path).fileName())))
        return;
    // Picture and data file together: either both are replaced or neither.
    saveDataSet(ImageBild->picture(), path, m_state);
    // Set only after the save has returned, so a save that throws leaves the previous path in
    // place.
    m_state.DataSetPath = path;
}

void TForm6::Button2Click()
{
    // The frame goes on the printed copy only; the picture itself, which a
    // later save writes, stays as rendered.
    practiceTab->prepare(m_state.VisitNote);
    // Held by value and captured by the lambda, so pages built after the dialog show this picture.
    // QImage shares its pixels, which keeps the copy cheap.
    const QImage picture = ImageBild->picture();
    auto pages = [this, picture](const Letterhead &letterhead, bool handout) {
        std::optional<HandoutContent> content;
        if (handout) {
            // Takes the note as it stands in the tab, since the shared state receives it only
            // after the dialog, through keepNote.
            content = handoutContent(m_state, readChakraMeanings(m_state.AppDir), practiceTab->note());
            const QString person = fromWindows1252(m_state.PersonName).trimmed();
            // A saved set looks for earlier visits in its own folder, an unsaved one in the folder
            // where saving would be offered. A blank name adds no visits.
            const QString folder = m_state.DataSetPath.isEmpty() ? auraEvalFolder(m_state.AppDir)
                                                                 : QFileInfo(m_state.DataSetPath).absolutePath();
            if (!person.isEmpty())
                addEarlierVisits(*content, readClientHistory(folder, person), m_state.DataSetPath);
        }
        return visitPages(picture, m_chartDrawing, letterhead, content);
    };
    m_dialogs.print(this, {.name = pageTitle(m_state),
                           .orientation = QPageLayout::Portrait,
                           // Both pages for the dialog's page range, read only once confirmed.
                           .pages = visitPages(picture, m_chartDrawing, Letterhead(), HandoutContent()),
                           .offeredPdf = offeredPagePdf(),
                           .optionsTab = practiceTab,
                           .chosenPages = [this, pages] {
                               // Letterhead and handout choice are read when this is called, so
                               // changes made in the tab while the dialog is open count.
                               return pages(practiceTab->letterhead(), practiceTab->handoutChosen());
                           }});
    // Runs whenever print returns, without asking whether anything was printed.
    practiceTab->keepDetails();
    keepNote(practiceTab->note());
}

// completeBaseName removes only the last extension: "Dr. Test151220261257.bmp" gives "Dr.
// Test151220261257", where baseName would stop at "Dr".
QString TForm6::offeredPagePdf() const
{
    // Under the set's own name, so that two visits on one day never share a file.
    const QString base = m_state.DataSetPath.isEmpty() ? fromWindows1252(defaultDataSetName(m_state))
                                                       : QFileInfo(m_state.DataSetPath).completeBaseName();
    return auraEvalFolder(m_state.AppDir) + QLatin1Char('/') + base + QStringLiteral(".pdf");
}

void TForm6::keepNote(const QString &note)
{
    // An unchanged note causes no write to disk.
    if (note == m_state.VisitNote)
        return;
    m_state.VisitNote = note;
    // A saved set's note is saved at once; an unsaved one's with the set.
    if (!m_state.DataSetPath.isEmpty() && QFileInfo::exists(m_state.DataSetPath))
        saveVisitNote(m_state.DataSetPath, note);
}

void TForm6::Button3Click() { close(); }

void TForm6::Button4Click() { toggleFullScreen(Button4, kNormalOuterSize); }

// Loads no text itself; the help window shows the lines set when this window was opened.
void TForm6::Button5Click() { m_windows.FormHilfe->showAndActivate(); }

void TForm6::FormClose()
{
    // Undoes the disabling by showSavedDataSet, so that a new picture can be saved at the next
    // opening.
    Button1->setEnabled(true);
    // A closed window keeps no aura picture, which is as large as the
    // photograph; every opening hands it a new one.
    ImageBild->setPicture(QImage());
    Image0->setPicture(QImage());
    ProtocolWindow::FormClose();
}

} // namespace velisto
