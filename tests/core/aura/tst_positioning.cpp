// Placing the chakras from two clicks: scales and marker width, the four
// plausibility checks with their bounds, the interpolated points, the checks
// that keep the renderer's bands in order, and the click sequence.
#include "aura/positioning.h"

#include <QTest>

using namespace velisto;

namespace {

using Rows = std::array<int, 9>; // rows of points 8 (top edge) down to 0 (bottom edge)

Rows rowsTopDown(const std::array<AuraPointXY, 9> &points)
{
    Rows rows{};
    for (int i = 0; i < 9; ++i)
        rows[i] = points[8 - i].Y;
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Rows)

class TestPositioning : public QObject {
    Q_OBJECT

private slots:
    void scaleAndMarkerWidth_data()
    {
        QTest::addColumn<QSize>("display");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("scaleY");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<int>("height");
        QTest::newRow("display's aspect ratio") << QSize(640, 480) << QSize(1280, 960) << 2.0 << 2.0 << 25 << 960;
        QTest::newRow("300 x 438 in 640 x 480") << QSize(640, 480) << QSize(300, 438) << 0.46875 << 0.9125 << 13 << 438;
        QTest::newRow("displayed as is") << QSize(400, 591) << QSize(400, 591) << 1.0 << 1.0 << 25 << 591;
    }
    void scaleAndMarkerWidth()
    {
        QFETCH(QSize, display);
        QFETCH(QSize, picture);
        QFETCH(double, scaleX);
        QFETCH(double, scaleY);
        QFETCH(int, penWidth);
        QFETCH(int, height);
        const ClickScale scale = clickScale(display.width(), display.height(), picture.width(), picture.height());
        QCOMPARE(scale.ScaleX, scaleX);
        QCOMPARE(scale.ScaleY, scaleY);
        QCOMPARE(scale.MarkerPenWidth, penWidth);
        QCOMPARE(scale.H, height);
    }

    void clickPointIsRoundedPerAxis()
    {
        // 300 x 438 shown in 640 x 480: (101, 7) -> (Round(47.34375), Round(6.3875)).
        const ClickScale scale = clickScale(640, 480, 300, 438);
        QCOMPARE(pictureClickPoint(101, 7, scale), (AuraPointXY{47, 6}));
        // Halves go to the even neighbour: 3 * 0.5 = 1.5 -> 2, 5 * 0.5 = 2.5 -> 2.
        const ClickScale half = clickScale(200, 200, 100, 100);
        QCOMPARE(pictureClickPoint(3, 5, half), (AuraPointXY{2, 2}));
    }

    void chakra6Bounds_data()
    {
        QTest::addColumn<int>("y6");
        QTest::addColumn<QString>("message");
        const QString tooHigh = QStringLiteral("Chakra 6 liegt wohl zu hoch, bitte neu festlegen!");
        const QString tooLow = QStringLiteral("Chakra 6 liegt wohl zu tief, bitte neu festlegen!");
        QTest::newRow("53 too high") << 53 << tooHigh;
        QTest::newRow("54 = Round(591 / 11) accepted") << 54 << QString();
        QTest::newRow("296 = Round(295.5) accepted") << 296 << QString();
        QTest::newRow("297 too low") << 297 << tooLow;
    }
    void chakra6Bounds()
    {
        QFETCH(int, y6);
        QFETCH(QString, message);
        QCOMPARE(checkChakra6(y6, 591).value_or(QString()), message);
    }

    void chakra1Bounds_data()
    {
        QTest::addColumn<int>("y1");
        QTest::addColumn<QString>("message");
        const QString tooHigh = QStringLiteral("Chakra 1 liegt wohl zu hoch, bitte neu festlegen!");
        const QString tooLow = QStringLiteral("Chakra 1 liegt wohl zu tief, bitte neu festlegen!");
        QTest::newRow("296 too high") << 296 << tooHigh;
        QTest::newRow("297 = 100 + Round(197) accepted") << 297 << QString();
        QTest::newRow("537 = 591 - Round(53.7) accepted") << 537 << QString();
        QTest::newRow("538 too low") << 538 << tooLow;
    }
    void chakra1Bounds()
    {
        QFETCH(int, y1);
        QFETCH(QString, message);
        QCOMPARE(checkChakra1(100, y1, 591).value_or(QString()), message);
    }

    // Placements the two range checks let through but that would put chakra 7
    // less than two rows below the top edge (said as such, since the click
    // itself lies where chakra 1 belongs) or two points less than two rows
    // apart (rejected as "too low").
    void bandOrderChecks_data()
    {
        QTest::addColumn<int>("y6");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("message");
        const QString outside = QStringLiteral("Chakra 7 läge über dem oberen Bildrand, weil Chakra 6 so weit oben "
                                               "liegt. Bitte Chakra 1 höher festlegen oder ein Foto mit mehr Platz "
                                               "über dem Kopf nehmen!");
        const QString tooLow = QStringLiteral("Chakra 1 liegt wohl zu tief, bitte neu festlegen!");
        QTest::newRow("chakra 7 above the picture (Round(54 - 96.6) = -43)") << 54 << 537 << 591 << outside;
        QTest::newRow("chakra 7 on row 1") << 54 << 320 << 591 << outside;         // Round(54 - 53.2) = 1
        QTest::newRow("chakra 7 on row 2") << 54 << 315 << 591 << QString();       // Round(54 - 52.2) = 2
        QTest::newRow("chakras 7 and 6 one row apart") << 5 << 12 << 20 << tooLow; // 4, 5, 6, ...
        QTest::newRow("chakra 1 one row above the bottom edge") << 4 << 10 << 11 << tooLow;
        QTest::newRow("smallest spacing of two rows") << 5 << 15 << 20 << QString(); // 3, 5, 7, 9, 11, 13, 15
    }
    void bandOrderChecks()
    {
        QFETCH(int, y6);
        QFETCH(int, y1);
        QFETCH(int, height);
        QFETCH(QString, message);
        QVERIFY(!checkChakra6(y6, height));
        QCOMPARE(checkChakra1(y6, y1, height).value_or(QString()), message);
    }

    void interpolation_data()
    {
        QTest::addColumn<int>("y1");
        QTest::addColumn<Rows>("expected");
        QTest::newRow("d = 40") << 300 << Rows{0, 60, 100, 140, 180, 220, 260, 300, 591};
        QTest::newRow("d = 40.4") << 302 << Rows{0, 60, 100, 140, 181, 221, 262, 302, 591};
    }
    void interpolation()
    {
        QFETCH(int, y1);
        QFETCH(Rows, expected);
        const std::array<AuraPointXY, 9> points = interpolateAuraPoints(123, 100, std::uint16_t(y1), 591);
        QCOMPARE(rowsTopDown(points), expected);
        for (const AuraPointXY &point : points)
            QCOMPARE(point.X, std::uint16_t(123));
    }

    void clickSequence()
    {
        ChakraPositioning positioning;
        std::array<AuraPointXY, 9> points{};
        QCOMPARE(positioning.clickState(), std::int16_t(0));
        // No positioning under way: the click only sets the edge rows.
        ChakraPositioning::Outcome outcome = positioning.click(10, 10, 400, 591, 400, 591, points);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Ignored);
        QCOMPARE(points[0].Y, std::uint16_t(591));

        positioning.nameChanged(QString());
        QCOMPARE(positioning.clickState(), std::int16_t(0));
        positioning.nameChanged(QStringLiteral("Anna"));
        QCOMPARE(positioning.clickState(), std::int16_t(33));

        // The first click starts the positioning and counts as chakra 6; too high here.
        outcome = positioning.click(50, 20, 400, 591, 400, 591, points);
        QVERIFY(outcome.startedPositioning);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra6Rejected);
        QCOMPARE(outcome.message, QStringLiteral("Chakra 6 liegt wohl zu hoch, bitte neu festlegen!"));
        QCOMPARE(positioning.clickState(), std::int16_t(6));
        QCOMPARE(points[6], (AuraPointXY{50, 20})); // kept until the next click

        outcome = positioning.click(200, 100, 400, 591, 400, 591, points);
        QVERIFY(!outcome.startedPositioning);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra6Accepted);
        QCOMPARE(positioning.clickState(), std::int16_t(1));

        outcome = positioning.click(180, 296, 400, 591, 400, 591, points);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra1Rejected);
        QCOMPARE(outcome.message, QStringLiteral("Chakra 1 liegt wohl zu hoch, bitte neu festlegen!"));
        QCOMPARE(positioning.clickState(), std::int16_t(1));

        outcome = positioning.click(180, 300, 400, 591, 400, 591, points);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra1Accepted);
        QCOMPARE(positioning.clickState(), std::int16_t(0));
        QCOMPARE(rowsTopDown(points), (Rows{0, 60, 100, 140, 180, 220, 260, 300, 591}));
        for (const AuraPointXY &point : points)
            QCOMPARE(point.X, std::uint16_t(200)); // chakra 1's own X is not kept

        outcome = positioning.click(180, 300, 400, 591, 400, 591, points);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Ignored);
    }

    // The display may change size between the two clicks: each click uses
    // the scales of its moment.
    void clicksUseCurrentDisplaySize()
    {
        ChakraPositioning positioning;
        positioning.start();
        std::array<AuraPointXY, 9> points{};
        positioning.click(100, 50, 200, 300, 400, 600, points); // shown at half size
        QCOMPARE(points[6], (AuraPointXY{200, 100}));
        const ChakraPositioning::Outcome outcome = positioning.click(400, 300, 400, 600, 400, 600, points);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra1Accepted);
        QCOMPARE(points[1], (AuraPointXY{200, 300}));
        QCOMPARE(outcome.scale.MarkerPenWidth, 25);
    }

    // Nine aura points two rows apart need a picture at least 16 rows high
    // (kFewestPictureRows): in a lower one every placement is refused.
    void tooLowPictureRefusesEveryPlacement()
    {
        for (int height = 1; height <= 40; ++height) {
            bool anyAccepted = false;
            for (int y6 = 0; y6 <= height; ++y6) {
                if (checkChakra6(y6, height))
                    continue;
                for (int y1 = y6; y1 <= height; ++y1)
                    anyAccepted = anyAccepted || !checkChakra1(y6, y1, height);
            }
            QVERIFY2(anyAccepted == (height >= kFewestPictureRows), qPrintable(QString::number(height)));
        }
    }

    // A suggested point is placed at its pixel of the picture: any pixel of a
    // camera photograph, which a click on the 640 x 480 display could not
    // reach, with the checks and messages of a click, and started from the
    // name typed as a click starts.
    void placingAPixelDirectly()
    {
        ChakraPositioning positioning;
        positioning.nameChanged(QStringLiteral("Anna"));
        std::array<AuraPointXY, 9> points{};
        ChakraPositioning::Outcome outcome = positioning.place(AuraPointXY{3001, 363}, 4000, points);
        QVERIFY(outcome.startedPositioning);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra6Rejected);
        QCOMPARE(outcome.message, chakra6TooHighMessage());
        outcome = positioning.place(AuraPointXY{3001, 365}, 4000, points);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra6Accepted);
        QCOMPARE(points[6], (AuraPointXY{3001, 365}));
        outcome = positioning.place(AuraPointXY{2999, 1697}, 4000, points);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra1Rejected);
        QCOMPARE(outcome.message, chakra1TooHighMessage());
        outcome = positioning.place(AuraPointXY{2999, 2003}, 4000, points);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra1Accepted);
        QCOMPARE(points, interpolateAuraPoints(3001, 365, 2003, 4000));
        QCOMPARE(positioning.clickState(), std::int16_t(ChakraPositioning::Complete));
    }

    void rejectedChakra1LeavesOtherPoints()
    {
        ChakraPositioning positioning;
        positioning.start();
        std::array<AuraPointXY, 9> points{};
        positioning.click(30, 54, 100, 591, 100, 591, points);
        const std::array<AuraPointXY, 9> before = points;
        const ChakraPositioning::Outcome outcome = positioning.click(30, 537, 100, 591, 100, 591, points);
        QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra1Rejected);
        QCOMPARE(outcome.message, chakra7OutsideMessage());
        QCOMPARE(positioning.clickState(), std::int16_t(1));
        QCOMPARE(points[1], (AuraPointXY{30, 537}));
        for (int k = 2; k <= 7; ++k)
            QCOMPARE(points[k], before[k]);
    }
};

QTEST_GUILESS_MAIN(TestPositioning)
#include "tst_positioning.moc"
