// The colour field: 48 gradient patterns, capped components, breathing caps.
#include "start_page/colour_field.h"
#include "support/picture_compare.h"

#include <QTest>

using namespace velisto;

namespace {

// A field as the main window leaves it after becoming active.
ColourField activeField()
{
    // The caps stay at a new field's 0; only the floor and the step are set. The floor does not
    // lift the caps at once: they still climb from 0 through 25, 50 and 75.
    ColourField field;
    field.LevelFloor = 100;
    field.LevelStep = 25;
    return field;
}

// Takes plain ints in the order blue, green, red and narrows them to the 16-bit caps, so values
// must lie within 0 to 65535.
void setCaps(ColourField &field, int b, int g, int r)
{
    field.LevelB = static_cast<std::uint16_t>(b);
    field.LevelG = static_cast<std::uint16_t>(g);
    field.LevelR = static_cast<std::uint16_t>(r);
}

} // namespace

// Sets caps on a ColourField, draws a pattern by number and reads the surface back. The caps limit
// each component while drawing, and advanceLevels() moves them between pictures, so a test has to
// set them before it draws.
class TestColourField : public QObject {
    Q_OBJECT
private slots:
    void firstPictureIsBlack()
    {
        ColourField field = activeField();
        field.drawPattern(9); // blue held at 255, green and red from x and y
        // The comparison also reports a differing format, so the black picture takes the surface's
        // own. With all caps at 0 every component is cut to 0, even the blue held at 255.
        QImage black(kColourFieldWidth, kColourFieldHeight, field.surface().format());
        black.fill(Qt::black);
        COMPARE_PICTURES(field.surface(), black);
    }

    void capsBreatheFromZeroTo255AndBack()
    {
        ColourField field = activeField();
        QList<int> caps;
        // Four pictures of the first climb and two full cycles of 14 make 32.
        for (int picture = 0; picture < 4 + 2 * 14; ++picture) {
            QCOMPARE(field.LevelG, field.LevelB);
            QCOMPARE(field.LevelR, field.LevelB);
            caps << field.LevelB;
            field.advanceLevels();
        }
        const QList<int> start{0, 25, 50, 75};
        // At the top 250 + 25 is cut to 255, and the fall then runs 230, 205 and so on down to
        // 105. The next step would give 80, below the floor, so the cap becomes 100 and climbs
        // again. That is why the falling values differ from the rising ones.
        const QList<int> cycle{100, 125, 150, 175, 200, 225, 250, 255, 230, 205, 180, 155, 130, 105};
        QCOMPARE(caps, start + cycle + cycle);
    }

    void returningWhileFallingClimbsFromTheCurrentCap()
    {
        ColourField field = activeField();
        setCaps(field, 205, 205, 205);
        field.LevelStep = -25;
        field.advanceLevels();
        QCOMPARE(int(field.LevelB), 180);
        // The main window becomes active again.
        field.LevelFloor = 100;
        // Becoming active sets only the floor and the step, not the caps, so the climb goes on
        // from 180 to 205 instead of starting over.
        field.LevelStep = 25;
        field.advanceLevels();
        QCOMPARE(int(field.LevelB), 205);
    }

    void capReplacesLargerComponents_data()
    {
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("capped");
        QTest::newRow("below") << 100 << 99 << 99;
        QTest::newRow("equal") << 100 << 100 << 100;
        QTest::newRow("above") << 100 << 101 << 100;
        QTest::newRow("zero cap") << 0 << 255 << 0;
    }
    void capReplacesLargerComponents()
    {
        QFETCH(int, cap);
        QFETCH(int, value);
        QFETCH(int, capped);
        ColourField field;
        // Each component has its own cap.
        setCaps(field, cap, 255, 255);
        // Only blue is capped here, so the same value must pass through green unchanged; the calls
        // below do the same for the other components.
        QCOMPARE(int(field.Festb(std::uint16_t(value))), capped);
        QCOMPARE(int(field.Festg(std::uint16_t(value))), value);
        setCaps(field, 255, cap, 255);
        QCOMPARE(int(field.Festg(std::uint16_t(value))), capped);
        setCaps(field, 255, 255, cap);
        QCOMPARE(int(field.Festr(std::uint16_t(value))), capped);
        QCOMPARE(int(field.Festb(std::uint16_t(value))), value);
    }

    void edgesAtFullCap_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("x");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("38 left") << 38 << 0 << qRgb(0, 0, 0);
        QTest::newRow("38 right") << 38 << 222 << qRgb(0, 0, 222);
        QTest::newRow("37 left") << 37 << 0 << qRgb(0, 0, 255);
        // This pattern takes blue from 255 - x, so x = 222 leaves 33, while pattern 38 takes it
        // from x directly and gives 222.
        QTest::newRow("37 right") << 37 << 222 << qRgb(0, 0, 33);
        QTest::newRow("42 right") << 42 << 222 << qRgb(222, 0, 0);
        QTest::newRow("47 left") << 47 << 0 << qRgb(255, 255, 0);
    }
    void edgesAtFullCap()
    {
        QFETCH(int, pattern);
        QFETCH(int, x);
        QFETCH(QRgb, colour);
        ColourField field;
        // A new field's caps are 0 and would turn every expected colour black.
        setCaps(field, 255, 255, 255);
        field.drawPattern(pattern);
        // These patterns depend on x alone, so the top, middle and bottom rows must show the same
        // colour.
        for (int y : {0, 68, 136})
            QCOMPARE(field.surface().pixel(x, y), colour);
    }

    void capOf100FlattensXBeyond100()
    {
        ColourField field;
        setCaps(field, 100, 100, 100);
        field.drawPattern(40); // green from x
        // Green follows x up to the cap: column 99 gives 99, column 100 gives 100, and column 150
        // still gives 100.
        for (int x = 0; x < kColourFieldWidth; ++x)
            QCOMPARE(qGreen(field.surface().pixel(x, 50)), std::min(x, 100));
    }

    void yNeverReachesBeyondTheSurface()
    {
        ColourField field;
        setCaps(field, 255, 255, 255);
        field.drawPattern(1); // red from y
        int highestRed = 0;
        for (int y = 0; y < kColourFieldHeight; ++y)
            highestRed = std::max(highestRed, qRed(field.surface().pixel(10, y)));
        // The last row is y = 136, so red stops there although the cap allows 255. The reversed
        // pattern below ends at 255 - 136 = 119 for the same reason.
        QCOMPARE(highestRed, 136);
        field.drawPattern(2); // red from 255 - y
        int lowestRed = 255;
        for (int y = 0; y < kColourFieldHeight; ++y)
            lowestRed = std::min(lowestRed, qRed(field.surface().pixel(10, y)));
        QCOMPARE(lowestRed, 119);
    }

    void numberOutsidePatternsKeepsThePicture_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::newRow("0") << 0;
        // 0 and 49 are the numbers just outside the patterns 1 to 48.
        QTest::newRow("49") << 49;
        QTest::newRow("255") << 255;
    }
    void numberOutsidePatternsKeepsThePicture()
    {
        QFETCH(int, pattern);
        ColourField field;
        // With the caps left at 0 the field would be black before and after, and the comparison
        // would show nothing.
        setCaps(field, 255, 255, 255);
        field.drawPattern(23);
        // copy() detaches the pixels from the field's picture, so the later call cannot alter what
        // it is compared with.
        const QImage before = field.surface().copy();
        field.drawPattern(pattern);
        COMPARE_PICTURES(field.surface(), before);
    }

    // The row-by-row drawing gives exactly the picture of the rule's
    // point-by-point loop, for every pattern and for caps equal or not.
    void fastDrawingMatchesThePointByPointRule()
    {
        // The sets run from all black to full range. The uneven ones would show caps swapped
        // between components, and the last has caps above 255, up to the 16-bit maximum of 65535.
        const int caps[][3] = {{0, 0, 0},     {25, 25, 25},    {100, 100, 100},
                               {137, 200, 7}, {255, 255, 255}, {300, 65535, 180}};
        for (const auto &cap : caps) {
            for (int p = 1; p <= kColourPatternCount; ++p) {
                // Both fields are new for each pattern, so a row left undrawn cannot be hidden by
                // an earlier picture.
                ColourField fast;
                ColourField literal;
                setCaps(fast, cap[0], cap[1], cap[2]);
                setCaps(literal, cap[0], cap[1], cap[2]);
                fast.drawPattern(p);
                literal.drawPatternPointByPoint(p);
                COMPARE_PICTURES(
                    fast.surface(), literal.surface(),
                    QStringLiteral("pattern %1, caps %2/%3/%4").arg(p).arg(cap[0]).arg(cap[1]).arg(cap[2]));
            }
        }
    }

    void repeatedPatternsDrawTheSamePicture_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("twin");
        // These numbers are separate patterns with the same result, so a change to one of a pair
        // has to be made to its twin as well.
        QTest::newRow("13 = 7") << 13 << 7;
        QTest::newRow("14 = 8") << 14 << 8;
        QTest::newRow("15 = 5") << 15 << 5;
        QTest::newRow("16 = 6") << 16 << 6;
    }
    void repeatedPatternsDrawTheSamePicture()
    {
        QFETCH(int, pattern);
        QFETCH(int, twin);
        ColourField first;
        ColourField second;
        // Full caps keep the gradients visible; at 0 any two patterns would be equally black.
        setCaps(first, 255, 255, 255);
        setCaps(second, 255, 255, 255);
        first.drawPattern(pattern);
        second.drawPattern(twin);
        COMPARE_PICTURES(first.surface(), second.surface());
    }
};

QTEST_GUILESS_MAIN(TestColourField)
#include "tst_colour_field.moc"
