#pragma once
// Colouring a control: one role of its palette (text, background, ...)
// changed, the others left as they are.
#include <QColor>
#include <QPalette>

class QWidget;

namespace velisto {

void setColour(QWidget *control, QPalette::ColorRole role, const QColor &colour);

} // namespace velisto
