/*
 * Changes a copy of the control's palette and sets it back, which keeps the other roles.
 */
#include "framework/control_colours.h"

#include <QWidget>

namespace velisto {

void setColour(QWidget *control, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

} // namespace velisto
