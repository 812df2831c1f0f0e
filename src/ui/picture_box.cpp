#include "picture_box.h"

#include <QPainter>

namespace velisto {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // No smoothing: the fast scaling keeps the colour field fluid at 1 ms.
    painter.drawImage(rect(), m_picture);
}

} // namespace velisto
