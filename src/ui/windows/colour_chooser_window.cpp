/*
 * Lets the user give each chakra its own colour: a click in the palette picks one, and a click on
 * the figure puts it on the chakra at that height. PickedColor carries the colour from the first
 * click to the second, and the label of the step just done takes that colour. A click on the
 * figure changes the shared state at once; Button1Click then passes that state to saveSettings.
 * The circles are painted into m_figure, which reaches the screen through showFigure, so a change
 * to it must be followed by that call.
 */
#include "windows/colour_chooser_window.h"

#include "base/colour_value.h"
#include "base/shared_state.h"
#include "controls/figure_picture.h"
#include "controls/gauge.h"
#include "controls/picture_box.h"
#include "framework/control_colours.h"
#include "framework/program_font.h"
#include "framework/settings_saving.h"
#include "framework/window_registry.h"
#include "palette/colour_palette.h"
#include "windows/help_window.h"

#include <QLabel>
#include <QPushButton>

namespace velisto {
namespace {

// Bounds the fixed places given in createControls: the figure at (798, 6), 100 by 320, ends at 898
// and 326, which leaves 8 pixels to the right and 6 below.
constexpr QSize kClientSize(906, 332);
// The figure control shows this top-left part of the figure picture.
constexpr QSize kFigureShown(100, 320);

} // namespace

TForm2::TForm2(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form2"), QStringLiteral("Chakrenfarbe auswählen"),
                     kClientSize),
      m_figure(loadFigurePicture())
{
    setBackgroundColour(Qt::black);
    // The figure is already loaded by the initializer list, which createControls needs because it
    // calls showFigure; connectCommands in turn needs the controls to exist.
    createControls();
    connectCommands();
}

void TForm2::createControls()
{
    const Anchors fixed = AnchorLeft | AnchorTop;
    Image1 = placeControl(new PictureBox(this), "Image1", QRect(12, 12, 775, 255), fixed);
    Image1->setCursor(Qt::CrossCursor);
    Image2 = placeControl(new PictureBox(this), "Image2", QRect(798, 6, kFigureShown.width(), kFigureShown.height()),
                          fixed);
    showFigure();

    const std::array<const char *, 3> names{"Gauge1", "Gauge2", "Gauge3"};
    const std::array<QColor, 3> colours{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    const std::array<int, 3> lefts{284, 316, 346};
    std::array<Gauge *, 3> gauges{};
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        gauges[i] = placeControl(new Gauge(Gauge::Kind::VerticalBar, colours[i], this), names[i],
                                 QRect(lefts[i], 276, 25, 50), fixed);
        gauges[i]->setFont(programFont(11));
        // This value lasts only until PrepareFreshOpening sets the gauges to 0.
        gauges[i]->setProgress(30);
    }
    Gauge1 = gauges[0];
    Gauge2 = gauges[1];
    Gauge3 = gauges[2];

    Label1 = addLabel("Label1", QStringLiteral("Bitte klicken Sie auf die gewünschte Farbe "), QPoint(16, 295));
    Label2 = addLabel("Label2", QStringLiteral("und dann auf das entsprechende Chakra"), QPoint(390, 295));

    Button1 = addButton("Button1", QStringLiteral("Speichern"), QRect(640, 286, 101, 33), fixed);
    Button2 = addButton("Button2", QStringLiteral("?"), QRect(754, 286, 30, 30), fixed, 16, true);
}

QLabel *TForm2::addLabel(const char *name, const QString &caption, QPoint place)
{
    auto *label = new QLabel(caption, this);
    // The font must be set before sizeHint is asked below, or the label would get the width its
    // text has in another font.
    label->setFont(programFont(12, true));
    setColour(label, QPalette::WindowText, Qt::white);
    // As wide as its text, like a label that sizes itself.
    return placeControl(label, name, QRect(place, label->sizeHint()), AnchorLeft | AnchorTop);
}

void TForm2::connectCommands()
{
    connect(Button1, &QPushButton::clicked, this, command(&TForm2::Button1Click));
    connect(Button2, &QPushButton::clicked, this, command(&TForm2::Button2Click));
    connect(Image1, &PictureBox::pressed, this, command(&TForm2::Image1MouseDown));
    connect(Image2, &PictureBox::pressed, this, command(&TForm2::Image2MouseDown));
}

// Hands Image2 a copy of the figure's top-left part as it is now, together with a function that
// draws the same part for a given pixel size from a freshly loaded figure, the chakra colours and
// the radius.
void TForm2::showFigure()
{
    const QRect shown(QPoint(0, 0), kFigureShown);
    Image2->setPicture(m_figure.copy(shown),
                       [plain = loadFigurePicture(), shown, colours = m_state.ChakraColor, radius = int(CircleRadius)](
                           QSize pixels) { return sharpCircleFigure(plain, shown, colours, radius, pixels); });
}

void TForm2::PaintColors() { Image1->setPicture(velisto::PaintColors()); }

// PickedColor is left alone although the gauges go back to 0, so a click on the figure before any
// new pick applies the colour of the last opening.
void TForm2::PrepareFreshOpening()
{
    PaintColors();
    setColour(Label1, QPalette::WindowText, Qt::white);
    setColour(Label2, QPalette::WindowText, Qt::white);
    CircleRadius = 10;
    // Chakras count from 1, so entry 0 of ChakraColor is not read. The figure is not loaded again:
    // the circles go over those of the last opening.
    for (int k = kChakraCount; k >= 1; --k)
        paintChakraCircle(m_figure, k, m_state.ChakraColor[static_cast<std::size_t>(k)], CircleRadius);
    showFigure();
    Gauge1->setProgress(0);
    Gauge2->setProgress(0);
    Gauge3->setProgress(0);
}

void TForm2::Image1MouseDown(QPoint position)
{
    // The constructor paints no palette, and without one there would be no pixel to read a colour
    // from.
    if (Image1->picture().isNull())
        PaintColors();
    const QPoint pixel = palettePixelAt(position, Image1->size());
    PickedColor = paletteColour(Image1->picture(), pixel.x(), pixel.y());
    const ColourParts parts = splitColour(PickedColor);
    Gauge1->setProgress(gaugePercent(parts.red));
    Gauge2->setProgress(gaugePercent(parts.green));
    Gauge3->setProgress(gaugePercent(parts.blue));
    // PickedColor holds red in its lowest byte, QColor expects blue there: 255 is red here and
    // would come out blue without the conversion.
    setColour(Label1, QPalette::WindowText, QColor(rgbFromBgr(PickedColor)));
    setColour(Label2, QPalette::WindowText, Qt::white);
}

void TForm2::Image2MouseDown(QPoint position)
{
    // Only the height of the click counts, not how far left or right it is; 0 means that no chakra
    // lies there, and then just the label colours change.
    const int k = chakraAtFigureRow(position.y(), CircleRadius);
    if (k != 0) {
        paintChakraCircle(m_figure, k, PickedColor, CircleRadius);
        m_state.ChakraColor[static_cast<std::size_t>(k)] = PickedColor;
        // Comes after both the circle and the stored colour are set, since showFigure reads the
        // two of them.
        showFigure();
    }
    setColour(Label1, QPalette::WindowText, Qt::white);
    setColour(Label2, QPalette::WindowText, QColor(rgbFromBgr(PickedColor)));
}

void TForm2::Button1Click()
{
    // The window closes whatever comes of the saving, as no result is looked at here.
    saveSettings(this, m_dialogs, m_state);
    close();
}

void TForm2::Button2Click() { m_windows.FormHilfe->showAndActivate(); }

} // namespace velisto
