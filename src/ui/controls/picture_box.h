#pragma once
// A picture control: shows its picture stretched over its own size, drawn
// with nearest-neighbour scaling; transparent pixels let whatever lies
// below the control show through. A picture much larger than the control
// (a camera photograph) is scaled down once and painted from that copy.
// A chart is drawn afresh for the control's size instead, smooth and sharp.
// On a screen of more pixels per point (a device pixel ratio above 1) the
// photograph's copy and a chart are made in the screen's own pixels, and a
// picture given a sharper drawing is drawn afresh by it; at ratio 1 every
// picture shows as before, pixel for pixel.
// Mouse presses (any button) and releases are reported. Markers are drawn
// over the picture at a fixed size on the screen; a new picture has none.
#include "charts/chart_canvas.h"
#include "photo/position_marker.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

namespace velisto {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // The picture for a screen pixel size, drawn afresh rather than scaled.
    using SharperDrawing = std::function<QImage(QSize pixels)>;
    // Shows the picture at ratio 1 and its sharper drawing on other screens.
    void setPicture(const QImage &picture, SharperDrawing sharper);
    // Shows the chart, drawn for the control's size; picture() is the
    // chart at its own size.
    void setChart(const ChartDrawing &chart);
    // Shows what the other control shows: its picture or its chart.
    void showCopyOf(const PictureBox &other);
    const QImage &picture() const { return m_picture; }

    void addMarker(const PositionMarker &marker);
    const std::vector<PositionMarker> &markers() const { return m_markers; }
    // The markers of suggested points, drawn as rings below the placed
    // ones; they replace those shown before.
    void setSuggestedMarkers(const std::vector<PositionMarker> &markers);
    const std::vector<PositionMarker> &suggestedMarkers() const { return m_suggested; }

signals:
    void pressed(QPoint position, Qt::MouseButton button);
    void released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Where the centre of a picture pixel lies on the control.
    QPointF shownCentre(AuraPointXY pixel) const;
    // The control's size in the screen's own pixels.
    QSize screenPixels() const;

    QImage m_picture;
    std::vector<PositionMarker> m_markers;
    std::vector<PositionMarker> m_suggested;
    QImage m_scaled;          // what is shown, in the screen's pixels, when worth keeping
    ChartDrawing m_chart;     // null unless a chart is shown
    SharperDrawing m_sharper; // empty unless given
};

} // namespace velisto
