// The fast renderer gives exactly the reference's bytes: on many seeded
// random small pictures and placements (also near the edges, with the glow
// wider than the picture, with all intensities 0), on every thread count and
// with both kernels (vector and portable); and once on a picture large
// enough for the huge-page block the fast renderer paints into.
#include "aura/aura_renderer.h"
#include "aura/aura_renderer_fast.h"
#include "aura/aura_renderer_rules.h"
#include "aura/positioning.h"
#include "base/error.h"
#include "pictures/picture_allocation.h"
#include "support/picture_compare.h"

#include <QTest>
#include <random>

using namespace velisto;

namespace {

struct RandomCase {
    QImage photo;
    SharedState state;
};

int between(std::mt19937 &random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// A picture of random bytes with a random placement that the positioning
// accepts, random colours and intensities.
RandomCase makeCase(unsigned seed, int maxWidth, int maxHeight)
{
    std::mt19937 random(seed);
    RandomCase result;
    const int width = between(random, 1, maxWidth);
    for (int attempt = 0;; ++attempt) {
        const int height = between(random, 12, maxHeight);
        const int y6 = between(random, 0, height / 2 + 1);
        const int y1 = between(random, y6, height);
        if (checkChakra6(y6, height) || checkChakra1(y6, y1, height))
            continue;
        // Chakra 6 anywhere across, often at or near an edge.
        int x6 = between(random, 0, width - 1);
        if (between(random, 0, 3) == 0)
            x6 = between(random, 0, 1) == 0 ? between(random, 0, std::min(2, width - 1)) : width - 1;
        result.state.AuraPoint = interpolateAuraPoints(std::uint16_t(x6), std::uint16_t(y6), std::uint16_t(y1), height);
        result.photo = QImage(width, height, QImage::Format_RGB888);
        break;
    }
    // Some pictures and colours mostly white, where glow sums reach 256 and
    // must be stored as 255.
    const bool white = between(random, 0, 3) == 0;
    auto component = [&] {
        return static_cast<std::uint8_t>(white && between(random, 0, 4) > 0 ? 255 : between(random, 0, 255));
    };
    QImage &photo = result.photo;
    for (int y = 0; y < photo.height(); ++y) {
        uchar *line = photo.scanLine(y);
        for (int x = 0; x < photo.width() * 3; ++x)
            line[x] = component();
    }
    // Sometimes the chakras' X differ: the renderer puts them on their mean.
    if (between(random, 0, 4) == 0) {
        for (int k = 1; k <= 7; ++k)
            result.state.AuraPoint[k].X = std::uint16_t(between(random, 0, photo.width() - 1));
    }
    for (Rgb &colour : result.state.AuraColor)
        colour = Rgb{component(), component(), component()};
    const int intensityKind = between(random, 0, 5);
    for (int k = 1; k <= kChakraCount; ++k)
        result.state.ChakraIntensity[k] = std::uint8_t(intensityKind == 0   ? 0
                                                       : intensityKind == 1 ? 255
                                                                            : between(random, 0, 100));
    return result;
}

} // namespace

class TestAuraRendererExactness : public QObject {
    Q_OBJECT

private slots:
    void fastEqualsReference_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("maxHeight");
        for (unsigned seed = 1; seed <= 300; ++seed)
            QTest::addRow("small %u", seed) << seed << 48 << 90;
        for (unsigned seed = 1001; seed <= 1006; ++seed)
            QTest::addRow("larger %u", seed) << seed << 400 << 500;
    }
    void fastEqualsReference()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, maxWidth);
        QFETCH(int, maxHeight);
        const RandomCase sample = makeCase(seed, maxWidth, maxHeight);
        SharedState referenceState = sample.state;
        const QImage reference = renderAuraReference(sample.photo, referenceState);
        int intensitySum = 0;
        for (int k = 1; k <= kChakraCount; ++k)
            intensitySum += sample.state.ChakraIntensity[k];
        if (auraHalfWidth(sample.photo.width(), intensitySum) > 0)
            QVERIFY(reference != sample.photo); // the glow did paint
        for (RenderKernel kernel : {RenderKernel::Automatic, RenderKernel::Portable}) {
            for (unsigned threads : {1u, 2u, 3u}) {
                SharedState fastState = sample.state;
                const QImage fast = renderAuraFast(sample.photo, fastState, threads, kernel);
                QCOMPARE(fast.format(), QImage::Format_RGB888);
                COMPARE_PICTURES(fast, reference);
                QCOMPARE(fastState.AuraPoint, referenceState.AuraPoint);
            }
        }
    }

    // A camera-like picture takes the huge-page block (2 MB aligned, unlike
    // what malloc gives); its bytes are still the reference's.
    void hugePagePictureEqualsReference_data()
    {
        QTest::addColumn<int>("kernel");
        QTest::newRow("automatic") << int(RenderKernel::Automatic);
        QTest::newRow("portable") << int(RenderKernel::Portable);
    }
    void hugePagePictureEqualsReference()
    {
        QFETCH(int, kernel);
        const int width = 1300;
        const int height = 1100;
        QVERIFY(usesHugePages(width, height));
        std::mt19937 random(4242);
        QImage photo(width, height, QImage::Format_RGB888);
        for (int y = 0; y < height; ++y) {
            uchar *line = photo.scanLine(y);
            for (int x = 0; x < width * 3; ++x)
                line[x] = static_cast<uchar>(between(random, 0, 255));
        }
        SharedState state;
        QVERIFY(!checkChakra6(250, height));
        QVERIFY(!checkChakra1(250, 800, height));
        state.AuraPoint = interpolateAuraPoints(650, 250, 800, height);
        for (Rgb &colour : state.AuraColor)
            colour = Rgb{std::uint8_t(between(random, 0, 255)), std::uint8_t(between(random, 0, 255)),
                         std::uint8_t(between(random, 0, 255))};
        for (int k = 1; k <= kChakraCount; ++k)
            state.ChakraIntensity[k] = std::uint8_t(between(random, 40, 100));

        SharedState referenceState = state;
        const QImage reference = renderAuraReference(photo, referenceState);
        const QImage fast = renderAuraFast(photo, state, 2, RenderKernel(kernel));
        QCOMPARE(reinterpret_cast<quintptr>(fast.constBits()) % (quintptr(2) << 20), quintptr(0));
        COMPARE_PICTURES(fast, reference);
        QVERIFY(reference != photo);
    }

    // A photograph of another format is rendered as its RGB copy.
    void otherPictureFormatsAreConverted()
    {
        RandomCase sample = makeCase(7, 40, 80);
        const QImage rgb32 = sample.photo.convertToFormat(QImage::Format_RGB32);
        SharedState first = sample.state;
        SharedState second = sample.state;
        COMPARE_PICTURES(renderAura(rgb32, first), renderAuraReference(sample.photo, second));
    }
};

QTEST_GUILESS_MAIN(TestAuraRendererExactness)
#include "tst_aura_renderer_exactness.moc"
