#pragma once
// The photograph in proportion on black with the 4:3 frame over it, the way
// image viewers draw a crop: the outside dimmed, the frame with corner
// handles, the cursor telling what a drag does. It shows the frame of the
// photo session's open choice and hands every change on to it: a drag
// inside moves the frame, a drag at a corner resizes it (the opposite
// corner stays), the mouse wheel grows or shrinks it; crop_frame.h keeps it
// within the rules, and never smaller than kLeastFrameOnScreen screen
// pixels wide.
#include "photo/crop_viewport.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace velisto {

class PhotoSession;

class CropFrameView : public QWidget {
    Q_OBJECT
public:
    explicit CropFrameView(QWidget *parent = nullptr);

    // Shows the session's open choice: its photograph (scaled once for the
    // view) and its frame; nothing without a choice.
    void showChoice(PhotoSession *session);
    // Lets go of the photograph once the choice has ended.
    void releasePhotograph();
    QSize photoSize() const { return m_viewport.photoSize(); }

    // The frame of the choice shown (an empty one without a choice).
    QRect frame() const;
    void setFrame(const QRect &frame);
    void moveFrame(QPoint offset);
    void stepFrame(int steps);

    // Where the photograph and the frame lie in the view.
    QRect photoOnScreen() const { return m_viewport.photoOnScreen(); }
    QRect frameOnScreen() const { return m_viewport.frameOnScreen(frame()); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void placePhotograph();
    void showCursorFor(QPointF viewPoint);

    PhotoSession *m_session = nullptr;
    int m_choiceShown = 0; // the number of the choice whose photograph is scaled
    QImage m_shown;
    QImage m_scaled; // m_shown at its size in the view, made once per size
    CropViewport m_viewport;

    enum class Drag { None, Move, Corner };
    Drag m_drag = Drag::None;
    FrameCorner m_corner = FrameCorner::BottomRight;
    QPointF m_pressPoint; // in the view
    QPointF m_grabOffset; // from the pointer to the grabbed corner, in photograph pixels
    QRect m_frameAtPress;
    int m_wheelAngle = 0; // eighths of a degree not yet turned into a step
};

} // namespace velisto
