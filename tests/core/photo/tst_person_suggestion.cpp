// From the person the finder measured to the suggestion: the root of the
// nose on a face or below the head top, the pelvic floor at the legs' gap
// or half way down, and the 4:3 frame around the whole person with its
// margins, inside the photograph, and none where no frame holds them.
#include "aura/positioning.h"
#include "photo/crop_frame.h"
#include "photo/person_suggestion.h"

#include <QTest>

using namespace velisto;

namespace {

// A person 900 pixels tall in a camera portrait: head top at row 600,
// soles at row 1500, the head's middle at column 1000.
constexpr QSize kPortrait(2000, 3000);

PersonMeasures standing()
{
    PersonMeasures person;
    person.body = QRectF(900, 600, 200, 900);
    person.headCentreX = 1000;
    return person;
}

} // namespace

class TestPersonSuggestion : public QObject {
    Q_OBJECT

private slots:
    void noseRoot_data()
    {
        QTest::addColumn<std::optional<QRectF>>("face");
        QTest::addColumn<QPointF>("noseRoot");
        // 0.065 of the 900 rows below the head top, in the head's middle.
        QTest::newRow("back view") << std::optional<QRectF>() << QPointF(1000, 658.5);
        // 0.20 of the face's height below its top, in its middle.
        QTest::newRow("frontal face") << std::optional<QRectF>(QRectF(960, 620, 90, 100)) << QPointF(1005, 640);
    }
    void noseRoot()
    {
        QFETCH(std::optional<QRectF>, face);
        QFETCH(QPointF, noseRoot);
        PersonMeasures person = standing();
        person.face = face;
        QCOMPARE(suggestedNoseRoot(person), noseRoot);
    }

    void pelvicFloor_data()
    {
        QTest::addColumn<std::optional<double>>("legGapTop");
        QTest::addColumn<QPointF>("pelvicFloor");
        QTest::newRow("half way to the soles") << std::optional<double>() << QPointF(1003, 1080);
        QTest::newRow("where the legs part") << std::optional<double>(1090.5) << QPointF(1003, 1090.5);
    }
    void pelvicFloor()
    {
        QFETCH(std::optional<double>, legGapTop);
        QFETCH(QPointF, pelvicFloor);
        PersonMeasures person = standing();
        person.legGapTop = legGapTop;
        QCOMPARE(suggestedPelvicFloor(person, QPointF(1003, 660)), pelvicFloor);
    }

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
        const double above = (body.top() - frame->top()) / frame->height();
        const double below = (frame->top() + frame->height() - body.bottom()) / frame->height();
        QVERIFY2(above >= 0.05 && above <= 0.08, qPrintable(QString::number(above)));
        QVERIFY2(below >= 0.03 && below <= 0.06, qPrintable(QString::number(below)));
        // Centred across on the person.
        QVERIFY(std::abs(frame->center().x() - body.center().x()) <= 1);
        // The positioning takes a chakra 6 on the face of a person standing
        // upright: below the eleventh of the height.
        const double noseRoot = body.top() + 0.065 * body.height() - frame->top();
        QVERIFY(!checkChakra6(static_cast<int>(noseRoot), frame->height()));
    }

    void frameStaysInsideThePhotograph_data()
    {
        QTest::addColumn<QRectF>("body");
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QRect>("frame");
        // Head at the top edge: no room above, the frame starts at row 0.
        QTest::newRow("head at the top") << QRectF(900, 10, 200, 900) << kPortrait << QRect(324, 0, 1352, 1014);
        // Feet near the bottom edge: the frame ends there.
        QTest::newRow("feet at the bottom") << QRectF(900, 2090, 200, 900) << kPortrait << QRect(324, 1986, 1352, 1014);
        // Near the left edge: moved right, inside.
        QTest::newRow("at the left edge") << QRectF(10, 600, 200, 900) << kPortrait << QRect(0, 533, 1352, 1014);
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
    }

    void suggestionInPhotographPixels()
    {
        PersonMeasures person = standing();
        person.legGapTop = 1100;
        person.confidence = 0.8;
        // Measured on a copy a quarter of the photograph's size.
        const PersonSuggestion suggestion = suggestionFor(scaledMeasures(scaledMeasures(person, 0.25), 4), kPortrait);
        QCOMPARE(suggestion.person.body, person.body);
        QCOMPARE(suggestion.person.confidence, 0.8);
        QCOMPARE(suggestion.chakra6, QPoint(1000, 658));
        QCOMPARE(suggestion.chakra1, QPoint(1000, 1100));
        QCOMPARE(suggestion.frame, suggestedFrame(person.body, 1000, kPortrait));
        // The points lie on the photograph's pixels even at its edge.
        person.body = QRectF(1990, 2000, 10, 999.5);
        person.headCentreX = 2000;
        const PersonSuggestion atEdge = suggestionFor(person, kPortrait);
        QCOMPARE(atEdge.chakra6.x(), 1999);
        QVERIFY(atEdge.frame);
        QVERIFY(QRect(QPoint(0, 0), kPortrait).contains(*atEdge.frame));
    }
};

QTEST_GUILESS_MAIN(TestPersonSuggestion)
#include "tst_person_suggestion.moc"
