/*
 * Makes a label behave like a button: the mouse handlers accept each event, so it does not travel
 * on to the parent, and report it as signals.
 */
#include "controls/click_panel.h"

#include "framework/control_colours.h"

#include <QMouseEvent>

namespace velisto {

ClickPanel::ClickPanel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Without this the palette's Window colour would not be filled in behind the caption.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

// The qualified name is needed: the member hides the free function of the same name.
void ClickPanel::setColour(const QColor &colour) { velisto::setColour(this, QPalette::Window, colour); }

QColor ClickPanel::colour() const { return palette().color(QPalette::Window); }

void ClickPanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseDown();
}

void ClickPanel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A click is a release of the left button over the panel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    // Sent for every button, also when the release lies outside the panel, and after clicked()
    // when both apply.
    emit mouseUp();
}

} // namespace velisto
