#pragma once
// TForm2: the chakra colour chooser, a palette and a figure to give each chakra its colour.
#include "framework/protocol_window.h"

#include <QImage>
#include <cstdint>

class QLabel;
class QPushButton;

namespace velisto {

class Gauge;
class PictureBox;

class TForm2 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm2(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    PictureBox *Image1;   // the palette
    PictureBox *Image2;   // the chakra figure with its circles
    Gauge *Gauge1;        // red part of the picked colour, percent
    Gauge *Gauge2;        // green
    Gauge *Gauge3;        // blue
    QLabel *Label1;       // first half of the instruction
    QLabel *Label2;       // second half
    QPushButton *Button1; // "Speichern"
    QPushButton *Button2; // "?"

    // The colour last picked in the palette, kept from one opening to the
    // next; black before the first pick.
    std::int32_t PickedColor = 0;
    std::uint8_t CircleRadius = 10;

    // Paints the palette into Image1.
    void PaintColors();
    void Image1MouseDown(QPoint position);
    void Image2MouseDown(QPoint position);
    void Button1Click();
    void Button2Click();

    // The figure picture with its circles, whole (Image2 shows its top-left part).
    const QImage &figure() const { return m_figure; }

protected:
    void PrepareFreshOpening() override;

private:
    void createControls();
    QLabel *addLabel(const char *name, const QString &caption, QPoint place);
    void connectCommands();
    void showFigure();

    QImage m_figure;
};

} // namespace velisto
