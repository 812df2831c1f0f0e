#pragma once
// Pixel checks over an area of a picture, for the chart tests.
#include <QImage>
#include <QRect>
#include <functional>

inline bool anyPixel(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &test)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                return true;
    return false;
}

inline bool allPixels(const QImage &image, const QRect &area, QRgb colour)
{
    return !anyPixel(image, area, [colour](QRgb pixel) { return pixel != colour; });
}
