/*
 * Paints the aura over a photograph one pixel at a time, then brings the photograph back around
 * point 6. Eight horizontal bands go from the top down, each fading sideways into the photograph.
 * The disc step comes last because it mixes the painted picture with an untouched copy. Rendering
 * also changes the points in the caller's state, and the run hands that changed state to
 * EvalSpeichern.
 */
#include "straightforward_render.h"

#include "aura/aura_renderer_rules.h"
#include "base/arithmetic.h"
#include "data_sets/data_set_file.h"

#include <QColor>
#include <cmath>

using namespace velisto;

namespace {

int component(QRgb pixel, int channel)
{
    return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
}

int component(const Rgb &colour, int channel)
{
    return channel == 0 ? colour.red : channel == 1 ? colour.green : colour.blue;
}

} // namespace

QImage straightforwardRender(const QImage &photo, SharedState &state)
{
    QImage q = photo.convertToFormat(QImage::Format_RGB32);
    // Stays the unpainted photograph: QImage shares the pixels only until the first setPixel on q
    // detaches it.
    const QImage p = q;
    const int Wp = p.width();
    const int Hp = p.height();
    auto &point = state.AuraPoint;
    int S = 0;
    for (int k = 1; k <= 7; ++k)
        S += state.ChakraIntensity[k];
    const int W = auraHalfWidth(Wp, S);
    // Points 8 and 0 become the picture's top and bottom edges, so the outer bands reach them.
    point[8].Y = 0;
    point[0].Y = static_cast<std::uint16_t>(Hp);
    int sumX = 0;
    for (int k = 1; k <= 7; ++k)
        sumX += point[k].X;
    const int Xm = static_cast<int>(Round(sumX / 7.0));
    for (AuraPointXY &each : point)
        each.X = static_cast<std::uint16_t>(Xm);

    // Neighbouring bands can share a border row, and the first one painted keeps it. With Y(8) = 0
    // and Y(7) = 100, band 8 covers rows 0 to 50 and sets this to 51, so band 7, starting at 50,
    // skips that row instead of blending it twice.
    int firstFreeRow = 0;
    auto paintBand = [&](int k, int pIndex, int n, int D1, int D2) {
        const int Yp = point[pIndex].Y;
        const int Yc = point[k].Y;
        int y = Yc - D1;
        for (; y <= Yc + D2; ++y) {
            int rowColour[3];
            for (int channel = 0; channel < 3; ++channel)
                rowColour[channel] = bandRowComponent(y, component(state.AuraColor[pIndex], channel),
                                                      component(state.AuraColor[k], channel),
                                                      component(state.AuraColor[n], channel), Yp, Yc, D1, D2);
            // A zero half width would divide 0 by 0 below.
            if (W == 0)
                continue;
            for (int dx = -W; dx <= W; ++dx) {
                // The photograph's share: 0 on the axis, 1 at the edge. With W = 100, dx = 25
                // gives 0.5, an even mix.
                const double t = std::sqrt(std::fabs(static_cast<double>(dx) / W));
                const double u = 1 - t;
                const int x = Xm + dx;
                if (x < 0 || x >= Wp || y < 0 || y >= Hp)
                    continue;
                const QRgb pixel = q.pixel(x, y);
                int out[3];
                for (int channel = 0; channel < 3; ++channel)
                    out[channel] = ClampByte(Round(rowColour[channel] * u) + Round(component(pixel, channel) * t));
                if (y >= firstFreeRow)
                    q.setPixel(x, y, qRgb(out[0], out[1], out[2]));
            }
        }
        firstFreeRow = y;
    };
    auto half = [](int rows) { return static_cast<int>(Round(rows / 2.0)); };
    auto Y = [&](int k) { return static_cast<int>(point[k].Y); };
    // Top to bottom, as firstFreeRow requires; band 8 has no upper neighbour and stands in for it
    // itself.
    paintBand(8, 8, 7, 0, half(Y(7) - Y(8)));
    for (int k = 7; k >= 2; --k)
        paintBand(k, k + 1, k - 1, half(Y(k) - Y(k + 1)), half(Y(k - 1) - Y(k)));
    paintBand(1, 2, 0, half(Y(1) - Y(2)), Y(0) - Y(1));

    const int R2 = headRadius(point[5].Y, point[7].Y);
    const int X6 = point[6].X;
    const int Y6 = point[6].Y;
    auto blend = [&](int x, int y, double e, double v) {
        if (x < 0 || x >= Wp || y < 0 || y >= Hp)
            return;
        const QRgb o = p.pixel(x, y);
        const QRgb c = q.pixel(x, y);
        q.setPixel(x, y,
                   qRgb(ClampByte(Round(qRed(o) * v) + Round(qRed(c) * e)),
                        ClampByte(Round(qGreen(o) * v) + Round(qGreen(c) * e)),
                        ClampByte(Round(qBlue(o) * v) + Round(qBlue(c) * e))));
    };
    // Every radius blends its whole disc again, so pixels near the centre pass through more rounds
    // and regain more of the photograph. At r = R2 the weight e is 1 and nothing changes.
    for (int r = 1; r <= R2; ++r) {
        const double e = std::exp(0.04 * std::log(static_cast<double>(r) / R2));
        const double v = 1 - e;
        for (int j = 0; j <= r; ++j) {
            const int m = static_cast<int>(Round(std::sqrt(static_cast<double>(r * r - j * j))));
            // The four mirrored calls coincide where i or j is 0, so those pixels are blended
            // repeatedly in each round.
            for (int i = 0; i <= m; ++i) {
                blend(X6 + i, Y6 - j, e, v);
                blend(X6 - i, Y6 - j, e, v);
                blend(X6 + i, Y6 + j, e, v);
                blend(X6 - i, Y6 + j, e, v);
            }
        }
    }
    return q;
}

void straightforwardRun(const QString &photoPath, const QString &outputPath, SharedState &state)
{
    const QImage photo(photoPath);
    const QImage aura = straightforwardRender(photo, state);
    aura.save(outputPath, "BMP");
    EvalSpeichern(outputPath, state);
}
