// The person finder on real photographs, at the reduced size it works on:
// the suggested points against points marked by hand, within a tenth of
// the body's height; the frame holding the whole person; and no suggestion
// where no whole person stands.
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
        const double bodyHeight = kChildBody.height();
        const double noseOff = distance(suggestion->chakra6, kChildNoseRoot);
        const double pelvisOff = distance(suggestion->chakra1, kChildPelvicFloor);
        qInfo("chakra 6 at (%d, %d), marked (%d, %d): %.0f px off, %.3f of the body's height", suggestion->chakra6.x(),
              suggestion->chakra6.y(), kChildNoseRoot.x(), kChildNoseRoot.y(), noseOff, noseOff / bodyHeight);
        qInfo("chakra 1 at (%d, %d), marked (%d, %d): %.0f px off, %.3f of the body's height", suggestion->chakra1.x(),
              suggestion->chakra1.y(), kChildPelvicFloor.x(), kChildPelvicFloor.y(), pelvisOff, pelvisOff / bodyHeight);
        QVERIFY(noseOff <= 0.10 * bodyHeight);
        QVERIFY(pelvisOff <= 0.10 * bodyHeight);
        const QRect &frame = suggestion->frame;
        qInfo("frame %d,%d %d x %d", frame.x(), frame.y(), frame.width(), frame.height());
        QVERIFY(frame.contains(kChildBody));
        QVERIFY(suggestion->person.confidence > 0);
    }

    // The portrait's lower half, 4:3 with the child in it: in the whole of
    // it the checks would refuse the points (the pelvic floor less than a
    // third of the height below the root of the nose), in the frame they pass.
    void smallPersonInFourThree()
    {
        const QString photo = testData("photos/Portrait_1.jpg");
        REQUIRE_TEST_DATA(photo);
        const QImage fourThree = loadPicture(photo).copy(0, 800, 1200, 900);
        const std::optional<PersonSuggestion> suggestion = suggestPerson(fourThree);
        QVERIFY(suggestion);
        QVERIFY(!passesChecksIn(suggestion->chakra6, suggestion->chakra1, fourThree.rect()));
        QVERIFY(passesChecksIn(suggestion->chakra6, suggestion->chakra1, suggestion->frame));
        QVERIFY(suggestion->frame.contains(kChildBody.translated(0, -800)));
        QVERIFY(distance(suggestion->chakra6, kChildNoseRoot - QPoint(0, 800)) <= 0.10 * kChildBody.height());
    }

    void noSuggestionWithoutAWholeStandingPerson_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::newRow("head and shoulders") << testData("photos/astronaut.jpg");
        QTest::newRow("a cat") << testData("photos/chelsea.jpg");
        QTest::newRow("a cup of coffee") << testData("photos/coffee.jpg");
        QTest::newRow("a man cut off at the thighs") << testData("photos/camera.jpg");
    }
    void noSuggestionWithoutAWholeStandingPerson()
    {
        QFETCH(QString, photo);
        REQUIRE_TEST_DATA(photo);
        QCOMPARE(suggestPersonInFile(photo).has_value(), false);
    }

    // A wall (no part of the portrait), and the child cut off by the
    // picture's edge: at the knees, through the feet, through the head.
    void noSuggestionOnAWallOrACutPerson_data()
    {
        QTest::addColumn<QRect>("part");
        QTest::newRow("a wall") << QRect();
        QTest::newRow("cut at the knees") << QRect(0, 0, 1200, 1460);
        QTest::newRow("cut through the feet") << QRect(0, 0, 1200, 1540);
        QTest::newRow("cut through the head") << QRect(0, 1130, 1200, 670);
    }
    void noSuggestionOnAWallOrACutPerson()
    {
        QFETCH(QRect, part);
        const QString photo = testData("photos/Portrait_1.jpg");
        REQUIRE_TEST_DATA(photo);
        QCOMPARE(suggestPerson(part.isNull() ? wall() : loadPicture(photo).copy(part)).has_value(), false);
    }

    // The search hands the finder the reduced copy on a worker, and what
    // the finder finds there arrives as it finds it on the same copy.
    void searchOnTheWorkerFindsWhatTheFinderFinds()
    {
        const QString photo = testData("photos/Portrait_6.jpg");
        REQUIRE_TEST_DATA(photo);
        const ReducedPicture preview = finderCopyOf(photo);
        const std::optional<PersonSuggestion> expected = suggestPersonIn(preview.picture, preview.fullSize);
        QVERIFY(expected);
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
