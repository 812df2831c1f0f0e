#include "controls/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace velisto {
namespace {

// Scaling a picture many times the control's area on every paint would
// stall the window: above this ratio it is scaled once per size.
constexpr qint64 kScaledCopyAreaRatio = 4;

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage &picture) { setPicture(picture, SharperDrawing()); }

void PictureBox::setPicture(const QImage &picture, SharperDrawing sharper)
{
    m_picture = picture;
    m_sharper = std::move(sharper);
    m_chart = ChartDrawing();
    m_scaled = QImage();
    m_markers.clear();
    m_suggested.clear();
    update();
}

void PictureBox::setChart(const ChartDrawing &chart)
{
    setPicture(chart.picture());
    m_chart = chart;
}

void PictureBox::showCopyOf(const PictureBox &other)
{
    setPicture(other.m_picture, other.m_sharper);
    m_chart = other.m_chart;
}

void PictureBox::addMarker(const PositionMarker &marker)
{
    m_markers.push_back(marker);
    // Only the marker's square is painted again: the picture below it comes
    // from the scaled copy, so a click on a camera photograph shows at once.
    const QSizeF reach = marker.size / 2 + QSizeF(2, 2);
    const QPointF centre = shownCentre(marker.point);
    update(QRectF(centre - QPointF(reach.width(), reach.height()), 2 * reach).toAlignedRect());
}

void PictureBox::setSuggestedMarkers(const std::vector<PositionMarker> &markers)
{
    m_suggested = markers;
    update();
}

QPointF PictureBox::shownCentre(AuraPointXY pixel) const
{
    if (m_picture.isNull())
        return QPointF();
    // Pixel (x, y) covers x .. x + 1 of the picture: its centre is at x + 0.5.
    return QPointF((pixel.X + 0.5) * width() / m_picture.width(), (pixel.Y + 0.5) * height() / m_picture.height());
}

QSize PictureBox::screenPixels() const { return size() * devicePixelRatio(); }

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    const QSize pixels = screenPixels();
    const qint64 pictureArea = qint64(m_picture.width()) * m_picture.height();
    if (!m_chart.isNull() || (m_sharper && devicePixelRatio() != 1)) {
        // Drawn once per size, in the screen's own pixels.
        if (m_scaled.size() != pixels) {
            m_scaled = m_chart.isNull() ? m_sharper(pixels) : m_chart.picture(pixels);
            m_scaled.setDevicePixelRatio(devicePixelRatio());
        }
        painter.drawImage(rect(), m_scaled);
    } else if (pictureArea <= kScaledCopyAreaRatio * pixels.width() * pixels.height()) {
        // No smoothing: the fast scaling keeps the colour field fluid at 1 ms.
        painter.drawImage(rect(), m_picture);
    } else {
        if (m_scaled.size() != pixels) {
            m_scaled = m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            m_scaled.setDevicePixelRatio(devicePixelRatio());
        }
        painter.drawImage(0, 0, m_scaled);
    }
    for (const PositionMarker &marker : m_suggested)
        paintSuggestedMarker(painter, shownCentre(marker.point), marker.size, marker.colour);
    for (const PositionMarker &marker : m_markers)
        paintPositionMarker(painter, shownCentre(marker.point), marker.size, marker.colour);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->position().toPoint(), event->button());
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emit released();
    event->accept();
}

} // namespace velisto
