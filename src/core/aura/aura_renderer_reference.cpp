/*
 * Lays a glow of coloured bands over a copy of a photograph, then lets the face show through it,
 * one pixel at a time in plain loops. The preparation has to run first: it sets the rows, the
 * common column and the half-width that the painting reads. The bands write into m_q and leave m_p
 * untouched, and the head disc mixes the two, so it must follow the bands.
 */
#include "aura/aura_renderer_reference.h"

#include "aura/aura_renderer.h"
#include "aura/aura_renderer_rules.h"
#include "base/error.h"

namespace velisto {

// m_q is built from m_p, so m_p must stay declared before it.
AuraReferenceRenderer::AuraReferenceRenderer(const QImage &photo, SharedState &state)
    : m_p(photo.convertToFormat(QImage::Format_RGB888)), m_q(m_p.copy()), m_state(state)
{
}

void AuraReferenceRenderer::prepare()
{
    m_halfWidth = prepareAuraPoints(m_state, m_p.width(), m_p.height());
    m_firstFreeRow = 0;
}

void AuraReferenceRenderer::paintBands()
{
    const auto &point = m_state.AuraPoint;
    auto Y = [&](int k) { return static_cast<int>(point[k].Y); };
    auto half = [](int rows) { return static_cast<int>(Round(rows / 2.0)); };
    // Band 8 is its own upper neighbour with D1 = 0; its rows start at Yc, so the division by D1
    // is never reached.
    PaintBand(8, 8, 7, half(Y(8) - Y(8)), half(Y(7) - Y(8)));
    for (int k = 7; k >= 2; --k)
        PaintBand(k, k + 1, k - 1, half(Y(k) - Y(k + 1)), half(Y(k - 1) - Y(k)));
    // The last band runs down to Y(0), the picture height, which is one row past the picture;
    // inside() drops that row.
    PaintBand(1, 2, 0, half(Y(1) - Y(2)), Y(0) - Y(1));
}

void AuraReferenceRenderer::PaintBand(int k, int p, int n, int D1, int D2)
{
    const auto &point = m_state.AuraPoint;
    const Rgb Cp = m_state.AuraColor[p];
    const Rgb Cc = m_state.AuraColor[k];
    const Rgb Cn = m_state.AuraColor[n];
    const int Yp = point[p].Y;
    const int Yc = point[k].Y;
    m_xc = point[k].X;
    int y = Yc - D1;
    for (; y <= Yc + D2; ++y) {
        m_rowColour.red = bandRowComponent(y, Cp.red, Cc.red, Cn.red, Yp, Yc, D1, D2);
        m_rowColour.green = bandRowComponent(y, Cp.green, Cc.green, Cn.green, Yp, Yc, D1, D2);
        m_rowColour.blue = bandRowComponent(y, Cp.blue, Cc.blue, Cn.blue, Yp, Yc, D1, D2);
        PaintBandRow(y);
    }
    // y is now the row after the last one processed, or Yc - D1 when none was.
    m_firstFreeRow = y;
}

void AuraReferenceRenderer::PaintBandRow(int y)
{
    const int W = m_halfWidth;
    // With W = 0 the glow would be one column of weight 0 / 0: it leaves the
    // photograph as it is.
    if (W == 0)
        return;
    for (int dx = -W; dx <= W; ++dx) {
        const double t = glowPhotoWeight(dx, W);
        const double u = 1 - t;
        const long long aRed = Round(m_rowColour.red * u);
        const long long aGreen = Round(m_rowColour.green * u);
        const long long aBlue = Round(m_rowColour.blue * u);
        const int x = m_xc + dx;
        if (!inside(x, y))
            continue;
        const Rgb pixel = readPixel(m_q, x, y);
        const long long bRed = Round(pixel.red * t);
        const long long bGreen = Round(pixel.green * t);
        const long long bBlue = Round(pixel.blue * t);
        // Neighbouring bands can share rows: with points 10 rows apart both halves are 5, so one
        // band ends on the row where the next begins. The band that painted a row first keeps it;
        // otherwise the row would be blended twice.
        if (y >= m_firstFreeRow)
            writePixel(x, y, Rgb{ClampByte(aRed + bRed), ClampByte(aGreen + bGreen), ClampByte(aBlue + bBlue)});
    }
}

void AuraReferenceRenderer::paintHeadDisc()
{
    const auto &point = m_state.AuraPoint;
    const int R2 = headRadius(point[5].Y, point[7].Y);
    const int X6 = point[6].X;
    const int Y6 = point[6].Y;
    // Each pass blends a whole disc over the result of the pass before, so pixels near the centre
    // are blended most often and take on more of the photograph. In the last pass e is 1 and the
    // picture stays as it is.
    for (int r = 1; r <= R2; ++r) {
        const double e = headKeepWeight(r, R2);
        const double v = 1 - e;
        for (int j = 0; j <= r; ++j) {
            const int m = headRowHalfLength(r, j);
            for (int i = 0; i <= m; ++i) {
                // Mirrored points coincide on the axes: a pixel with i = 0 or j = 0 is blended
                // twice in a pass, the centre four times. The result depends on these repeats.
                BlendHeadPixel(X6 + i, Y6 - j, e, v);
                BlendHeadPixel(X6 - i, Y6 - j, e, v);
                BlendHeadPixel(X6 + i, Y6 + j, e, v);
                BlendHeadPixel(X6 - i, Y6 + j, e, v);
            }
        }
    }
}

void AuraReferenceRenderer::BlendHeadPixel(int x, int y, double e, double v)
{
    if (!inside(x, y))
        return;
    const Rgb o = readPixel(m_p, x, y);
    const Rgb c = readPixel(m_q, x, y);
    writePixel(x, y,
               Rgb{ClampByte(Round(o.red * v) + Round(c.red * e)), ClampByte(Round(o.green * v) + Round(c.green * e)),
                   ClampByte(Round(o.blue * v) + Round(c.blue * e))});
}

bool AuraReferenceRenderer::inside(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_p.width() && y < m_p.height();
}

Rgb AuraReferenceRenderer::readPixel(const QImage &picture, int x, int y) const
{
    const uchar *pixel = picture.constScanLine(y) + 3 * x;
    return Rgb{pixel[0], pixel[1], pixel[2]};
}

void AuraReferenceRenderer::writePixel(int x, int y, Rgb colour)
{
    uchar *pixel = m_q.scanLine(y) + 3 * x;
    pixel[0] = colour.red;
    pixel[1] = colour.green;
    pixel[2] = colour.blue;
}

QImage renderAuraReference(const QImage &photo, SharedState &state)
{
    AuraReferenceRenderer renderer(photo, state);
    renderer.prepare();
    renderer.paintBands();
    // Without a glow there is nothing for the face to show through: the
    // photograph stays exactly as it is.
    if (renderer.halfWidth() > 0)
        renderer.paintHeadDisc();
    return renderer.picture();
}

} // namespace velisto
