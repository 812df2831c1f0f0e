// The person finder on real photographs, at the reduced size it works on:
// the suggested points against points marked by hand, within the
// tolerances the suggestion promises (the root of the nose within a quarter
// of the face's height where a frontal face is seen, else within a tenth of
// the body's height like the pelvic floor); the frame holding the whole
// person; and no suggestion where no whole person stands.
#include "base/error.h"
#include "finder/person_finder.h"
#include "finder/person_search.h"
#include "photo/person_search.h"
#include "photo/person_suggestion.h"
#include "pictures/picture_io.h"
#include "pictures/picture_loading.h"
#include "support/test_data.h"

#include <QLineF>
#include <QRandomGenerator>
#include <QTest>

using namespace velisto;

namespace {

// Marked by hand on the upright 1200 x 1800 photograph of a child seen from
// behind, standing: the hood's top and the boots' soles, the body's width,
// the root of the nose at eye height in the head's middle, the pelvic floor
// at the top of the gap between the legs.
constexpr QRect kChildBody(447, 1103, 145, 462);
constexpr QPoint kChildNoseRoot(519, 1140);
constexpr QPoint kChildPelvicFloor(520, 1356);

// Marked by hand on the 512 x 512 portrait of the astronaut: the root of
// the nose between the eyes, and the face from the eyebrows to the chin.
constexpr QPoint kAstronautNoseRoot(225, 98);
constexpr int kAstronautFaceHeight = 98;

double distance(QPoint a, QPoint b) { return QLineF(a, b).length(); }

// A plain wall: grey with a little noise, as a photograph of one has.
QImage wall()
{
    QImage picture(1280, 960, QImage::Format_RGB888);
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < picture.width() * 3; ++x)
            row[x] = static_cast<uchar>(180 + random.bounded(12));
    }
    return picture;
}

} // namespace

class TestPersonFinder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { raiseImageAllocationLimit(); }

    void standingChildFromBehind_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::newRow("upright") << testData("photos/Portrait_1.jpg");
        QTest::newRow("stored on its side, EXIF orientation 6") << testData("photos/Portrait_6.jpg");
    }
    void standingChildFromBehind()
    {
        QFETCH(QString, photo);
        REQUIRE_TEST_DATA(photo);
        const std::optional<PersonSuggestion> suggestion = suggestPersonInFile(photo);
        QVERIFY(suggestion);
        QVERIFY(!suggestion->person.face);
        const double bodyHeight = kChildBody.height();
        const double noseOff = distance(suggestion->chakra6, kChildNoseRoot);
        const double pelvisOff = distance(suggestion->chakra1, kChildPelvicFloor);
        qInfo("chakra 6 at (%d, %d), marked (%d, %d): %.0f px off, %.3f of the body's height", suggestion->chakra6.x(),
              suggestion->chakra6.y(), kChildNoseRoot.x(), kChildNoseRoot.y(), noseOff, noseOff / bodyHeight);
        qInfo("chakra 1 at (%d, %d), marked (%d, %d): %.0f px off, %.3f of the body's height", suggestion->chakra1.x(),
              suggestion->chakra1.y(), kChildPelvicFloor.x(), kChildPelvicFloor.y(), pelvisOff, pelvisOff / bodyHeight);
        QVERIFY(noseOff <= 0.10 * bodyHeight);
        QVERIFY(pelvisOff <= 0.10 * bodyHeight);
        QVERIFY(suggestion->frame);
        qInfo("frame %d,%d %d x %d", suggestion->frame->x(), suggestion->frame->y(), suggestion->frame->width(),
              suggestion->frame->height());
        QVERIFY(suggestion->frame->contains(kChildBody));
        QVERIFY(suggestion->person.confidence > 0);
    }

    void rootOfTheNoseOnAFrontalFace()
    {
        const QString photo = testData("photos/astronaut.jpg");
        REQUIRE_TEST_DATA(photo);
        const std::vector<QRectF> faces = frontalFaces(loadPicture(photo));
        QVERIFY(!faces.empty());
        PersonMeasures person;
        person.face = faces.front();
        const QPointF noseRoot = suggestedNoseRoot(person);
        const double off = QLineF(noseRoot, kAstronautNoseRoot).length();
        qInfo("chakra 6 at (%.0f, %.0f), marked (%d, %d): %.1f px off, %.3f of the face's height", noseRoot.x(),
              noseRoot.y(), kAstronautNoseRoot.x(), kAstronautNoseRoot.y(), off, off / kAstronautFaceHeight);
        QVERIFY(off <= 0.25 * kAstronautFaceHeight);
    }

    void noSuggestionWithoutAWholeStandingPerson_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::newRow("head and shoulders") << testData("photos/astronaut.jpg");
        QTest::newRow("a cat") << testData("photos/chelsea.jpg");
        QTest::newRow("a cup of coffee") << testData("photos/coffee.jpg");
    }
    void noSuggestionWithoutAWholeStandingPerson()
    {
        QFETCH(QString, photo);
        REQUIRE_TEST_DATA(photo);
        QCOMPARE(suggestPersonInFile(photo).has_value(), false);
    }

    void noSuggestionOnAWallOrACutPerson()
    {
        QCOMPARE(suggestPerson(wall()).has_value(), false);
        // The child cut off at the knees: no frame could hold them whole.
        const QString photo = testData("photos/Portrait_1.jpg");
        REQUIRE_TEST_DATA(photo);
        QCOMPARE(suggestPerson(loadPicture(photo).copy(0, 0, 1200, 1460)).has_value(), false);
    }

    // The search hands the finder the reduced copy on a worker, and what
    // the finder finds there arrives as it finds it on the same copy.
    void searchOnTheWorkerFindsWhatTheFinderFinds()
    {
        const QString photo = testData("photos/Portrait_6.jpg");
        REQUIRE_TEST_DATA(photo);
        const ReducedPicture preview = readPreview(photo, QSize(kFinderWorkingSide, kFinderWorkingSide));
        const std::optional<PersonSuggestion> expected = suggestPersonIn(preview.picture, preview.fullSize);
        QVERIFY(expected && expected->frame);
        PersonSearch search;
        search.setFinder(&suggestPersonIn);
        QList<std::optional<PersonSuggestion>> found;
        connect(&search, &PersonSearch::finished, this, [&](const auto &suggestion) { found << suggestion; });
        search.start(preview.picture, preview.fullSize);
        QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 20000);
        QVERIFY(found.constFirst());
        QCOMPARE(found.constFirst()->photoSize, QSize(1200, 1800));
        QCOMPARE(found.constFirst()->chakra6, expected->chakra6);
        QCOMPARE(found.constFirst()->frame, expected->frame);
    }

    void unreadableFileIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(Error, suggestPersonInFile(testData("photos/fehlt.jpg")));
    }
};

QTEST_GUILESS_MAIN(TestPersonFinder)
#include "tst_person_finder.moc"
