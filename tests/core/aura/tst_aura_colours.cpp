// Aura colours: chakra colours darkened by the intensities (Trunc for the
// split, Round with halves to even for the darkening), and the random draw
// of 27 colour bytes and 7 intensities.
#include "aura/aura_colours.h"

#include <QTest>

using namespace velisto;

// Fills SharedState objects with colours and intensities, calls SelectColors or RandomColors on
// them and compares the AuraColor entries that result. Entries 1 to 7 belong to the chakras, while
// 0 and 8 are the two edges. The random tests fix the seed first, so a run gives the same numbers
// each time and can be checked against a second generator. Every test works on its own states, so
// none depends on another having run.
class TestAuraColors : public QObject {
    Q_OBJECT

private slots:
    void darkening_data()
    {
        QTest::addColumn<int>("component");
        QTest::addColumn<int>("intensity");
        QTest::addColumn<int>("expected");
        QTest::newRow("255 at 100") << 255 << 100 << 255;
        QTest::newRow("255 at 50: 127.5 to 128") << 255 << 50 << 128;
        // Rounding halves up would give 101 here and 77 for 153 at 50, so these two rows tell
        // halves-to-even apart from it. The 127.5 row shows that halves are not simply cut off
        // either.
        QTest::newRow("201 at 50: 100.5 to 100") << 201 << 50 << 100;
        QTest::newRow("255 at 31: 79.05 to 79") << 255 << 31 << 79;
        QTest::newRow("153 at 50: 76.5 to 76") << 153 << 50 << 76;
        QTest::newRow("intensity 0") << 255 << 0 << 0;
    }
    void darkening()
    {
        QFETCH(int, component);
        QFETCH(int, intensity);
        QFETCH(int, expected);
        // The same component in each channel place of every chakra.
        for (int shift : {0, 8, 16}) {
            // The other two channels are zero in each pass, so a swapped channel shows up as a
            // value in the wrong place. Shift 0 is the lowest byte, which is red.
            SharedState state;
            for (int k = 1; k <= kChakraCount; ++k) {
                state.ChakraColor[k] = component << shift;
                state.ChakraIntensity[k] = std::uint8_t(intensity);
            }
            SelectColors(state);
            const std::uint8_t value = std::uint8_t(expected);
            const Rgb wanted = shift == 0 ? Rgb{value, 0, 0} : shift == 8 ? Rgb{0, value, 0} : Rgb{0, 0, value};
            for (int k = 1; k <= kChakraCount; ++k)
                QCOMPARE(state.AuraColor[k], wanted);
        }
    }

    void chakrasKeepTheirOwnColour()
    {
        SharedState state;
        for (int k = 1; k <= kChakraCount; ++k) {
            // The largest values, at k = 7, are 210, 140 and 70. All fit in a byte, so no channel
            // spills into the next. Colour and intensity differ for each chakra, so a mixed-up
            // index is noticed.
            state.ChakraColor[k] = (k * 30) | (k * 20) << 8 | (k * 10) << 16; // 0x00BBGGRR
            state.ChakraIntensity[k] = std::uint8_t(10 * k);
        }
        SelectColors(state);
        QCOMPARE(state.AuraColor[7], (Rgb{147, 98, 49})); // 210, 140, 70 at 70
        QCOMPARE(state.AuraColor[1], (Rgb{3, 2, 1}));     // 30, 20, 10 at 10
        QCOMPARE(state.AuraColor[4], (Rgb{48, 32, 16}));  // 120, 80, 40 at 40
    }

    void edgesAreFixed()
    {
        SharedState state;
        for (int k = 1; k <= kChakraCount; ++k) {
            state.ChakraColor[k] = 0x00FFFFFF;
            state.ChakraIntensity[k] = 100;
        }
        // Filled with other values first, to show that SelectColors overwrites both edges whatever
        // they held.
        state.AuraColor[8] = Rgb{1, 2, 3};
        state.AuraColor[0] = Rgb{4, 5, 6};
        SelectColors(state);
        // The edge is a fixed 225, unlike the 255 that white at full intensity gives entry 5
        // below.
        QCOMPARE(state.AuraColor[8], (Rgb{225, 225, 225}));
        QCOMPARE(state.AuraColor[0], (Rgb{0, 0, 0}));
        QCOMPARE(state.AuraColor[5], (Rgb{255, 255, 255}));
    }

    void randomRangesAndAllDrawn()
    {
        SharedState state;
        state.Random.fixSeed(12345);
        std::array<bool, 9> edgeOrChakraVaries{};
        std::array<int, 101> intensitiesSeen{};
        SharedState first;
        first.Random.fixSeed(12345);
        RandomColors(first);
        // 300 seeds with 7 intensities each give 2100 draws over the 70 possible values, about 30
        // for each, so both ends can be expected to turn up.
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            state.Random.fixSeed(seed);
            RandomColors(state);
            for (int k = 1; k <= kChakraCount; ++k) {
                // Has to come before the count below: it keeps the index within the 101 entries.
                QVERIFY(state.ChakraIntensity[k] >= 31 && state.ChakraIntensity[k] <= 100);
                ++intensitiesSeen[state.ChakraIntensity[k]];
            }
            // Marks a point once its colour differs from the reference draw. A point that
            // RandomColors never wrote would keep its initial value in both states and stay
            // unmarked.
            for (int p = 0; p < kAuraPointCount; ++p)
                edgeOrChakraVaries[p] = edgeOrChakraVaries[p] || !(state.AuraColor[p] == first.AuraColor[p]);
        }
        QCOMPARE(intensitiesSeen[31] > 0 && intensitiesSeen[100] > 0, true); // both ends are reached
        for (int p = 0; p < kAuraPointCount; ++p)
            QVERIFY2(edgeOrChakraVaries[p], qPrintable(QStringLiteral("point %1 never drawn").arg(p)));
    }

    // Colours first (entry 8 down to 0, red-green-blue each), then the
    // intensities from chakra 7 down to 1, all from one re-seeded generator.
    void randomDrawingOrder()
    {
        SharedState state;
        state.Random.fixSeed(99);
        RandomColors(state);
        RandomGenerator replay;
        replay.fixSeed(99);
        for (int p = 8; p >= 0; --p) {
            // Separate statements fix the order of the three draws. below(256) gives 0 to 255, so
            // the casts lose nothing.
            const int red = replay.below(256);
            const int green = replay.below(256);
            const int blue = replay.below(256);
            QCOMPARE(state.AuraColor[p], (Rgb{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)}));
        }
        for (int k = 7; k >= 1; --k)
            QCOMPARE(int(state.ChakraIntensity[k]), replay.below(70) + 31);
    }

    void fixedSeedRepeats()
    {
        SharedState one;
        SharedState two;
        one.Random.fixSeed(2026);
        two.Random.fixSeed(2026);
        two.Random.below(1000); // the generator is re-seeded by RandomColors
        RandomColors(one);
        RandomColors(two);
        QCOMPARE(one.AuraColor, two.AuraColor);
        QCOMPARE(one.ChakraIntensity, two.ChakraIntensity);
        // A second call has to start again from the seed. If it carried on from the first call's
        // position, the colours would no longer equal those of the other state.
        RandomColors(one);
        QCOMPARE(one.AuraColor, two.AuraColor);
    }
};

// No window system is needed, as these tests use neither fonts nor pictures.
QTEST_GUILESS_MAIN(TestAuraColors)
#include "tst_aura_colours.moc"
