#pragma once
// The photograph in proportion on black with the 4:3 frame over it, the way
// image viewers draw a crop: the outside dimmed, the frame with corner
// handles, the cursor telling what a drag does. A drag inside moves the
// frame (inside, only the handles themselves grab a corner), a drag at a
// corner resizes it (the opposite corner stays), the mouse wheel grows or
// shrinks it; crop_frame.h keeps it within the rules, and never smaller
// than kLeastFrameOnScreen screen pixels wide.
#include "aura/crop_frame.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace velisto {

class CropFrameView : public QWidget {
    Q_OBJECT
public:
    explicit CropFrameView(QWidget *parent = nullptr);

    // `shown` is the photograph or a reduced copy of it; the frame is
    // measured in pixels of a photograph of `photoSize`. The frame starts as
    // the largest that fits, centred.
    void setPhotograph(const QImage &shown, QSize photoSize);
    // Lets go of the photograph once its part is taken; size and frame stay.
    void releasePhotograph();
    QSize photoSize() const { return m_photoSize; }

    const QRect &frame() const { return m_frame; }
    void setFrame(const QRect &frame);
    void moveFrame(QPoint offset);
    void stepFrame(int steps);

    // Where the photograph and the frame lie in the view.
    QRect photoOnScreen() const { return m_placed; }
    QRect frameOnScreen() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void placePhotograph();
    // The least frame width in photograph pixels at the photograph's size in the view.
    int leastWidth() const;
    QPointF toPhoto(QPointF viewPoint) const;
    std::optional<FrameCorner> cornerAt(QPointF viewPoint) const;
    void showCursorFor(QPointF viewPoint);

    QImage m_shown;
    QImage m_scaled; // m_shown at its size in the view, made once per size
    QSize m_photoSize;
    QRect m_placed;
    QRect m_frame;

    enum class Drag { None, Move, Corner };
    Drag m_drag = Drag::None;
    FrameCorner m_corner = FrameCorner::BottomRight;
    QPointF m_pressPoint; // in the view
    QPointF m_grabOffset; // from the pointer to the grabbed corner, in photograph pixels
    QRect m_frameAtPress;
    int m_wheelAngle = 0; // eighths of a degree not yet turned into a step
};

} // namespace velisto
