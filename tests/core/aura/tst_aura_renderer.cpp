// The aura renderer's worked examples: half-width, band rows and colours, the
// glow's weights, the head disc, and what the renderer writes back.
#include "aura/aura_renderer.h"
#include "aura/aura_renderer_fast.h"
#include "aura/aura_renderer_reference.h"
#include "aura/aura_renderer_rules.h"
#include "base/arithmetic.h"
#include "base/error.h"
#include "support/picture_compare.h"

#include <QTest>

using namespace velisto;

using PointRows = std::array<int, 9>; // rows of points 8 down to 0
// The alias is needed because a macro would split std::array<int, 9> at its comma. Qt needs the
// declaration to hold the type in a test table.
Q_DECLARE_METATYPE(PointRows)

namespace {

QImage filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(colour);
    return picture;
}

// Reads three raw bytes, so the picture must be Format_RGB888 and x, y must lie inside it. Going
// through the scan line skips the padding at the end of a row: a row 9 pixels wide holds 27 bytes
// but takes 28.
Rgb pixelAt(const QImage &picture, int x, int y)
{
    const uchar *pixel = picture.constScanLine(y) + 3 * x;
    return Rgb{pixel[0], pixel[1], pixel[2]};
}

// Points top to bottom: rows[0] is point 8, rows[8] point 0; all at column x.
void setPoints(SharedState &state, int x, const std::array<int, 9> &rowsTopDown)
{
    for (int i = 0; i < 9; ++i)
        state.AuraPoint[8 - i] = AuraPointXY{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(rowsTopDown[i])};
}

// Index 0 stays untouched, since the chakras count from 1. An intensity of 100 gives the sum 700,
// at which the glow has its full half-width.
void setAllIntensities(SharedState &state, int intensity)
{
    for (int k = 1; k <= kChakraCount; ++k)
        state.ChakraIntensity[k] = static_cast<std::uint8_t>(intensity);
}

// The band example: a picture 100 rows high, points 0, 12, 20 ... 60, 100.
SharedState bandExampleState(int axis)
{
    SharedState state;
    // The last row equals the picture height, one past the last pixel row, so a picture used with
    // these points must be 100 rows high.
    setPoints(state, axis, {0, 12, 20, 28, 36, 44, 52, 60, 100});
    state.AuraColor[8] = Rgb{225, 225, 225};
    state.AuraColor[7] = Rgb{238, 130, 238};
    state.AuraColor[6] = Rgb{75, 0, 130};
    state.AuraColor[5] = Rgb{0, 0, 255};
    state.AuraColor[4] = Rgb{0, 128, 0};
    state.AuraColor[3] = Rgb{255, 255, 0};
    state.AuraColor[2] = Rgb{255, 165, 0};
    state.AuraColor[1] = Rgb{255, 0, 0};
    state.AuraColor[0] = Rgb{0, 0, 0};
    setAllIntensities(state, 100);
    return state;
}

} // namespace

// The tests take the reference renderer through its steps in a fixed order: prepare() settles the
// half-width, paintBands() lays the glow and paintHeadDisc() blends the face back. Stopping after
// paintBands() lets a test see the glow without the disc.
class TestAuraRenderer : public QObject {
    Q_OBJECT

private slots:
    // The half-width is Round(Round(width / 2) * sum / 700), with halves going to the even
    // neighbour both times.
    void halfWidth_data()
    {
        QTest::addColumn<int>("pictureWidth");
        QTest::addColumn<int>("intensitySum");
        QTest::addColumn<int>("expected");
        QTest::newRow("768 wide, all 100") << 768 << 700 << 384;
        // Round(768 / 2) = 384, and 384 * 217 / 700 = 119.04.
        QTest::newRow("768 wide, smallest random sum 217 (119.04)") << 768 << 217 << 119;
        QTest::newRow("17 wide: Round(8.5) is 8") << 17 << 700 << 8;
        QTest::newRow("all intensities 0") << 768 << 0 << 0;
        QTest::newRow("product below 350") << 3 << 100 << 0;
        QTest::newRow("product 350 rounds to even 0") << 1 << 350 << 0;
        // Round(1.5) = 2, then 2 * 525 = 1050, and 1050 / 700 = 1.5 goes to 2.
        QTest::newRow("product 1050 rounds to even 2") << 3 << 525 << 2;
    }
    void halfWidth()
    {
        QFETCH(int, pictureWidth);
        QFETCH(int, intensitySum);
        QFETCH(int, expected);
        QCOMPARE(auraHalfWidth(pictureWidth, intensitySum), expected);
    }

    // A row's colour runs linearly between the two points around it. Row 1 is one twelfth of the
    // way from 225, 225, 225 to 238, 130, 238: red 225 + 13 / 12 = 226.08, green 225 - 95 / 12 =
    // 217.08.
    void bandExampleRowColours_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("row 0 is the top edge colour") << 0 << 225 << 225 << 225;
        QTest::newRow("row 1") << 1 << 226 << 217 << 226;
        QTest::newRow("row 6, halves to even (231.5, 177.5)") << 6 << 232 << 178 << 232;
        QTest::newRow("row 12 reaches chakra 7 exactly") << 12 << 238 << 130 << 238;
        // The bottom band goes just half way to the edge colour over its 40 rows: 39 rows below
        // chakra 1, red is 255 * (1 - 39 / 80) = 130.6875. This keeps the lowest rows from turning
        // black.
        QTest::newRow("row 99 of the bottom band (130.6875)") << 99 << 131 << 0 << 0;
    }
    void bandExampleRowColours()
    {
        QFETCH(int, row);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        SharedState state = bandExampleState(4);
        AuraReferenceRenderer renderer(filled(9, 100, qRgb(0, 0, 0)), state);
        renderer.prepare();
        renderer.paintBands();
        // On the axis the glow is the row colour alone.
        QCOMPARE(pixelAt(renderer.picture(), 4, row),
                 (Rgb{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)}));
    }

    // Each of rows 0..99 is painted exactly once: a row painted twice would
    // blend its own glow again off the axis, one left out would keep the
    // black photograph on the axis.
    void bandExamplePaintsEveryRowOnce()
    {
        SharedState state = bandExampleState(4);
        const QImage photo = filled(9, 100, qRgb(0, 0, 0));
        AuraReferenceRenderer renderer(photo, state);
        renderer.prepare();
        // Round(9 / 2) = 4 at full intensity, so column 2 and column 6 both lie at half the
        // half-width from the axis.
        QCOMPARE(renderer.halfWidth(), 4);
        renderer.paintBands();
        const double t = glowPhotoWeight(2, 4);
        for (int y = 0; y < 100; ++y) {
            // The axis colour is taken from the render itself, so this test does not depend on the
            // band colours being right. It does need them to differ from black, which marks a row
            // left out.
            const Rgb axis = pixelAt(renderer.picture(), 4, y);
            QVERIFY2(axis != Rgb{}, qPrintable(QStringLiteral("row %1 left out").arg(y)));
            // The photograph is black and adds nothing, which leaves the row colour times its own
            // weight, 1 - t.
            const Rgb expected{std::uint8_t(Round(axis.red * (1 - t))), std::uint8_t(Round(axis.green * (1 - t))),
                               std::uint8_t(Round(axis.blue * (1 - t)))};
            QCOMPARE(pixelAt(renderer.picture(), 2, y), expected);
            QCOMPARE(pixelAt(renderer.picture(), 6, y), expected);
        }
    }

    // The two shares are rounded separately, then added and capped at 255. For 153 and 100 that is
    // Round(76.5) = 76 plus 50, giving 126; rounding the sum 126.5 just once happens to agree, but
    // for 201 and 201 it would give 201 instead of 200.
    void glowHalfWayAtQuarterWidth_data()
    {
        QTest::addColumn<int>("rowComponent");
        QTest::addColumn<int>("photoComponent");
        QTest::addColumn<int>("expected");
        QTest::newRow("128 + 128 = 256 is stored as 255") << 255 << 255 << 255;
        QTest::newRow("row colour alone, 127.5 to 128") << 255 << 0 << 128;
        QTest::newRow("photograph alone, 127.5 to 128") << 0 << 255 << 128;
        QTest::newRow("100.5 to 100 twice") << 201 << 201 << 200;
        QTest::newRow("76.5 to 76 and 50") << 153 << 100 << 126;
    }
    void glowHalfWayAtQuarterWidth()
    {
        QFETCH(int, rowComponent);
        QFETCH(int, photoComponent);
        QFETCH(int, expected);
        // Distance 2 is a quarter of the half-width 8. The weight is the same on both sides of the
        // axis.
        QCOMPARE(glowPhotoWeight(2, 8), 0.5);
        QCOMPARE(glowPhotoWeight(-2, 8), 0.5);
        SharedState state;
        setPoints(state, 8, {0, 2, 4, 6, 8, 10, 12, 14, 20});
        // With one colour at all nine points, blending between points changes nothing, so the
        // expected value holds in every row.
        for (Rgb &colour : state.AuraColor)
            colour = Rgb{std::uint8_t(rowComponent), std::uint8_t(rowComponent), std::uint8_t(rowComponent)};
        setAllIntensities(state, 100);
        AuraReferenceRenderer renderer(filled(17, 20, qRgb(photoComponent, photoComponent, photoComponent)), state);
        renderer.prepare();
        QCOMPARE(renderer.halfWidth(), 8);
        renderer.paintBands();
        const std::uint8_t value = std::uint8_t(expected);
        // One row each from the top band, a band between two chakras and the bottom band.
        for (int y : {0, 7, 19}) {
            QCOMPARE(pixelAt(renderer.picture(), 6, y), (Rgb{value, value, value}));
            QCOMPARE(pixelAt(renderer.picture(), 10, y), (Rgb{value, value, value}));
        }
        // The fast renderer's glow with both kernels, on rows outside the head disc (rows 1..7).
        for (RenderKernel kernel : {RenderKernel::Automatic, RenderKernel::Portable}) {
            // A render writes the aura points back into its state, so each kernel starts from its
            // own copy.
            SharedState fastState = state;
            const QImage photo = filled(17, 20, qRgb(photoComponent, photoComponent, photoComponent));
            const QImage fast = renderAuraFast(photo, fastState, 1, kernel);
            // The whole render includes the head disc: chakras 7 and 5 on rows 2 and 6 give it the
            // radius Round(4 * 1.5 / 2) = 3 around row 4. Rows 0 and 19 therefore show the glow
            // alone.
            QCOMPARE(pixelAt(fast, 6, 0), (Rgb{value, value, value}));
            QCOMPARE(pixelAt(fast, 10, 19), (Rgb{value, value, value}));
        }
    }

    void glowLeavesPhotographAtHalfWidthAndBeyond()
    {
        SharedState state = bandExampleState(10);
        setAllIntensities(state, 50); // W = Round(Round(21 / 2) * 350 / 700) = 5
        const QImage photo = filled(21, 100, qRgb(10, 20, 30));
        AuraReferenceRenderer renderer(photo, state);
        renderer.prepare();
        QCOMPARE(renderer.halfWidth(), 5);
        renderer.paintBands();
        // The axis is column 10, so columns 5 and 15 lie exactly at the half-width, where the
        // photograph must already be untouched.
        for (int x : {0, 4, 5, 15, 16, 20})
            QCOMPARE(pixelAt(renderer.picture(), x, 70), (Rgb{10, 20, 30}));
        // Column 6, at distance 4, is the outermost one still inside the glow on its side.
        QVERIFY(pixelAt(renderer.picture(), 6, 70) != (Rgb{10, 20, 30}));
    }

    void headDiscWeights_data()
    {
        QTest::addColumn<int>("pass");
        QTest::addColumn<double>("expected");
        QTest::newRow("first pass") << 1 << 0.848934;
        QTest::newRow("pass 30") << 30 << 0.972655;
        QTest::newRow("last pass") << 60 << 1.0;
    }
    void headDiscWeights()
    {
        QFETCH(int, pass);
        QFETCH(double, expected);
        // Chakra 6 at 100 and chakra 1 at 300: Y7 = 60, Y5 = 140.
        const int R2 = headRadius(140, 60);
        QCOMPARE(R2, 60);
        // The expected weights are given to six decimals, so half a unit of the sixth is allowed.
        // QCOMPARE would be far too strict for them.
        QVERIFY(std::abs(headKeepWeight(pass, R2) - expected) < 5e-7);
    }

    // The pass number equals the radius here. QCOMPARE holds the weight to 1 much more tightly
    // than the table above does.
    void lastHeadPassChangesNothing() { QCOMPARE(headKeepWeight(60, 60), 1.0); }

    // A disc around a chakra 6 near the left edge loses its part left of the
    // picture; what remains is exactly the visible part of the whole disc.
    // Both pictures get the same glow half-width (20), so only the cut differs.
    void headDiscClippedAtLeftEdge()
    {
        // In the wide picture the disc is centred on column 34 with radius 30, so it reaches from
        // column 4 to 64 and fits whole. Cutting off 30 columns moves its centre to column 4 and
        // removes its left part.
        const int margin = 30;
        // The colours change from pixel to pixel, so a disc blended from a shifted position would
        // show.
        QImage wide(70, 120, QImage::Format_RGB888);
        for (int y = 0; y < wide.height(); ++y)
            for (int x = 0; x < wide.width(); ++x)
                wide.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * y) % 256));
        const QImage narrow = wide.copy(margin, 0, wide.width() - margin, wide.height());

        auto render = [](const QImage &photo, int axis, int intensitySum, bool withDisc) {
            SharedState state = bandExampleState(axis);
            setPoints(state, axis, {0, 20, 40, 60, 80, 90, 100, 110, 120}); // R2 = Round(40 * 1.5 / 2) = 30
            // Spreads the sum over the chakras, the remainder going to the first ones: 400 gives
            // 58 to chakra 1 and 57 to the others.
            for (int k = 1; k <= kChakraCount; ++k)
                state.ChakraIntensity[k] = std::uint8_t(intensitySum / 7 + (k <= intensitySum % 7 ? 1 : 0));
            AuraReferenceRenderer renderer(photo, state);
            renderer.prepare();
            renderer.paintBands();
            if (withDisc)
                renderer.paintHeadDisc();
            return renderer.picture();
        };
        // 35 * 400 / 700 and 20 * 700 / 700 both give 20. If the pictures or the sums change,
        // these two must stay equal, or the glows differ as well as the cut.
        QCOMPARE(auraHalfWidth(wide.width(), 400), 20);
        QCOMPARE(auraHalfWidth(narrow.width(), 700), 20);
        const QImage whole = render(wide, margin + 4, 400, true);
        const QImage clipped = render(narrow, 4, 700, true);
        const QImage clippedGlowOnly = render(narrow, 4, 700, false);
        COMPARE_PICTURES(clipped, whole.copy(margin, 0, narrow.width(), narrow.height()));
        QVERIFY(clipped != clippedGlowOnly); // the disc did blend the face back
        // Chakra 6 is on row 40, so the disc ends at row 70 and the 49 rows from 71 down must hold
        // the plain glow.
        COMPARE_PICTURES(clipped.copy(0, 71, narrow.width(), 49), clippedGlowOnly.copy(0, 71, narrow.width(), 49));
        SharedState fastState = bandExampleState(4);
        setPoints(fastState, 4, {0, 20, 40, 60, 80, 90, 100, 110, 120});
        setAllIntensities(fastState, 100);
        SharedState referenceState = fastState;
        COMPARE_PICTURES(renderAura(narrow, fastState), renderAuraReference(narrow, referenceState));
    }

    void zeroIntensitiesLeaveThePhotographUnchanged()
    {
        SharedState state = bandExampleState(4);
        setAllIntensities(state, 0);
        QImage photo(9, 100, QImage::Format_RGB888);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 9; ++x)
                photo.setPixel(x, y, qRgb(x * 20, y * 2, 77));
        AuraReferenceRenderer renderer(photo, state);
        renderer.prepare();
        QCOMPARE(renderer.halfWidth(), 0);
        renderer.paintBands();
        COMPARE_PICTURES(renderer.picture(), photo);

        // Without a glow the head disc has nothing to reveal: the whole
        // render is the photograph, in both renderers.
        SharedState fastState = bandExampleState(4);
        setAllIntensities(fastState, 0);
        SharedState referenceState = fastState;
        COMPARE_PICTURES(renderAura(photo, fastState), photo);
        COMPARE_PICTURES(renderAuraReference(photo, referenceState), photo);
    }

    void renderWritesEdgeRowsAndCommonX()
    {
        SharedState state = bandExampleState(0);
        const std::array<int, 8> xs{0, 3, 4, 5, 6, 7, 8, 9}; // chakra k at xs[k]: mean 42 / 7 = 6
        for (int k = 1; k <= 7; ++k)
            state.AuraPoint[k].X = std::uint16_t(xs[k]);
        // Edge points with wrong rows and columns, which the render must replace. Had they counted
        // towards the mean, it would be 45 / 9 = 5 instead of 6.
        state.AuraPoint[8] = AuraPointXY{1, 5};
        state.AuraPoint[0] = AuraPointXY{2, 7};
        SharedState referenceState = state;
        const QImage photo = filled(13, 100, qRgb(1, 2, 3));
        const QImage fast = renderAura(photo, state);
        const QImage reference = renderAuraReference(photo, referenceState);
        COMPARE_PICTURES(fast, reference);
        for (int p = 0; p < kAuraPointCount; ++p) {
            QCOMPARE(state.AuraPoint[p].X, std::uint16_t(6));
            QCOMPARE(referenceState.AuraPoint[p], state.AuraPoint[p]);
        }
        QCOMPARE(state.AuraPoint[8].Y, std::uint16_t(0));
        QCOMPARE(state.AuraPoint[0].Y, std::uint16_t(100));
        // Row 1 has the colour of the band example, so the top band started at row 0 and not at
        // the row 5 given above. The head disc covers rows 8 to 32 and does not reach it.
        QCOMPARE(pixelAt(fast, 6, 1), (Rgb{226, 217, 226}));
    }

    // Neighbouring points must be at least two rows apart, and in falling order from point 8 to 0.
    // The edge rows are correct in every case, so the refusal comes from the chakras.
    void pointsOutOfOrderAreRefused_data()
    {
        QTest::addColumn<PointRows>("rows");
        QTest::newRow("chakra 7 on row 1") << PointRows{0, 1, 20, 28, 36, 44, 52, 60, 100};
        QTest::newRow("two chakras one row apart") << PointRows{0, 12, 20, 21, 36, 44, 52, 60, 100};
        QTest::newRow("chakras swapped") << PointRows{0, 12, 28, 20, 36, 44, 52, 60, 100};
        QTest::newRow("chakra 1 on the bottom edge") << PointRows{0, 12, 20, 28, 36, 44, 52, 100, 100};
    }
    void pointsOutOfOrderAreRefused()
    {
        QFETCH(PointRows, rows);
        const QImage photo = filled(9, 100, qRgb(0, 0, 0));
        SharedState state;
        setPoints(state, 4, rows);
        // The rule itself is checked first, then that both renderers enforce it by throwing Error.
        QVERIFY(!auraPointsRenderable(state.AuraPoint));
        QVERIFY_THROWS_EXCEPTION(Error, renderAura(photo, state));
        QVERIFY_THROWS_EXCEPTION(Error, renderAuraReference(photo, state));
    }
};

// No window system is needed, as QImage works without a GUI application. The .moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAuraRenderer)
#include "tst_aura_renderer.moc"
