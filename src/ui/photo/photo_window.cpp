#include "photo/photo_window.h"

#include "aura/aura_colours.h"
#include "base/colour_value.h"
#include "base/data_root.h"
#include "base/error.h"
#include "base/record_time.h"
#include "base/shared_state.h"
#include "base/windows1252.h"
#include "controls/centred_lines.h"
#include "controls/picture_box.h"
#include "controls/prompt_field.h"
#include "controls/windows1252_validator.h"
#include "framework/control_colours.h"
#include "framework/dialogs.h"
#include "framework/help_window_role.h"
#include "framework/main_window_role.h"
#include "framework/settings_saving.h"
#include "framework/window_geometry.h"
#include "framework/window_registry.h"
#include "photo/crop_window.h"
#include "photo/photo_hints.h"
#include "photo/photo_template.h"
#include "photo/position_marker.h"
#include "pictures/picture_io.h"
#include "start_page/chakra_figure.h"
#include "windows/evaluation_window.h"

#include <QDateTime>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

namespace velisto {
namespace {

constexpr QSize kClientSize(834, 489);
constexpr QSize kNormalOuterSize(850, 525);
const QColor kNeutral(238, 238, 238);
const QColor kPictureLoaded(221, 221, 255);
const QColor kNameTyped(255, 255, 204);
const QColor kPositioning(255, 221, 221);
const QColor kPositioned(221, 255, 221);

// What the name field offers until a name is typed; typing replaces it.
QString namePrompt() { return QStringLiteral(" Hier Namen eingeben..."); }

QImage waitingPicture()
{
    const QImage picture(QStringLiteral(":/pictures/waiting.png"));
    return picture.isNull() ? picture : transparentCopy(picture.convertToFormat(QImage::Format_RGB32));
}

} // namespace

TForm5::TForm5(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form5"), QStringLiteral("Form5"), kClientSize),
      m_session(state.AuraPoint)
{
    setBackgroundColour(QColor(128, 128, 128));
    createControls();
    connectCommands();
    closeOnEscape();
}

void TForm5::createControls()
{
    Panel1 = addBlackPanel("Panel1", QRect(0, 0, 650, 490), AnchorAll, Bevel::Lowered, 5);

    Image0 = placeControl(new PictureBox(Panel1), "Image0", QRect(5, 5, 640, 480), AnchorAll);
    Image0->hide();
    Image1 = placeControl(new PictureBox(Panel1), "Image1", QRect(5, 5, 640, 480), AnchorAll);
    Image1->setCursor(Qt::CrossCursor);
    // The template keeps its own place (see placeTemplate), so it is not anchored.
    Image2 = new PictureBox(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(502, 40, 112, 163);
    Image2->hide();
    Image3 = placeControl(new PictureBox(Panel1), "Image3", QRect(114, 188, 487, 313), AnchorAll);
    Image3->setPicture(waitingPicture());
    Image3->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image3->hide();

    Button4 = addButton("Button4", fullScreenCaption(), QRect(672, 24, 140, 30), AnchorTop | AnchorRight, 11, true);
    Button1 = addButton("Button1", QStringLiteral("Bild (bmp/jpg) laden"), QRect(672, 82, 140, 30),
                        AnchorTop | AnchorRight, 11, true);
    Edit1 = placeControl(new PromptField(QStringLiteral("  Bitte Namen eingeben"), namePrompt(), this), "Edit1",
                         QRect(672, 132, 140, 21), AnchorTop | AnchorRight);
    Edit1->setValidator(new Windows1252Validator(Edit1));
    Button2 = addButton("Button2", QStringLiteral("Chakren positionieren"), QRect(672, 176, 140, 31),
                        AnchorTop | AnchorRight, 11, true);
    Button3 = addButton("Button3", QStringLiteral("Aura ermitteln"), QRect(672, 230, 101, 30), AnchorTop | AnchorRight,
                        11, true);
    Button5 = addButton("Button5", QStringLiteral("?"), QRect(780, 230, 30, 30), AnchorTop | AnchorRight, 16, true);
    Memo1 = placeControl(newGuidanceBox(this), "Memo1", QRect(672, 286, 140, 181), AnchorTop | AnchorRight);
    Button6 = addButton("Button6", QStringLiteral("Vorschlag übernehmen"), QRect(672, 263, 140, 20),
                        AnchorTop | AnchorRight, 10, false);
    Button6->setToolTip(QStringLiteral("Strg+Eingabe"));
    Button6->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
}

void TForm5::connectCommands()
{
    connect(Button1, &QPushButton::clicked, this, command(&TForm5::Button1Click));
    connect(Button2, &QPushButton::clicked, this, command(&TForm5::Button2Click));
    connect(Button3, &QPushButton::clicked, this, command(&TForm5::Button3Click));
    connect(Button4, &QPushButton::clicked, this, command(&TForm5::Button4Click));
    connect(Button5, &QPushButton::clicked, this, command(&TForm5::Button5Click));
    connect(Edit1, &QLineEdit::textChanged, this, command(&TForm5::Edit1Change));
    connect(Timer1, &QTimer::timeout, this, command(&TForm5::Timer1Timer));
    connect(&m_rendering, &AuraRendering::finished, this, command(&TForm5::auraRendered));
    connect(Image1, &PictureBox::pressed, this, command(&TForm5::Image1MouseDown));
    connect(Button6, &QPushButton::clicked, this, command(&TForm5::Button6Click));
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *takeSuggestion = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        connect(takeSuggestion, &QShortcut::activated, this, command(&TForm5::Button6Click));
    }
    connect(&m_session, &PhotoSession::pictureChanged, this, &TForm5::showPictures);
    connect(&m_session, &PhotoSession::suggestionChanged, this, &TForm5::showSuggestion);
    auto *chooseAgain = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
    connect(chooseAgain, &QShortcut::activated, this, command(&TForm5::chooseCropPart));
}

void TForm5::showHint(const QColor &background, const QStringList &lines)
{
    setColour(Memo1, QPalette::Base, background);
    m_hintLines = lines;
    showSuggestion();
}

void TForm5::setPersonFinder(PersonFinder finder) { m_session.setPersonFinder(std::move(finder)); }

void TForm5::setBeforeAuraRender(std::function<void()> beforeRender)
{
    m_rendering.setBeforeRender(std::move(beforeRender));
}

void TForm5::PrepareFreshOpening()
{
    SelectColors(m_state);
    QImage start;
    try {
        start = loadPicture(dataFilePath(m_state.AppDir, QStringLiteral("bild11.bmp")));
    } catch (const Error &error) {
        // Without the start picture the window still works: on black, until
        // a photograph is loaded.
        m_dialogs.error(this, error.message());
        start = QImage(640, 480, QImage::Format_RGB888);
        start.fill(Qt::black);
    }
    m_session.begin(start);
    m_photographLoaded = false;
    setColour(Edit1, QPalette::Base, kNeutral);
    Edit1->setText(namePrompt());
    showHint(kNeutral, HintStart());
    EnableButtons();
    Button1->setEnabled(true);
    Button1->setFocus();
}

void TForm5::PrepareEachActivation()
{
    // Activated while its part is being chosen (a click on the blocked main
    // window hands the activation here): the crop window is the one in use.
    CropWindow &crop = m_windows.window<CropWindow>();
    if (crop.isVisible())
        crop.activateWindow();
}

bool TForm5::takesFreshOpening() const
{
    // While the aura is computed, FreshOpen = 1 belongs to the evaluation
    // view that follows.
    return !Timer1->isActive() && !m_rendering.running();
}

void TForm5::EnableButtons()
{
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    Edit1->setEnabled(false);
    Image1->setEnabled(false);
    Image2->hide();
}

void TForm5::Button1Click() { loadPhotograph(askForPhotograph(this)); }

QString TForm5::askForPhotograph(QWidget *parent)
{
    if (m_state.PhotoFileName.isEmpty())
        m_state.PhotoFileName = toWindows1252(photoFolder(m_state.AppDir) + QStringLiteral("/gentleman.bmp"));
    const QString offered = fromWindows1252(m_state.PhotoFileName);
    // The settings file keeps the dialog's file name: the file confirmed,
    // or the name it opened with.
    m_state.PhotoDialogFileName = m_state.PhotoFileName;
    const QString chosen = m_dialogs.openFileName(parent, QStringLiteral("Bild (*bmp/*jpg) laden"), offered,
                                                  QStringLiteral(
                                                      "Bitmap-Dateien (*.bmp *.jpg *.jpeg *.BMP *.JPG *.JPEG)"));
    if (!chosen.isEmpty())
        m_state.PhotoDialogFileName = toWindows1252(chosen);
    return chosen;
}

void TForm5::loadPhotograph(const QString &chosen)
{
    if (!chosen.isEmpty()) {
        dropAura();
        CropWindow &crop = cropWindow();
        // A camera JPEG comes as a reduced copy first, so that the choice
        // of its part can begin while the full picture is decoded.
        m_session.loadPhotograph(chosen, crop.photographArea());
        m_photographLoaded = true;
    }
    showHint(kPictureLoaded, HintName());
    EnableButtons();
    Edit1->setEnabled(true);
    Edit1->setFocus();
}

void TForm5::chooseCropPart()
{
    // The session refuses once chakra 6 is placed, which includes while the
    // aura is computed.
    cropWindow();
    m_session.chooseAgain();
}

CropWindow &TForm5::cropWindow()
{
    // The crop window is made after this one: it is told here, before a
    // choice can open, whose choices it shows.
    CropWindow &crop = m_windows.window<CropWindow>();
    crop.follow(this, m_session);
    // Run inside the crop window's command: an error shows over it.
    connect(&crop, &CropWindow::otherPhotographWanted, this, &TForm5::chooseOtherPhotograph, Qt::UniqueConnection);
    return crop;
}

void TForm5::chooseOtherPhotograph()
{
    // Over the crop window, which stays while the dialog is open: cancelled,
    // the choice goes on.
    const QString chosen = askForPhotograph(&cropWindow());
    if (!chosen.isEmpty())
        loadPhotograph(chosen);
}

void TForm5::showPictures()
{
    Image0->setPicture(m_session.picture());
    Image1->setPicture(m_session.shownPicture());
    showSuggestion();
}

void TForm5::showSuggestion()
{
    const std::optional<AuraPointXY> chakra6 = m_session.suggestedChakra6();
    const std::optional<AuraPointXY> chakra1 = m_session.suggestedChakra1();
    std::vector<PositionMarker> rings;
    const QSizeF size = shownMarkerSize(Image1->width(), Image1->height());
    if (chakra6)
        rings.push_back({*chakra6, size, rgbFromBgr(m_state.ChakraColor[6])});
    if (chakra1)
        rings.push_back({*chakra1, size, rgbFromBgr(m_state.ChakraColor[1])});
    Image1->setSuggestedMarkers(rings);
    Button6->setVisible(!rings.empty());
    Button6->setEnabled(Image1->isEnabled() && m_session.suggestionIsNext());

    QStringList lines = m_hintLines;
    QString suggestion = HintSuggestion(chakra6.has_value(), chakra1.has_value());
    if (suggestion.isEmpty() && m_session.suggestionNeedsPart())
        suggestion = HintSuggestionInPart();
    if (suggestion.isEmpty() && m_finderMissing && m_photographLoaded)
        suggestion = HintNoSuggestions();
    if (!suggestion.isEmpty())
        lines.prepend(suggestion);
    setCentredLines(Memo1, lines);
}

void TForm5::Edit1Change()
{
    if (Edit1->text().isEmpty())
        return;
    showHint(kNameTyped, HintPosition());
    Button2->setEnabled(true);
    Image1->setEnabled(true);
    m_session.nameChanged(Edit1->text());
    showSuggestion();
}

void TForm5::loadTemplate(const QString &fileName)
{
    try {
        Image2->setPicture(loadPicture(dataFilePath(m_state.AppDir, fileName)));
        Image2->show();
    } catch (const Error &) {
        // The template only points out where to click: without it the
        // positioning goes on.
        Image2->hide();
    }
}

void TForm5::Button2Click()
{
    EnableButtons();
    showHint(kPositioning, HintChakra6());
    m_session.startPositioning();
    Image2->move(Image2->x(), templateTopForChakra6(Image1->height()));
    loadTemplate(QStringLiteral("bild10.bmp"));
    Image1->setEnabled(true);
    showSuggestion();
}

void TForm5::markChakra(int k)
{
    // Drawn over the shown picture at the size a 640 x 480 photograph gives
    // it, so that it shows as well on a camera photograph.
    const auto chakra = static_cast<std::size_t>(k);
    Image1->addMarker({m_state.AuraPoint[chakra], shownMarkerSize(Image1->width(), Image1->height()),
                       rgbFromBgr(m_state.ChakraColor[chakra])});
}

void TForm5::Image1MouseDown(QPoint position)
{
    if (m_session.clickState() == ChakraPositioning::NameTyped)
        Button2Click();
    positioned(m_session.click(position, Image1->size()));
}

void TForm5::Button6Click()
{
    // The shortcut reaches here in any step.
    if (!Button6->isVisible() || !Button6->isEnabled())
        return;
    if (m_session.clickState() == ChakraPositioning::NameTyped)
        Button2Click();
    for (const ChakraPositioning::Outcome &outcome : m_session.takeSuggestion())
        positioned(outcome);
}

void TForm5::keepTemplateClearOfRing()
{
    const std::optional<AuraPointXY> chakra1 = m_session.suggestedChakra1();
    if (!chakra1 || m_session.picture().isNull())
        return;
    // The ring as Image1 shows it (the part stretched to fill it), in the
    // panel's pixels like the template.
    const QSizeF size = shownMarkerSize(Image1->width(), Image1->height());
    const QPointF centre(Image1->x() + (chakra1->X + 0.5) * Image1->width() / m_session.picture().width(),
                         Image1->y() + (chakra1->Y + 0.5) * Image1->height() / m_session.picture().height());
    const QRectF ring(centre - QPointF(size.width() / 2, size.height() / 2), size);
    Image2->setGeometry(templateClearOf(Image2->geometry(), ring, Image1->x(), Image1->width()));
}

void TForm5::positioned(const ChakraPositioning::Outcome &outcome)
{
    switch (outcome.step) {
    case ChakraPositioning::Step::Ignored: return;
    case ChakraPositioning::Step::Chakra6Rejected:
    case ChakraPositioning::Step::Chakra1Rejected: m_dialogs.information(this, outcome.message); return;
    case ChakraPositioning::Step::Chakra6Accepted:
        markChakra(6);
        Image2->move(Image2->x(), templateTopForChakra1(Image1->height(), Image2->height()));
        keepTemplateClearOfRing();
        loadTemplate(QStringLiteral("bild9.bmp"));
        showHint(kPositioning, HintChakra1());
        return;
    case ChakraPositioning::Step::Chakra1Accepted:
        Image2->hide();
        for (int k = kChakraCount; k >= 1; --k)
            markChakra(k);
        EnableButtons();
        showHint(kPositioned, HintAura());
        Button3->setEnabled(true);
        Button3->setFocus();
        return;
    }
}

void TForm5::Button3Click()
{
    m_state.PersonName = toWindows1252(Edit1->text());
    const QDateTime now = QDateTime::currentDateTime();
    m_state.RecordDate = formatRecordDate(now);
    m_state.RecordTime = formatRecordTime(now);
    // A new visit: no set saved yet, no note.
    m_state.DataSetPath.clear();
    m_state.VisitNote.clear();
    setColour(Memo1, QPalette::Base, kNeutral);
    Image3->show();
    Image3->raise();
    m_state.FreshOpen = 1;
    m_helpTitleBefore = m_windows.FormHilfe->caption();
    m_windows.Form1->GetHilfeText(6);
    m_windows.FormHilfe->setCaption(QStringLiteral("Hilfe zu Velisto-Foto und Auswertung"));
    // The render runs meanwhile, on a copy of the points (a click again
    // starts it anew); the waiting picture stays until the evaluation view
    // takes over.
    m_rendered.reset();
    m_waitOver = false;
    m_rendering.start(m_session.picture(), m_state);
    Timer1->start();
}

void TForm5::Timer1Timer()
{
    Timer1->stop();
    m_waitOver = true;
    showAuraWhenReady();
}

void TForm5::auraRendered(const AuraRendering::Outcome &outcome)
{
    m_rendered = outcome;
    showAuraWhenReady();
}

void TForm5::showAuraWhenReady()
{
    if (!m_waitOver || !m_rendered)
        return;
    const AuraRendering::Outcome outcome = std::move(*m_rendered);
    m_rendered.reset();
    m_waitOver = false;
    if (outcome.failure) {
        // The points stay as placed, for another try.
        renderFailed();
        std::rethrow_exception(outcome.failure); // to the error box
    }
    m_state.AuraPoint = outcome.auraPoints;
    Image3->hide();

    ReleaseMain = 0;
    close();
    m_state.FreshOpen = 1;
    TForm6 &evaluation = m_windows.window<TForm6>();
    evaluation.setAuraPicture(outcome.aura);
    evaluation.showAndActivate();
    evaluation.takeOverFullScreen(isFullScreenMode(this));
}

void TForm5::Button4Click()
{
    toggleFullScreen(Button4, kNormalOuterSize);
    m_templateToggled = true;
    placeTemplate();
}

void TForm5::placeTemplate()
{
    if (!m_templateToggled)
        return;
    // The template's top stays where the positioning put it.
    Image2->setGeometry(templatePlace(Image1->width(), Image2->y(), isFullScreenMode(this)));
}

void TForm5::resizeEvent(QResizeEvent *event)
{
    ProtocolWindow::resizeEvent(event);
    // The window may reach its full-screen size only after the toggle.
    placeTemplate();
}

void TForm5::Button5Click() { m_windows.FormHilfe->showAndActivate(); }

void TForm5::renderFailed()
{
    // Undone before the error box: when it closes, this window becomes active
    // again and must not prepare itself afresh, so the photograph, the name
    // and the chakra points stay for another try.
    Image3->hide();
    // The hint to press "Aura ermitteln" gets back the colour of its step.
    setColour(Memo1, QPalette::Base, kPositioned);
    m_state.FreshOpen = 0;
    m_windows.Form1->GetHilfeText(5);
    m_windows.FormHilfe->setCaption(m_helpTitleBefore);
    Button3->setEnabled(true);
    Button3->setFocus();
}

void TForm5::dropAura()
{
    Timer1->stop();
    m_rendering.drop();
    m_rendered.reset();
    m_waitOver = false;
    Image3->hide();
}

void TForm5::FormClose()
{
    dropAura();
    // Saved before the main window takes over: its activation reloads the
    // settings file. A failed save is reported and the window still closes.
    runCommand(this, m_dialogs, [this] { saveSettings(this, m_dialogs, m_state); });
    // A closed window keeps no photograph (a camera's takes hundreds of
    // megabytes) and looks for no person; the next opening shows the start
    // picture again.
    m_session.end();
    ProtocolWindow::FormClose();
}

} // namespace velisto
