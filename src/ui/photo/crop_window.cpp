#include "photo/crop_window.h"

#include "controls/centred_lines.h"
#include "framework/command_guard.h"
#include "framework/help_window_role.h"
#include "framework/window_geometry.h"
#include "framework/window_registry.h"
#include "photo/crop_frame.h"
#include "photo/crop_frame_view.h"
#include "photo/photo_session.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

namespace velisto {
namespace {

constexpr QSize kClientSize(834, 489);

QStringList HintCrop(bool partTakenBefore)
{
    return {QStringLiteral("  "),
            QStringLiteral(" Legen Sie den Rahmen"),
            QStringLiteral(" um die Person: Kopf"),
            QStringLiteral(" oben, Füße unten."),
            QStringLiteral(" "),
            QStringLiteral(" Ziehen verschiebt ihn,"),
            QStringLiteral(" eine Ecke, das Mausrad"),
            QStringLiteral(" und + / − ändern die"),
            QStringLiteral(" Größe, die Pfeiltasten"),
            QStringLiteral(" verschieben ihn, mit"),
            QStringLiteral(" Umschalt weiter."),
            QStringLiteral(" "),
            QStringLiteral(" Eingabe: Übernehmen"),
            partTakenBefore ? QStringLiteral(" Esc: Abbrechen") : QStringLiteral(" Esc: Ganzes Bild")};
}

// The hint once the frame lies around the person the program found: how
// to change it stays as before.
QStringList HintCropSuggested()
{
    QStringList lines = {QStringLiteral("  "),
                         QStringLiteral(" Vorschlag: Der Rahmen"),
                         QStringLiteral(" liegt um die Person, die"),
                         QStringLiteral(" das Programm gefunden"),
                         QStringLiteral(" hat. Passt er, drücken"),
                         QStringLiteral(" Sie einfach Eingabe.")};
    const QStringList unchanged = HintCrop(false);
    return lines + unchanged.mid(unchanged.indexOf(QStringLiteral(" ")));
}

// Said below the hint while the frame holds too few of the photograph's
// pixels for a good print.
QStringList HintTooSmallToPrint(QSize part)
{
    return {QStringLiteral(" "), QStringLiteral(" Zu klein für einen"),
            QStringLiteral(" guten Druck: %1 × %2").arg(part.width()).arg(part.height()),
            QStringLiteral(" Pixel (gut ab %1 × %2).").arg(kGoodPrintPart.width()).arg(kGoodPrintPart.height())};
}

} // namespace

CropWindow::CropWindow(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("CropWindow"), QStringLiteral("Bildausschnitt wählen"),
                     kClientSize)
{
    // The photo window stays in use behind it: closing gives nothing back.
    ReleaseMain = 0;
    setBackgroundColour(QColor(128, 128, 128));

    Panel1 = addBlackPanel("Panel1", QRect(0, 0, 650, 490), AnchorAll, Bevel::Lowered, 5);
    Image1 = placeControl(new CropFrameView(Panel1), "Image1", QRect(5, 5, 640, 480), AnchorAll);
    Button1 = addButton("Button1", QStringLiteral("Übernehmen"), QRect(672, 24, 140, 30), AnchorTop | AnchorRight, 11,
                        true);
    Button2 = addButton("Button2", QStringLiteral("Ganzes Bild"), QRect(672, 66, 101, 30), AnchorTop | AnchorRight, 11,
                        true);
    Button5 = addButton("Button5", QStringLiteral("?"), QRect(780, 66, 30, 30), AnchorTop | AnchorRight, 16, true);
    Button4 = addButton("Button4", QStringLiteral("Ganzes Bild mit Rand"), QRect(672, 108, 140, 30),
                        AnchorTop | AnchorRight, 11, true);
    Button3 = addButton("Button3", QStringLiteral("Anderes Foto …"), QRect(672, 150, 140, 30), AnchorTop | AnchorRight,
                        11, true);
    // "Übernehmen" is the default button: Return takes the frame whatever
    // has the focus (the window's keyPressEvent gets it from the others).
    // "?" takes no focus, so that Return after the help does not open it again.
    for (QPushButton *button : {Button1, Button2, Button5, Button4, Button3})
        button->setAutoDefault(false);
    Button1->setDefault(true);
    Button5->setFocusPolicy(Qt::NoFocus);
    Memo1 = placeControl(newGuidanceBox(this), "Memo1", QRect(672, 192, 140, 280), AnchorTop | AnchorRight);
    setCentredLines(Memo1, HintCrop(false));
    setTabOrderChain({Button1, Button2, Button4, Button3});

    // The buttons would take the arrow keys to move the focus among
    // themselves: as shortcuts of the window they move the frame instead.
    const std::pair<Qt::Key, QPoint> arrows[] = {{Qt::Key_Left, QPoint(-1, 0)},
                                                 {Qt::Key_Right, QPoint(1, 0)},
                                                 {Qt::Key_Up, QPoint(0, -1)},
                                                 {Qt::Key_Down, QPoint(0, 1)}};
    // With Shift they move it a tenth of the photograph, for the long way
    // from the head to the feet.
    for (const auto &[key, direction] : arrows) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this, step = direction] { Image1->moveFrame(step * arrowStep(Image1->photoSize())); });
        connect(new QShortcut(QKeySequence(Qt::SHIFT | key), this), &QShortcut::activated, this,
                [this, step = direction] { Image1->moveFrame(largeArrowOffset(step, Image1->photoSize())); });
    }

    // Both guard themselves: an error shows over the owner.
    connect(Button1, &QPushButton::clicked, this, &CropWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &CropWindow::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &CropWindow::Button4Click);
    connect(Button5, &QPushButton::clicked, this, command(&CropWindow::Button5Click));
    connect(Button3, &QPushButton::clicked, this, command(&CropWindow::Button3Click));
}

void CropWindow::follow(QWidget *owner, PhotoSession &session)
{
    m_owner = owner;
    if (m_session != &session) {
        if (m_session)
            disconnect(m_session, nullptr, this, nullptr);
        m_session = &session;
        connect(m_session, &PhotoSession::choiceChanged, this, &CropWindow::showChoice);
    }
}

QSize CropWindow::photographArea() const { return Image1->size() * Image1->devicePixelRatio(); }

void CropWindow::showChoice()
{
    const PhotoSession::PartChoice *choice = m_session->choice();
    if (!choice) {
        closeChoice();
        return;
    }
    const bool opening = !isVisible();
    if (opening)
        open();
    Image1->showChoice(m_session);
    QStringList hint = choice->frameSuggested ? HintCropSuggested() : HintCrop(choice->partBefore.has_value());
    if (tooSmallToPrintWell(choice->frame.size()))
        hint += HintTooSmallToPrint(choice->frame.size());
    setCentredLines(Memo1, hint);
    if (opening) {
        showAndActivate();
        Button1->setFocus();
    }
}

void CropWindow::open()
{
    // A child window of the owner while the user chooses, modal to it: the
    // owner keeps its look but takes no input until the part is chosen.
    setParent(m_owner, windowFlags());
    setWindowModality(Qt::WindowModal);
    if (m_owner)
        move(m_owner->geometry().center() - rect().center());
    else
        centreOnScreen(this);
}

void CropWindow::closeChoice()
{
    if (!isVisible())
        return;
    hide();
    // The photo window holds the photograph from here on.
    Image1->releasePhotograph();
    // The program's window list owns this window, not the owner.
    setParent(nullptr, windowFlags());
    // Qt hands the activation back to no window by itself.
    if (m_owner && m_owner->isVisible())
        m_owner->activateWindow();
}

void CropWindow::finish(void (PhotoSession::*ending)())
{
    if (m_session)
        runCommand(m_owner ? m_owner : this, m_dialogs, [&] { (m_session->*ending)(); });
}

void CropWindow::cancel() { finish(&PhotoSession::cancelChoice); }

void CropWindow::Button1Click() { finish(&PhotoSession::takeFrame); }

void CropWindow::Button2Click() { finish(&PhotoSession::takeWholePhotograph); }

void CropWindow::Button4Click() { finish(&PhotoSession::takeWholePhotographWithBorder); }

void CropWindow::Button5Click() { m_windows.FormHilfe->showAndActivate(); }

void CropWindow::Button3Click() { emit otherPhotographWanted(); }

void CropWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Button1Click(); return;
    case Qt::Key_Escape: cancel(); return;
    case Qt::Key_Plus: Image1->stepFrame(1); return;
    case Qt::Key_Minus: Image1->stepFrame(-1); return;
    default: ProgramWindow::keyPressEvent(event);
    }
}

void CropWindow::FormClose() { cancel(); }

} // namespace velisto
