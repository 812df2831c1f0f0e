#include "photo/crop_frame_view.h"

#include "base/arithmetic.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace velisto {
namespace {

constexpr int kHandleHalf = 4;   // the corner squares are 9 screen pixels across
constexpr int kHandleReach = 10; // how near a corner a press grabs it
const QColor kDimmed(0, 0, 0, 150);
const QColor kFrameColour(255, 255, 255);
constexpr int kWheelNotch = 120; // eighths of a degree in one notch

// A corner of a frame: of a QRectF, its edge point (photograph pixels); of
// a QRect, its corner pixel (on screen, where the handle is centred).
template <typename Rect>
auto cornerOf(const Rect &frame, FrameCorner corner)
{
    switch (corner) {
    case FrameCorner::TopLeft: return frame.topLeft();
    case FrameCorner::TopRight: return frame.topRight();
    case FrameCorner::BottomLeft: return frame.bottomLeft();
    case FrameCorner::BottomRight: return frame.bottomRight();
    }
    return frame.topLeft();
}

constexpr FrameCorner kCorners[] = {FrameCorner::TopLeft, FrameCorner::TopRight, FrameCorner::BottomLeft,
                                    FrameCorner::BottomRight};

} // namespace

CropFrameView::CropFrameView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void CropFrameView::setPhotograph(const QImage &shown, QSize photoSize)
{
    m_shown = shown;
    m_photoSize = photoSize;
    m_frame = largestCentredFrame(photoSize);
    m_drag = Drag::None;
    placePhotograph();
}

void CropFrameView::releasePhotograph()
{
    m_shown = QImage();
    m_scaled = QImage();
}

void CropFrameView::setFrame(const QRect &frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
}

void CropFrameView::moveFrame(QPoint offset) { setFrame(movedFrame(m_frame, offset, m_photoSize)); }

void CropFrameView::stepFrame(int steps) { setFrame(steppedFrame(m_frame, steps, m_photoSize, leastWidth())); }

int CropFrameView::leastWidth() const { return leastFrameWidth(m_photoSize, m_placed.width()); }

void CropFrameView::placePhotograph()
{
    m_placed = fittedRect(m_photoSize, size());
    // Scaled once here, so every repaint while dragging only copies pixels.
    // A camera photograph is first thinned out to twice the size shown,
    // which keeps the smooth scaling short.
    m_scaled = QImage();
    if (!m_placed.isEmpty() && !m_shown.isNull()) {
        QImage source = m_shown;
        if (source.width() > 4 * m_placed.width() && source.height() > 4 * m_placed.height())
            source = source.scaled(m_placed.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_scaled = source.scaled(m_placed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    }
    update();
}

void CropFrameView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The first showing also reports the size the photograph was placed for.
    if (fittedRect(m_photoSize, size()) != m_placed)
        placePhotograph();
}

QRect CropFrameView::frameOnScreen() const
{
    if (m_photoSize.isEmpty())
        return QRect();
    const double scale = static_cast<double>(m_placed.width()) / m_photoSize.width();
    const auto at = [scale](double value) { return static_cast<int>(Round(value * scale)); };
    const QPoint topLeft(m_placed.x() + at(m_frame.x()), m_placed.y() + at(m_frame.y()));
    const QPoint end(m_placed.x() + at(m_frame.x() + m_frame.width()),
                     m_placed.y() + at(m_frame.y() + m_frame.height()));
    return QRect(topLeft, end - QPoint(1, 1));
}

QPointF CropFrameView::toPhoto(QPointF viewPoint) const
{
    if (m_placed.isEmpty())
        return QPointF();
    const double scale = static_cast<double>(m_photoSize.width()) / m_placed.width();
    return (viewPoint - m_placed.topLeft()) * scale;
}

void CropFrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_scaled.isNull())
        return;
    painter.drawImage(m_placed.topLeft(), m_scaled);
    const QRect frame = frameOnScreen();
    // The outside dimmed: above, below, left and right of the frame.
    const QRect &photo = m_placed;
    painter.fillRect(QRect(photo.left(), photo.top(), photo.width(), frame.top() - photo.top()), kDimmed);
    painter.fillRect(QRect(photo.left(), frame.bottom() + 1, photo.width(), photo.bottom() - frame.bottom()), kDimmed);
    painter.fillRect(QRect(photo.left(), frame.top(), frame.left() - photo.left(), frame.height()), kDimmed);
    painter.fillRect(QRect(frame.right() + 1, frame.top(), photo.right() - frame.right(), frame.height()), kDimmed);

    painter.setPen(QPen(kFrameColour, 1));
    // A 1-pixel outline covers one pixel more than the rectangle's size.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    // Thirds help to place a head or a body.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (int i = 1; i <= 2; ++i) {
        const int x = frame.left() + frame.width() * i / 3;
        const int y = frame.top() + frame.height() * i / 3;
        painter.drawLine(x, frame.top() + 1, x, frame.bottom() - 1);
        painter.drawLine(frame.left() + 1, y, frame.right() - 1, y);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kFrameColour);
    for (const FrameCorner corner : kCorners) {
        const QPoint centre = cornerOf(frame, corner);
        painter.drawRect(QRect(centre - QPoint(kHandleHalf, kHandleHalf), QSize(2 * kHandleHalf, 2 * kHandleHalf)));
    }
}

std::optional<FrameCorner> CropFrameView::cornerAt(QPointF viewPoint) const
{
    const QRect frame = frameOnScreen();
    // Inside the frame only the handle itself grabs its corner: a press
    // anywhere else inside moves the frame. Outside, a near miss does too.
    const int reach = frame.contains(viewPoint.toPoint()) ? kHandleHalf : kHandleReach;
    for (const FrameCorner corner : kCorners) {
        const QPointF distance = viewPoint - QPointF(cornerOf(frame, corner));
        if (std::abs(distance.x()) <= reach && std::abs(distance.y()) <= reach)
            return corner;
    }
    return std::nullopt;
}

void CropFrameView::showCursorFor(QPointF viewPoint)
{
    if (const std::optional<FrameCorner> corner = cornerAt(viewPoint)) {
        const bool falling = *corner == FrameCorner::TopLeft || *corner == FrameCorner::BottomRight;
        setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (frameOnScreen().contains(viewPoint.toPoint())) {
        setCursor(m_drag == Drag::Move ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void CropFrameView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->position();
    m_pressPoint = point;
    m_frameAtPress = m_frame;
    if (const std::optional<FrameCorner> corner = cornerAt(point)) {
        m_drag = Drag::Corner;
        m_corner = *corner;
        // The corner keeps its place under the pointer: no jump at the press.
        const QPointF exact = cornerOf(QRectF(m_frame), m_corner);
        m_grabOffset = exact - toPhoto(point);
    } else if (frameOnScreen().contains(point.toPoint())) {
        m_drag = Drag::Move;
    }
    showCursorFor(point);
}

void CropFrameView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    if (m_drag == Drag::Move) {
        const QPointF offset = toPhoto(point) - toPhoto(m_pressPoint);
        setFrame(movedFrame(m_frameAtPress,
                            QPoint(static_cast<int>(Round(offset.x())), static_cast<int>(Round(offset.y()))),
                            m_photoSize));
    } else if (m_drag == Drag::Corner) {
        setFrame(
            cornerDraggedFrame(m_frameAtPress, m_corner, toPhoto(point) + m_grabOffset, m_photoSize, leastWidth()));
    } else {
        showCursorFor(point);
    }
}

void CropFrameView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drag = Drag::None;
    showCursorFor(event->position());
}

void CropFrameView::wheelEvent(QWheelEvent *event)
{
    m_wheelAngle += event->angleDelta().y();
    const int steps = m_wheelAngle / kWheelNotch;
    m_wheelAngle -= steps * kWheelNotch;
    if (steps != 0)
        stepFrame(steps);
    event->accept();
}

} // namespace velisto
