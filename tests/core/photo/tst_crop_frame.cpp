// The frame of the part of a photograph the user chooses: when it is
// offered, where it starts, and how moving, corner dragging and size steps
// keep it 4:3, inside the photograph and no smaller than the positioning
// needs; the batch renderer's check of a given part; the picture fitted in
// proportion into the crop window's view.
#include "aura/positioning.h"
#include "photo/crop_frame.h"

#include <QRandomGenerator>
#include <QTest>

using namespace velisto;

// Both types travel through test data columns, so QVariant must know them. The macro has to stand
// outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(velisto::FrameCorner)
Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

// The 1200 x 1800 portrait of the shared test data, and a frame in it.
constexpr QSize kPortrait(1200, 1800);
// Worked figures for the tables below: the frame is 100 units of 4 x 3, its right edge is at x =
// 500, its bottom edge at y = 800 and its centre at (300, 650).
constexpr QRect kFrame(100, 500, 400, 300);

// Multiplying crosswise keeps the test exact in whole numbers: 400 x 300 gives 1200 on both sides,
// 402 x 301 gives 1206 against 1204. There is no tolerance here, unlike in differsFromFourThree.
bool isFourThree(const QRect &frame) { return frame.width() * 3 == frame.height() * 4; }

} // namespace

// Checks the frame rules as plain functions from sizes and rectangles to a rectangle, with no
// state between tests. Several slots bear the name of the function they test; within the class the
// bare name would find the slot, so those calls need the velisto:: prefix.
class TestCropFrame : public QObject {
    Q_OBJECT

private slots:
    // The limit lies at about one percent either way from 4:3. At 480 rows the exact width is 640:
    // 646 is 0.94 % more and passes as 4:3, 647 is 1.09 % more and does not. An empty photograph
    // is not offered a frame.
    void offeredWhenNotFourThree_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<bool>("offered");
        QTest::newRow("640 x 480") << QSize(640, 480) << false;
        QTest::newRow("camera 4:3") << QSize(4000, 3000) << false;
        QTest::newRow("0.9 % wider") << QSize(646, 480) << false;
        QTest::newRow("1.1 % wider") << QSize(647, 480) << true;
        QTest::newRow("0.9 % narrower") << QSize(634, 480) << false;
        QTest::newRow("1.1 % narrower") << QSize(633, 480) << true;
        QTest::newRow("portrait 2:3") << kPortrait << true;
        QTest::newRow("camera 3:2") << QSize(6000, 4000) << true;
        QTest::newRow("empty") << QSize(0, 0) << false;
    }
    void offeredWhenNotFourThree()
    {
        QFETCH(QSize, photo);
        QFETCH(bool, offered);
        QCOMPARE(differsFromFourThree(photo), offered);
    }

    // Frames are whole units of 4 x 3. Five units have 15 rows, one short of the 16 that
    // cropProblem demands, so six units, 24 x 18, are the smallest. Both sides must be large
    // enough; a surplus in one does not make up for the other.
    void minimumIsWhatThePositioningNeeds()
    {
        QCOMPARE(minimumFrameSize(), QSize(24, 18));
        QVERIFY(holdsMinimumFrame(QSize(24, 18)));
        QVERIFY(!holdsMinimumFrame(QSize(23, 100)));
        QVERIFY(!holdsMinimumFrame(QSize(100, 17)));
    }

    // The unit count is the smaller of width / 4 and height / 3, rounded down. For 6000 x 4000
    // that is 1333, hence 5332 x 3999, and the spare 668 columns put the left edge at 334. An odd
    // spare pixel goes to the right or bottom: 101 x 77 leaves one column and the frame starts at
    // 0.
    void largestCentredFrame_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("portrait") << kPortrait << QRect(0, 450, 1200, 900);
        QTest::newRow("4:3 whole") << QSize(640, 480) << QRect(0, 0, 640, 480);
        QTest::newRow("3:2 landscape") << QSize(1800, 1200) << QRect(100, 0, 1600, 1200);
        QTest::newRow("24 megapixels") << QSize(6000, 4000) << QRect(334, 0, 5332, 3999);
        QTest::newRow("odd sides") << QSize(101, 77) << QRect(0, 1, 100, 75);
    }
    void largestCentredFrame()
    {
        QFETCH(QSize, photo);
        QFETCH(QRect, frame);
        QCOMPARE(velisto::largestCentredFrame(photo), frame);
    }

    // The reverse of the largest centred frame: the smallest 4 x 3 frame that covers the
    // photograph, so its corner may be negative. For 641 x 480 the width needs 160.25 units,
    // rounded up to 161, which is 644 x 483. Of the three spare pixels in each direction one lies
    // left or above and two lie right or below.
    void borderedWholeFrame_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("portrait: bars left and right") << kPortrait << QRect(-600, 0, 2400, 1800);
        QTest::newRow("16:9: bars above and below") << QSize(1920, 1080) << QRect(0, -180, 1920, 1440);
        QTest::newRow("4:3: no bars") << QSize(640, 480) << QRect(0, 0, 640, 480);
        QTest::newRow("a pixel wider than 4:3") << QSize(641, 480) << QRect(-1, -1, 644, 483);
    }
    void borderedWholeFrame()
    {
        QFETCH(QSize, photo);
        QFETCH(QRect, frame);
        QCOMPARE(velisto::borderedWholeFrame(photo), frame);
        // Holds for the table as a whole: no pixel of the photograph may fall outside the bordered
        // frame, which rounding the units down would cause.
        QVERIFY(frame.contains(QRect(QPoint(0, 0), photo)));
    }

    // An earlier part is taken up again when it is whole units of 4 x 3, at least 24 x 18 and
    // inside the photograph. If one of these fails, the answer is the largest centred frame, as
    // when there was no part.
    void startingFrame_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<std::optional<QRect>>("partBefore");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("nothing taken yet") << kPortrait << std::optional<QRect>() << QRect(0, 450, 1200, 900);
        QTest::newRow("the part taken") << kPortrait << std::optional<QRect>(kFrame) << kFrame;
        QTest::newRow("the smallest part")
            << kPortrait << std::optional<QRect>(QRect(7, 1700, 24, 18)) << QRect(7, 1700, 24, 18);
        QTest::newRow("the whole portrait")
            << kPortrait << std::optional<QRect>(QRect(0, 0, 1200, 1800)) << QRect(0, 450, 1200, 900);
        QTest::newRow("the whole 4:3 photograph")
            << QSize(640, 480) << std::optional<QRect>(QRect(0, 0, 640, 480)) << QRect(0, 0, 640, 480);
        // 402 x 301 is close to 4:3 but not whole units, so it is dropped despite the tolerance
        // used for whole photographs.
        QTest::newRow("not 4k x 3k") << kPortrait << std::optional<QRect>(QRect(100, 500, 402, 301))
                                     << QRect(0, 450, 1200, 900);
        QTest::newRow("below the smallest")
            << kPortrait << std::optional<QRect>(QRect(0, 0, 20, 15)) << QRect(0, 450, 1200, 900);
        QTest::newRow("not inside") << kPortrait << std::optional<QRect>(QRect(1000, 500, 400, 300))
                                    << QRect(0, 450, 1200, 900);
        // 2400 x 1800 is exact 4:3, yet it reaches outside the photograph; a bordered part
        // therefore does not come back as a frame to move.
        QTest::newRow("the whole portrait with its border")
            << kPortrait << std::optional<QRect>(QRect(-600, 0, 2400, 1800)) << QRect(0, 450, 1200, 900);
    }
    void startingFrame()
    {
        QFETCH(QSize, photo);
        QFETCH(std::optional<QRect>, partBefore);
        QFETCH(QRect, frame);
        QCOMPARE(velisto::startingFrame(photo, partBefore), frame);
    }

    // The size stays and each direction is limited separately. In the 1200 x 1800 portrait a 400 x
    // 300 frame can start at 0 to 800 across and 0 to 1500 down, so the last row ends at (800,
    // 1500).
    void movedFrame_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("inside") << QPoint(30, -40) << QRect(130, 460, 400, 300);
        QTest::newRow("past the left edge") << QPoint(-500, 0) << QRect(0, 500, 400, 300);
        QTest::newRow("past the top edge") << QPoint(0, -900) << QRect(100, 0, 400, 300);
        QTest::newRow("past bottom and right") << QPoint(5000, 5000) << QRect(800, 1500, 400, 300);
    }
    void movedFrame()
    {
        QFETCH(QPoint, offset);
        QFETCH(QRect, frame);
        QCOMPARE(velisto::movedFrame(kFrame, offset, kPortrait), frame);
    }

    // The distance from the fixed corner to the pointer is turned into units in both directions
    // and the larger count is used, then limited to the room up to the photograph's edge and to
    // the smallest frame.
    void cornerDraggedFrame_data()
    {
        QTest::addColumn<FrameCorner>("corner");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QRect>("frame");
        // The opposite corner stays; the direction that needs more wins.
        QTest::newRow("bottom right, wider")
            << FrameCorner::BottomRight << QPointF(600, 800) << QRect(100, 500, 500, 375);
        // Across 200 pixels are 50 units, down 500 are 166.7, so height decides and 167 units give
        // 668 x 501.
        QTest::newRow("bottom right, lower")
            << FrameCorner::BottomRight << QPointF(300, 1000) << QRect(100, 500, 668, 501);
        // From the anchor there is room for 1100 / 4 = 275 units across and 433 down; the smaller
        // stops the frame at 1100 x 825.
        QTest::newRow("bottom right, beyond the photo")
            << FrameCorner::BottomRight << QPointF(5000, 5000) << QRect(100, 500, 1100, 825);
        // The pointer is left of and above the anchor. The frame does not flip over to the other
        // side but stays at its smallest, still starting at the anchor.
        QTest::newRow("bottom right, across the anchor")
            << FrameCorner::BottomRight << QPointF(50, 400) << QRect(100, 500, 24, 18);
        // The anchor is now (500, 800). Height asks for 267 units, but the 500 pixels to the left
        // edge hold 125, so the top comes to 800 - 375 = 425 and not to the pointer.
        QTest::newRow("top left to the corner") << FrameCorner::TopLeft << QPointF(0, 0) << QRect(0, 425, 500, 375);
        QTest::newRow("top left, smaller") << FrameCorner::TopLeft << QPointF(300, 650) << QRect(300, 650, 200, 150);
        QTest::newRow("top right") << FrameCorner::TopRight << QPointF(700, 350) << QRect(100, 350, 600, 450);
        QTest::newRow("bottom left to the edge")
            << FrameCorner::BottomLeft << QPointF(-20, 900) << QRect(0, 500, 500, 375);
        // 402.1 / 4 is 100.5 units and gives 101, so 404 x 303.
        QTest::newRow("fraction rounds") << FrameCorner::BottomRight << QPointF(502.1, 600)
                                         << QRect(100, 500, 404, 303);
    }
    void cornerDraggedFrame()
    {
        QFETCH(FrameCorner, corner);
        QFETCH(QPointF, pointer);
        QFETCH(QRect, frame);
        QCOMPARE(velisto::cornerDraggedFrame(kFrame, corner, pointer, kPortrait), frame);
    }

    // A frame never shows narrower than kLeastFrameOnScreen screen pixels.
    void leastFrameWidth_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<int>("shownWidth");
        QTest::addColumn<int>("width");
        // 40 screen pixels of a photograph shown 320 wide for 1200 are 150 photograph pixels, and
        // the next multiple of 4 is 152. For the camera photograph 375 becomes 376 in the same
        // way.
        QTest::newRow("portrait in the crop window") << kPortrait << 320 << 152; // 150, to whole units
        QTest::newRow("camera photograph") << QSize(6000, 4000) << 640 << 376;
        QTest::newRow("shown at its own size") << QSize(640, 480) << 640 << 40;
        // Here 40 screen pixels are just 4 photograph pixels, so the 24 of the smallest frame take
        // over.
        QTest::newRow("small photograph enlarged: the smallest frame") << QSize(64, 48) << 640 << 24;
        // A shown width of 0 must not be divided by; the smallest frame is the answer until there
        // is a size.
        QTest::newRow("not shown yet") << kPortrait << 0 << 24;
    }
    void leastFrameWidth()
    {
        QFETCH(QSize, photo);
        QFETCH(int, shownWidth);
        QFETCH(int, width);
        QCOMPARE(velisto::leastFrameWidth(photo, shownWidth), width);
        // The widths in the table are worked out from 40, so a change of the constant shows up
        // here by name.
        QCOMPARE(kLeastFrameOnScreen, 40);
    }

    // Corner drags and size steps stop at the least width; larger frames and
    // the photograph's edges are as without it.
    void leastWidthLimitsDragsAndSteps_data()
    {
        // Chooses the function under test: "corner" drags the bottom right corner, "step" changes
        // the size.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QRect>("start");
        QTest::addColumn<int>("leastWidth");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("drag across the anchor") << "corner" << kFrame << 152 << QRect(100, 500, 152, 114);
        QTest::newRow("least in whole units") << "corner" << kFrame << 150 << QRect(100, 500, 152, 114);
        QTest::newRow("least below the smallest") << "corner" << kFrame << 10 << QRect(100, 500, 24, 18);
        // From x = 1100 there are 100 pixels to the edge. Staying inside the photograph comes
        // before the least width, so the frame remains 100 wide although 152 is asked for.
        QTest::newRow("the edge leaves less room")
            << "corner" << QRect(1100, 500, 100, 75) << 152 << QRect(1100, 500, 100, 75);
        QTest::newRow("steps down to the least") << "step" << kFrame << 152 << QRect(224, 593, 152, 114);
        QTest::newRow("a step up as always") << "step" << kFrame << 152 << QRect(80, 485, 440, 330);
    }
    void leastWidthLimitsDragsAndSteps()
    {
        QFETCH(QString, rule);
        QFETCH(QRect, start);
        QFETCH(int, leastWidth);
        QFETCH(QRect, frame);
        // One fixed pointer serves the corner rows. It lies left of and above each anchor, so a
        // drag always asks for the smallest frame allowed. For steps the expected frame gives the
        // direction: wider than the start means one step up, otherwise 50 down, enough to reach
        // the limit.
        if (rule == QStringLiteral("corner"))
            QCOMPARE(velisto::cornerDraggedFrame(start, FrameCorner::BottomRight, QPointF(50, 400), kPortrait,
                                                 leastWidth),
                     frame);
        else
            QCOMPARE(velisto::steppedFrame(start, frame.width() > start.width() ? 1 : -50, kPortrait, leastWidth),
                     frame);
    }

    // A step changes the size by a tenth of its present value about the centre: 100 units become
    // 110 or 90. The result is then held between the smallest and the largest frame and moved back
    // inside.
    void steppedFrame_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("one up") << kFrame << 1 << QRect(80, 485, 440, 330);
        QTest::newRow("one down") << kFrame << -1 << QRect(120, 515, 360, 270);
        // Steps build on each other: 110, 121, 133 units and not 130, hence 532 x 399. Half of 399
        // is 199.5, and the top edge 450.5 becomes 450.
        QTest::newRow("three up, about the centre") << kFrame << 3 << QRect(34, 450, 532, 399);
        // The largest frame about the centre x = 300 would start at -300, so it is moved to 0; the
        // top edge 650 - 450 = 200 fits as it is.
        QTest::newRow("up to the largest") << kFrame << 50 << QRect(0, 200, 1200, 900);
        QTest::newRow("down to the smallest") << kFrame << -50 << QRect(288, 641, 24, 18);
        QTest::newRow("over the corner, moved back") << QRect(0, 0, 400, 300) << 1 << QRect(0, 0, 440, 330);
        // Seven units grow to eight, as a step has to end on whole units.
        QTest::newRow("small steps one unit") << QRect(0, 0, 28, 21) << 1 << QRect(0, 0, 32, 24);
        QTest::newRow("no step") << kFrame << 0 << kFrame;
    }
    void steppedFrame()
    {
        QFETCH(QRect, start);
        QFETCH(int, steps);
        QFETCH(QRect, frame);
        QCOMPARE(velisto::steppedFrame(start, steps, kPortrait), frame);
    }

    // One percent of the longer side, whichever way the arrow points: 18 for 1800, 60 for 6000.
    // For 50 it would be half a pixel, and the step is still 1 so that the key has an effect.
    void arrowStep()
    {
        QCOMPARE(velisto::arrowStep(kPortrait), 18);
        QCOMPARE(velisto::arrowStep(QSize(6000, 4000)), 60);
        QCOMPARE(velisto::arrowStep(QSize(50, 40)), 1);
    }

    // Unlike arrowStep this takes a tenth of the side along the direction: in the portrait 180
    // down but 120 sideways. A tenth of 6 rows would be less than a pixel, so the offset is raised
    // to 1.
    void largeArrowOffset_data()
    {
        QTest::addColumn<QPoint>("direction");
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("portrait, down") << QPoint(0, 1) << kPortrait << QPoint(0, 180);
        QTest::newRow("portrait, left") << QPoint(-1, 0) << kPortrait << QPoint(-120, 0);
        QTest::newRow("landscape, right") << QPoint(1, 0) << QSize(6000, 4000) << QPoint(600, 0);
        QTest::newRow("landscape, up") << QPoint(0, -1) << QSize(6000, 4000) << QPoint(0, -400);
        QTest::newRow("tiny, at least a pixel") << QPoint(0, 1) << QSize(8, 6) << QPoint(0, 1);
    }
    void largeArrowOffset()
    {
        QFETCH(QPoint, direction);
        QFETCH(QSize, photo);
        QFETCH(QPoint, offset);
        QCOMPARE(velisto::largeArrowOffset(direction, photo), offset);
    }

    // Whatever the user does, the frame stays 4:3, inside and large enough.
    void everyChangeKeepsTheRules()
    {
        // A fixed seed makes each run take the same path, so the step number in a failure message
        // can be reached again.
        QRandomGenerator random(17);
        // The last two leave hardly any room: 31 x 500 holds at most 28 x 21, and 25 x 19 just the
        // smallest frame, where both limits meet.
        const QSize photos[] = {kPortrait, QSize(6000, 4000), QSize(640, 480), QSize(31, 500), QSize(25, 19)};
        for (const QSize photo : photos) {
            QRect frame = velisto::largestCentredFrame(photo);
            // Each change starts from the frame the one before left, so a small error that adds up
            // would show as well.
            for (int i = 0; i < 2000; ++i) {
                // Pointers reach up to 100 pixels beyond the photograph, to bring the limits at
                // the edges into play.
                const QPointF pointer(random.bounded(-100, photo.width() + 100),
                                      random.bounded(-100, photo.height() + 100));
                switch (random.bounded(3)) {
                // The offset takes the frame's centre to the pointer, as far as the edges allow.
                case 0: frame = velisto::movedFrame(frame, (pointer - frame.center()).toPoint(), photo); break;
                case 1:
                    // Relies on the four corners having the values 0 to 3; the upper bound of
                    // bounded() is not included.
                    frame = velisto::cornerDraggedFrame(frame, FrameCorner(random.bounded(4)), pointer, photo);
                    break;
                default: frame = velisto::steppedFrame(frame, random.bounded(-5, 6), photo);
                }
                const QString where = QStringLiteral("%1 x %2, step %3").arg(photo.width()).arg(photo.height()).arg(i);
                QVERIFY2(isFourThree(frame), qPrintable(where));
                QVERIFY2(QRect(QPoint(0, 0), photo).contains(frame), qPrintable(where));
                QVERIFY2(frame.width() >= minimumFrameSize().width(), qPrintable(where));
            }
        }
    }

    // A given part need not be 4:3 or whole units, unlike the user's frame; it must lie inside the
    // photograph and have at least 16 rows. An edge may touch: 1199 + 1 = 1200 and 1784 + 16 =
    // 1800 pass, while 1 + 1200 = 1201 is one too many. A part without width gets the message for
    // lying outside.
    void cropProblem_data()
    {
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QString>("problem");
        const QString outside = QStringLiteral("liegt nicht ganz im Foto (1200 x 1800 Bildpunkte).");
        QTest::newRow("whole photo") << QRect(0, 0, 1200, 1800) << QString();
        QTest::newRow("any proportion") << QRect(10, 20, 30, 16) << QString();
        QTest::newRow("at the far edges") << QRect(1199, 1784, 1, 16) << QString();
        QTest::newRow("one too wide") << QRect(1, 0, 1200, 900)
                                      << QStringLiteral("Der Ausschnitt 1,0,1200,900 ") + outside;
        QTest::newRow("one too low") << QRect(0, 901, 1200, 900)
                                     << QStringLiteral("Der Ausschnitt 0,901,1200,900 ") + outside;
        QTest::newRow("negative") << QRect(-1, 0, 10, 20) << QStringLiteral("Der Ausschnitt -1,0,10,20 ") + outside;
        QTest::newRow("no width") << QRect(0, 0, 0, 20) << QStringLiteral("Der Ausschnitt 0,0,0,20 ") + outside;
        QTest::newRow("15 rows") << QRect(0, 0, 100, 15)
                                 << QStringLiteral("Der Ausschnitt 0,0,100,15 ist zu klein: zum Positionieren der "
                                                   "Chakren braucht er mindestens 16 Bildpunkte Höhe.");
    }
    void cropProblem()
    {
        QFETCH(QRect, part);
        QFETCH(QString, problem);
        // No problem is an empty optional, which value_or turns into the empty text of the table.
        QCOMPARE(velisto::cropProblem(part, kPortrait).value_or(QString()), problem);
    }

    // The smaller of the two scales counts, and the rest is split evenly. 6000 x 4000 in 800 x 600
    // becomes 533 rows high, and the 67 left over give a top edge of 33. Small pictures are
    // enlarged; an area of no size gives a null rectangle.
    void fittedRect_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("place");
        QTest::newRow("portrait in 4:3") << kPortrait << QSize(640, 480) << QRect(160, 0, 320, 480);
        QTest::newRow("same proportion") << QSize(640, 480) << QSize(640, 480) << QRect(0, 0, 640, 480);
        QTest::newRow("3:2 in 4:3") << QSize(6000, 4000) << QSize(800, 600) << QRect(0, 33, 800, 533);
        QTest::newRow("small picture grows") << QSize(40, 30) << QSize(800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("no area") << kPortrait << QSize(0, 0) << QRect();
    }
    void fittedRect()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(QRect, place);
        QCOMPARE(velisto::fittedRect(picture, area), place);
    }
};

// The rules are plain arithmetic, so no application object is created; a test that needs events or
// timers could not run under this main.
QTEST_APPLESS_MAIN(TestCropFrame)
#include "tst_crop_frame.moc"
