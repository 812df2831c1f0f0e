// From the person the finder measured to the suggestion: the points in the
// photograph's pixels, and the 4:3 frame around the whole person with its
// margins, inside the photograph, in which both points pass the checks of
// a click; none where no frame holds the person or lets the points pass.
#include "aura/positioning.h"
#include "photo/crop_frame.h"
#include "photo/person_suggestion.h"

#include <QTest>

using namespace velisto;

namespace {

// A person 900 pixels tall in a camera portrait: head top at row 600,
// soles at row 1500, the root of the nose 60 rows below the head top, the
// pelvic floor 470.
constexpr QSize kPortrait(2000, 3000);

PersonMeasures standing(QRectF body = QRectF(900, 600, 200, 900))
{
    PersonMeasures person;
    person.body = body;
    person.noseRoot = QPointF(body.center().x(), body.top() + body.height() * 60 / 900);
    person.pelvicFloor = QPointF(body.center().x(), body.top() + body.height() * 470 / 900);
    return person;
}

// Whether both points pass the checks of a click in the frame.
void verifyPassesChecks(const PersonSuggestion &suggestion)
{
    const QRect &frame = suggestion.frame;
    const int y6 = suggestion.chakra6.y() - frame.top();
    const int y1 = suggestion.chakra1.y() - frame.top();
    QVERIFY(frame.contains(suggestion.chakra6));
    QVERIFY(frame.contains(suggestion.chakra1));
    QCOMPARE(checkChakra6(y6, frame.height()), std::optional<QString>());
    QCOMPARE(checkChakra1(y6, y1, frame.height()), std::optional<QString>());
}

} // namespace

class TestPersonSuggestion : public QObject {
    Q_OBJECT

private slots:
    void frameHoldsThePersonWithItsMargins_data()
    {
        QTest::addColumn<QRectF>("body");
        QTest::addColumn<QSize>("photo");
        QTest::newRow("portrait") << QRectF(900, 600, 200, 900) << kPortrait;
        QTest::newRow("camera landscape") << QRectF(2500, 700, 500, 3000) << QSize(6000, 4000);
        QTest::newRow("small person") << QRectF(300, 200, 40, 120) << QSize(1200, 1800);
        QTest::newRow("odd sizes") << QRectF(417.3, 333.7, 71.1, 452.9) << QSize(1199, 1801);
    }
    void frameHoldsThePersonWithItsMargins()
    {
        QFETCH(QRectF, body);
        QFETCH(QSize, photo);
        const std::optional<QRect> frame = suggestedFrame(body, body.center().x(), photo);
        QVERIFY(frame);
        QCOMPARE(frame->width() * 3, frame->height() * 4);
        QCOMPARE(frame->width() % 4, 0);
        QVERIFY(QRect(QPoint(0, 0), photo).contains(*frame));
        // About a tenth above the head top, 3 to 6 % below the soles.
        const double above = (body.top() - frame->top()) / frame->height();
        const double below = (frame->top() + frame->height() - body.bottom()) / frame->height();
        QVERIFY2(above >= 0.09 && above <= 0.11, qPrintable(QString::number(above)));
        QVERIFY2(below >= 0.03 && below <= 0.06, qPrintable(QString::number(below)));
        // Centred across on the person.
        QVERIFY(std::abs(frame->center().x() - body.center().x()) <= 1);
    }

    void frameStaysInsideThePhotograph_data()
    {
        QTest::addColumn<QRectF>("body");
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QRect>("frame");
        // 900 rows need 1053 (351 units): 900 / (1 - 0.10 - 0.045) rounded
        // up to a unit; 0.10 / 0.145 of the 153 spare rows, 105.5, above.
        // Head at the top edge: no room above, the frame starts at row 0.
        QTest::newRow("head at the top") << QRectF(900, 10, 200, 900) << kPortrait << QRect(298, 0, 1404, 1053);
        // Feet near the bottom edge: the frame ends there.
        QTest::newRow("feet at the bottom") << QRectF(900, 2090, 200, 900) << kPortrait << QRect(298, 1947, 1404, 1053);
        // Near the left edge: moved right, inside; 600 - 105.5 rounds to 494.
        QTest::newRow("at the left edge") << QRectF(10, 600, 200, 900) << kPortrait << QRect(0, 494, 1404, 1053);
        // Only just fits the photograph's height: smaller margins.
        QTest::newRow("fills the height")
            << QRectF(1000, 20, 300, 2950) << QSize(4000, 3000) << QRect(0, 0, 4000, 3000);
    }
    void frameStaysInsideThePhotograph()
    {
        QFETCH(QRectF, body);
        QFETCH(QSize, photo);
        QFETCH(QRect, frame);
        QCOMPARE(suggestedFrame(body, body.center().x(), photo), std::optional<QRect>(frame));
    }

    void noFrameWhereNoneHoldsThePerson_data()
    {
        QTest::addColumn<QRectF>("body");
        QTest::addColumn<QSize>("photo");
        // A 4:3 frame of a 2:3 portrait is at most half its height.
        QTest::newRow("person filling a portrait") << QRectF(500, 100, 200, 1600) << QSize(1200, 1800);
        QTest::newRow("taller than the photograph") << QRectF(0, 0, 10, 500) << QSize(400, 300);
        QTest::newRow("nobody") << QRectF() << QSize(400, 300);
    }
    void noFrameWhereNoneHoldsThePerson()
    {
        QFETCH(QRectF, body);
        QFETCH(QSize, photo);
        QCOMPARE(suggestedFrame(body, body.center().x(), photo), std::optional<QRect>());
        QCOMPARE(suggestionFor(standing(body), photo).has_value(), false);
    }

    void suggestionInPhotographPixels()
    {
        PersonMeasures person = standing();
        person.confidence = 0.8;
        // Measured on a copy a quarter of the photograph's size.
        const std::optional<PersonSuggestion> suggestion = suggestionFor(
            scaledMeasures(scaledMeasures(person, 0.25), 4), kPortrait);
        QVERIFY(suggestion);
        QCOMPARE(suggestion->person.body, person.body);
        QCOMPARE(suggestion->person.confidence, 0.8);
        QCOMPARE(suggestion->chakra6, QPoint(1000, 660));
        QCOMPARE(suggestion->chakra1, QPoint(1000, 1070));
        QCOMPARE(std::optional<QRect>(suggestion->frame), suggestedFrame(person.body, 1000, kPortrait));
        verifyPassesChecks(*suggestion);
        // The points lie on the photograph's pixels even at its edge.
        person = standing(QRectF(1990, 2000, 10, 999.5));
        person.noseRoot.setX(2000);
        const std::optional<PersonSuggestion> atEdge = suggestionFor(person, kPortrait);
        QVERIFY(atEdge);
        QCOMPARE(atEdge->chakra6.x(), 1999);
        QVERIFY(QRect(QPoint(0, 0), kPortrait).contains(atEdge->frame));
    }

    // The frame is one in which the points pass: in the whole 4:3
    // photograph a small person's root of the nose lies below its middle,
    // in the frame around them it does not.
    void smallPersonInFourThree()
    {
        const QSize photo(4000, 3000);
        const PersonMeasures person = standing(QRectF(1900, 2000, 200, 600));
        QVERIFY(checkChakra6(static_cast<int>(person.noseRoot.y()), photo.height()));
        const std::optional<PersonSuggestion> suggestion = suggestionFor(person, photo);
        QVERIFY(suggestion);
        QVERIFY(!passesChecksIn(suggestion->chakra6, suggestion->chakra1, QRect(QPoint(0, 0), photo)));
        QVERIFY(passesChecksIn(suggestion->chakra6, suggestion->chakra1, suggestion->frame));
        verifyPassesChecks(*suggestion);
    }

    // Where the frame around the body would put the pelvic floor less than
    // a third of its height below the root of the nose, the largest smaller
    // frame that still holds the body and lets it pass is taken: 330 rows
    // apart need a frame of at most 990 rows (Round(990 / 3) = 330).
    void nearestFrameThatPasses()
    {
        PersonMeasures person = standing();
        person.pelvicFloor.setY(person.noseRoot.y() + 330);
        const std::optional<PersonSuggestion> suggestion = suggestionFor(person, kPortrait);
        QVERIFY(suggestion);
        QCOMPARE(suggestion->frame.height(), 990);
        QVERIFY(QRectF(suggestion->frame).contains(person.body));
        verifyPassesChecks(*suggestion);
    }

    // Points no frame holding the body lets pass: nothing is suggested
    // rather than points the program would refuse.
    void nothingWhereNoFrameLetsThePointsPass()
    {
        PersonMeasures person = standing();
        person.pelvicFloor.setY(person.noseRoot.y() + 50);
        QCOMPARE(suggestionFor(person, kPortrait).has_value(), false);
    }
};

QTEST_GUILESS_MAIN(TestPersonSuggestion)
#include "tst_person_suggestion.moc"
