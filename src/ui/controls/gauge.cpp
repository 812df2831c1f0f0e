/*
 * Keeps one percentage from which both the bar and the text are painted; setting it schedules a
 * repaint, and the automatic background fill clears the previous state first.
 */
#include "controls/gauge.h"

#include "framework/control_colours.h"

#include <QPainter>

namespace velisto {

Gauge::Gauge(Kind kind, const QColor &barColour, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_barColour(barColour)
{
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Qt::black);
    setColour(this, QPalette::WindowText, Qt::white);
}

void Gauge::setProgress(int percent)
{
    m_progress = qBound(0, percent, 100);
    update();
}

QString Gauge::text() const { return QStringLiteral("%1%").arg(m_progress); }

void Gauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_kind == Kind::VerticalBar) {
        // Whole pixels, rounded down: at height 50 and 75 percent, 37 rows are filled, starting at
        // y = 13.
        const int filled = height() * m_progress / 100;
        painter.fillRect(QRect(0, height() - filled, width(), filled), m_barColour);
    }
    // Written after the bar, which would otherwise cover the text.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace velisto
