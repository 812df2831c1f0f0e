#include "start_page/chakra_figure.h"

#include <QPainter>

namespace velisto {

MarkerBox chakraMarkerBox(int k)
{
    // Chakra 1's marker is two pixels wider than the others.
    static constexpr std::array<MarkerBox, 8> boxes{{
        {0, 0, 0, 0},
        {45, 172, 67, 192},
        {45, 140, 65, 160},
        {45, 111, 65, 131},
        {45, 83, 65, 103},
        {45, 54, 65, 74},
        {45, 27, 65, 47},
        {45, 4, 65, 24},
    }};
    return boxes.at(static_cast<std::size_t>(k));
}

namespace {

void paintMarkers(QPainter &painter, const std::array<std::int32_t, 8> &chakraColors)
{
    painter.setPen(QPen(Qt::black, 1));
    for (int k = 7; k >= 1; --k) {
        const MarkerBox box = chakraMarkerBox(k);
        painter.setBrush(QColor(rgbFromBgr(chakraColors[static_cast<std::size_t>(k)])));
        // QPainter's outline covers width + 1 pixels, so the rectangle is one
        // smaller than the box whose right and bottom edges lie outside.
        painter.drawEllipse(QRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1));
    }
}

} // namespace

void paintChakraMarkers(QImage &figure, const std::array<std::int32_t, 8> &chakraColors)
{
    QPainter painter(&figure);
    paintMarkers(painter, chakraColors);
}

QImage sharpChakraFigure(const QImage &plainFigure, const std::array<std::int32_t, 8> &chakraColors, QSize pixels)
{
    // Premultiplied, so that the smooth scaling blends no background colour
    // into the figure's edge.
    QImage sharp = transparentCopy(plainFigure)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (sharp.isNull())
        return sharp;
    QPainter painter(&sharp);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(pixels.width()) / plainFigure.width(), qreal(pixels.height()) / plainFigure.height());
    paintMarkers(painter, chakraColors);
    return sharp;
}

QImage transparentCopy(const QImage &picture)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull())
        return result;
    const QRgb background = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (row[x] == background)
                row[x] = qRgba(0, 0, 0, 0);
    }
    return result;
}

} // namespace velisto
