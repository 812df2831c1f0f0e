#include "photo/crop_frame_view.h"

#include "base/arithmetic.h"
#include "photo/photo_session.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace velisto {
namespace {

const QColor kDimmed(0, 0, 0, 150);
const QColor kFrameColour(255, 255, 255);
constexpr int kWheelNotch = 120; // eighths of a degree in one notch

} // namespace

CropFrameView::CropFrameView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void CropFrameView::showChoice(PhotoSession *session)
{
    m_session = session;
    const PhotoSession::PartChoice *choice = session ? session->choice() : nullptr;
    if (choice && choice->number != m_choiceShown) {
        m_choiceShown = choice->number;
        m_shown = choice->shown;
        m_viewport = CropViewport(choice->photoSize, size());
        m_drag = Drag::None;
        placePhotograph();
    }
    update();
}

void CropFrameView::releasePhotograph()
{
    m_shown = QImage();
    m_scaled = QImage();
}

QRect CropFrameView::frame() const
{
    const PhotoSession::PartChoice *choice = m_session ? m_session->choice() : nullptr;
    return choice ? choice->frame : QRect();
}

void CropFrameView::setFrame(const QRect &frame)
{
    if (m_session)
        m_session->setFrame(frame);
}

void CropFrameView::moveFrame(QPoint offset) { setFrame(movedFrame(frame(), offset, photoSize())); }

void CropFrameView::stepFrame(int steps)
{
    setFrame(steppedFrame(frame(), steps, photoSize(), m_viewport.leastWidth()));
}

void CropFrameView::placePhotograph()
{
    // Scaled once here, in the screen's own pixels (more than the view's
    // size on a screen of more pixels per point), so every repaint while
    // dragging only copies pixels. A camera photograph is first thinned out
    // to twice the size shown, which keeps the smooth scaling short.
    m_scaled = QImage();
    const QSize placed = m_viewport.photoOnScreen().size() * devicePixelRatio();
    if (!placed.isEmpty() && !m_shown.isNull()) {
        QImage source = m_shown;
        if (source.width() > 4 * placed.width() && source.height() > 4 * placed.height())
            source = source.scaled(placed * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_scaled = source.scaled(placed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
        m_scaled.setDevicePixelRatio(devicePixelRatio());
    }
    update();
}

void CropFrameView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The first showing also reports the size the photograph was placed for.
    const CropViewport resized(photoSize(), size());
    if (resized.photoOnScreen() != m_viewport.photoOnScreen()) {
        m_viewport = resized;
        placePhotograph();
    }
}

void CropFrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Moved to a screen of other pixels per point: made again for it.
    if (!m_scaled.isNull() && m_scaled.devicePixelRatio() != devicePixelRatio())
        placePhotograph();
    if (m_scaled.isNull())
        return;
    const QRect photo = m_viewport.photoOnScreen();
    painter.drawImage(photo, m_scaled);
    const QRect frame = frameOnScreen();
    // The outside dimmed: above, below, left and right of the frame.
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
    constexpr int half = CropViewport::kHandleHalf;
    for (const FrameCorner corner : kFrameCorners) {
        const QPoint centre = cornerOf(frame, corner);
        painter.drawRect(QRect(centre - QPoint(half, half), QSize(2 * half, 2 * half)));
    }
}

void CropFrameView::showCursorFor(QPointF viewPoint)
{
    if (const std::optional<FrameCorner> corner = m_viewport.cornerAt(viewPoint, frame())) {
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
    m_frameAtPress = frame();
    if (const std::optional<FrameCorner> corner = m_viewport.cornerAt(point, m_frameAtPress)) {
        m_drag = Drag::Corner;
        m_corner = *corner;
        // The corner keeps its place under the pointer: no jump at the press.
        m_grabOffset = cornerOf(QRectF(m_frameAtPress), m_corner) - m_viewport.toPhoto(point);
    } else if (frameOnScreen().contains(point.toPoint())) {
        m_drag = Drag::Move;
    }
    showCursorFor(point);
}

void CropFrameView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    if (m_drag == Drag::Move) {
        const QPointF offset = m_viewport.toPhoto(point) - m_viewport.toPhoto(m_pressPoint);
        setFrame(movedFrame(m_frameAtPress,
                            QPoint(static_cast<int>(Round(offset.x())), static_cast<int>(Round(offset.y()))),
                            photoSize()));
    } else if (m_drag == Drag::Corner) {
        setFrame(cornerDraggedFrame(m_frameAtPress, m_corner, m_viewport.toPhoto(point) + m_grabOffset, photoSize(),
                                    m_viewport.leastWidth()));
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
