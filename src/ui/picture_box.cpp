#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace velisto {
namespace {

// Scaling a picture many times the control's area on every paint would
// stall the window: above this ratio it is scaled once per size.
constexpr qint64 kScaledCopyAreaRatio = 4;

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_scaled = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    const qint64 pictureArea = qint64(m_picture.width()) * m_picture.height();
    if (pictureArea <= kScaledCopyAreaRatio * width() * height()) {
        // No smoothing: the fast scaling keeps the colour field fluid at 1 ms.
        painter.drawImage(rect(), m_picture);
        return;
    }
    if (m_scaled.size() != size())
        m_scaled = m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.drawImage(0, 0, m_scaled);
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
