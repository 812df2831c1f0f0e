#pragma once
// The literal aura computation, step by step as the rules write it, with its
// steps open to tests (a band or the head disc can be painted on its own).
#include "base/shared_state.h"

#include <QImage>

namespace velisto {

class AuraReferenceRenderer {
public:
    // P := the photograph as RGB888 (read only), Q := a copy of it.
    AuraReferenceRenderer(const QImage &photo, SharedState &state);

    // W, the edge rows, the common X and FirstFreeRow. Throws Error when the
    // points are out of order.
    void prepare();
    // The eight bands, top to bottom.
    void paintBands();
    // The head disc around chakra 6.
    void paintHeadDisc();

    const QImage &picture() const { return m_q; }
    int halfWidth() const { return m_halfWidth; }

private:
    void PaintBand(int k, int p, int n, int D1, int D2);
    void PaintBandRow(int y);
    void BlendHeadPixel(int x, int y, double e, double v);

    bool inside(int x, int y) const;
    Rgb readPixel(const QImage &picture, int x, int y) const;
    void writePixel(int x, int y, Rgb colour);

    const QImage m_p;
    QImage m_q;
    SharedState &m_state;
    int m_halfWidth = 0;
    int m_firstFreeRow = 0;
    // The current band and row colour.
    int m_xc = 0;
    Rgb m_rowColour;
};

} // namespace velisto
