// The photo road without a window, on the real portrait of a child seen
// from behind (1200 x 1800, the child small in its lower third) and on
// pictures drawn here: what loading, each way of ending a choice, Ctrl+B,
// the search's suggestion, a click and "Vorschlag übernehmen" do in each
// state.
#include "base/error.h"
#include "finder/person_search.h"
#include "photo/crop_frame.h"
#include "photo/photo_session.h"
#include "pictures/picture_io.h"
#include "support/picture_compare.h"
#include "support/test_data.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <map>

using namespace velisto;

namespace {

QString portraitPath() { return testData("photos/Portrait_1.jpg"); }

QImage startPicture()
{
    QImage picture(640, 480, QImage::Format_RGB888);
    picture.fill(Qt::darkBlue);
    return picture;
}

// The road as the photo window begins it, with the person finder.
struct Road {
    Road()
    {
        session.setPersonFinder(&suggestPersonIn);
        session.begin(startPicture());
    }
    // A picture drawn here, saved as a BMP in the temporary folder.
    QString drawn(QSize size)
    {
        QImage picture(size, QImage::Format_RGB888);
        picture.fill(Qt::gray);
        const QString path = folder.filePath(QStringLiteral("%1x%2.bmp").arg(size.width()).arg(size.height()));
        savePictureBmp(picture, path);
        return path;
    }
    void load(const QString &path) { session.loadPhotograph(path, QSize(640, 480)); }
    // Loads the portrait and waits for what the finder suggests.
    void loadPortrait()
    {
        load(portraitPath());
        QTRY_VERIFY_WITH_TIMEOUT(!session.searching(), 20000);
    }
    void typeName() { session.nameChanged(QStringLiteral("Anna")); }

    QTemporaryDir folder;
    std::array<AuraPointXY, 9> points{};
    PhotoSession session{points};
};

const QRect kWholePortrait(0, 0, 1200, 1800);
const QRect kLargestPortraitFrame(0, 450, 1200, 900);
// "Ganzes Bild mit Rand": the portrait in the middle of a 2400 x 1800 picture.
const QRect kBorderedPortrait(-600, 0, 2400, 1800);

// The picture of a part that holds the whole photograph with black bars:
// the photograph undistorted in its middle, black on either side.
void compareBordered(const QImage &picture, const QImage &whole, const QRect &part)
{
    QCOMPARE(picture.size(), part.size());
    COMPARE_PICTURES(picture.copy(QRect(-part.topLeft(), whole.size())), whole);
    QImage bar(-part.x(), part.height(), whole.format());
    bar.fill(Qt::black);
    COMPARE_PICTURES(picture.copy(QRect(QPoint(0, 0), bar.size())), bar);
    COMPARE_PICTURES(picture.copy(QRect(QPoint(part.width() - bar.width(), 0), bar.size())), bar);
}

AuraPointXY inPart(QPoint point, const QRect &part)
{
    return AuraPointXY{static_cast<std::uint16_t>(point.x() - part.x()),
                       static_cast<std::uint16_t>(point.y() - part.y())};
}

} // namespace

class TestPhotoSession : public QObject {
    Q_OBJECT
private:
    std::optional<PersonSuggestion> m_portrait; // the finder's own on the portrait

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATA(portraitPath());
        m_portrait = suggestPersonInFile(portraitPath());
        QVERIFY(m_portrait);
    }

    void beginsWithTheStartPicture()
    {
        Road road;
        COMPARE_PICTURES(road.session.picture(), startPicture());
        COMPARE_PICTURES(road.session.shownPicture(), startPicture());
        QCOMPARE(road.session.partTaken(), std::optional(QRect(0, 0, 640, 480)));
        QVERIFY(!road.session.choice());
        QVERIFY(road.session.mayChoosePart());
        QCOMPARE(road.session.clickState(), std::int16_t(ChakraPositioning::Complete));
    }

    void loading_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("choosing");
        QTest::newRow("4:3 is taken whole") << QSize(640, 480) << false;
        QTest::newRow("within 1 % of 4:3 too") << QSize(800, 603) << false;
        QTest::newRow("a portrait opens its first choice") << QSize(600, 900) << true;
        QTest::newRow("a panorama too") << QSize(1600, 400) << true;
        QTest::newRow("too small for the least frame: taken whole") << QSize(20, 30) << false;
    }
    void loading()
    {
        QFETCH(QSize, size);
        QFETCH(bool, choosing);
        Road road;
        QSignalSpy choiceChanged(&road.session, &PhotoSession::choiceChanged);
        road.load(road.drawn(size));
        QCOMPARE(road.session.choice() != nullptr, choosing);
        QVERIFY(!choiceChanged.isEmpty());
        if (choosing) {
            const PhotoSession::PartChoice &choice = *road.session.choice();
            QCOMPARE(choice.photoSize, size);
            QCOMPARE(choice.partBefore, std::optional<QRect>());
            QCOMPARE(choice.frame, largestCentredFrame(size));
            QVERIFY(!choice.frameSuggested);
            // The photograph before stays the part until one is taken;
            // the new one is shown meanwhile.
            COMPARE_PICTURES(road.session.picture(), startPicture());
            QCOMPARE(road.session.shownPicture().size(), size);
            QVERIFY(!road.session.mayChoosePart());
        } else {
            QCOMPARE(road.session.picture().size(), size);
            QCOMPARE(road.session.partTaken(), std::optional(QRect(QPoint(0, 0), size)));
            COMPARE_PICTURES(road.session.shownPicture(), road.session.picture());
        }
    }

    // One reduced decode serves the crop view and the finder: the finder is
    // handed the very copy the window shows, with the photograph's size,
    // never the photograph itself.
    void finderLooksAtTheReducedCopy_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("reduced");
        QTest::addColumn<bool>("choosing");
        QTest::newRow("its part chosen") << QSize(3000, 1500) << QSize(1500, 750) << true;
        QTest::newRow("taken whole") << QSize(3200, 2400) << QSize(1600, 1200) << false;
    }
    void finderLooksAtTheReducedCopy()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, reduced);
        QFETCH(bool, choosing);
        Road road;
        QImage looked;
        QSize photoSize;
        road.session.setPersonFinder([&](const QImage &picture, QSize photo) {
            looked = picture;
            photoSize = photo;
            return suggestPersonIn(picture, photo);
        });
        QImage drawn(size, QImage::Format_RGB888);
        drawn.fill(Qt::gray);
        const QString path = road.folder.filePath(QStringLiteral("foto.jpg"));
        QVERIFY(drawn.save(path, "jpeg"));
        road.load(path);
        QTRY_VERIFY_WITH_TIMEOUT(!road.session.searching(), 20000);
        QCOMPARE(photoSize, size);
        QCOMPARE(looked.size(), reduced);
        QCOMPARE(road.session.choice() != nullptr, choosing);
        if (choosing)
            QCOMPARE(looked.cacheKey(), road.session.choice()->shown.cacheKey());
        else
            QCOMPARE(road.session.picture().size(), size);
    }

    void pictureTooLowIsRefusedAndNothingChanges()
    {
        Road road;
        const QString low = road.drawn(QSize(640, 15));
        try {
            road.load(low);
            QFAIL("a picture of 15 rows was loaded");
        } catch (const Error &error) {
            QCOMPARE(error.message(), pictureTooLowMessage(QDir::toNativeSeparators(low), 640, 15));
        }
        COMPARE_PICTURES(road.session.picture(), startPicture());
        QVERIFY(!road.session.searching());
    }

    // How a choice ends, on the first choice and on a later one (Ctrl+B
    // after the part kLater was taken): the part taken.
    void endingAChoice_data()
    {
        QTest::addColumn<bool>("later");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QRect>("part");
        const QRect moved(60, 495, 1080, 810);
        const QRect later(100, 500, 480, 360);
        QTest::newRow("first, Return") << false << "takeFrame" << moved;
        QTest::newRow("first, Ganzes Bild") << false << "takeWholePhotograph" << kWholePortrait;
        QTest::newRow("first, Ganzes Bild mit Rand") << false << "takeWholePhotographWithBorder" << kBorderedPortrait;
        QTest::newRow("first, Escape") << false << "cancelChoice" << kWholePortrait;
        QTest::newRow("later, Return") << true << "takeFrame" << moved;
        QTest::newRow("later, Ganzes Bild") << true << "takeWholePhotograph" << kWholePortrait;
        QTest::newRow("later, Ganzes Bild mit Rand") << true << "takeWholePhotographWithBorder" << kBorderedPortrait;
        QTest::newRow("later, Escape keeps the part") << true << "cancelChoice" << later;
    }
    void endingAChoice()
    {
        QFETCH(bool, later);
        QFETCH(QString, ending);
        QFETCH(QRect, part);
        Road road;
        road.load(portraitPath());
        const QImage whole = loadPicture(portraitPath());
        if (later) {
            road.session.setFrame(QRect(100, 500, 480, 360));
            road.session.takeFrame();
            QVERIFY(road.session.chooseAgain());
            QCOMPARE(road.session.choice()->partBefore, std::optional(QRect(100, 500, 480, 360)));
            QCOMPARE(road.session.choice()->frame, QRect(100, 500, 480, 360));
            COMPARE_PICTURES(road.session.choice()->shown, whole);
            // The part taken stays shown behind the later choice, used in
            // place: its rows lie in the whole photograph's.
            COMPARE_PICTURES(road.session.shownPicture(), whole.copy(100, 500, 480, 360));
            QCOMPARE(road.session.shownPicture().constBits(),
                     road.session.choice()->shown.constScanLine(500) + 3 * 100);
        }
        road.session.setFrame(QRect(60, 495, 1080, 810));
        const std::map<QString, void (PhotoSession::*)()> endings{
            {QStringLiteral("takeFrame"), &PhotoSession::takeFrame},
            {QStringLiteral("takeWholePhotograph"), &PhotoSession::takeWholePhotograph},
            {QStringLiteral("takeWholePhotographWithBorder"), &PhotoSession::takeWholePhotographWithBorder},
            {QStringLiteral("cancelChoice"), &PhotoSession::cancelChoice}};
        (road.session.*endings.at(ending))();
        QVERIFY(!road.session.choice());
        QCOMPARE(road.session.partTaken(), std::optional(part));
        if (part == kBorderedPortrait)
            compareBordered(road.session.picture(), whole, part);
        else
            COMPARE_PICTURES(road.session.picture(), part == kWholePortrait ? whole : whole.copy(part));
        COMPARE_PICTURES(road.session.shownPicture(), road.session.picture());
        QVERIFY(road.session.mayChoosePart());
    }

    void chooseAgainOnlyBeforeChakra6_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the start picture") << "start" << true;
        QTest::newRow("a part taken") << "part" << true;
        QTest::newRow("a choice open") << "choosing" << false;
        QTest::newRow("chakra 6 placed") << "chakra6" << false;
    }
    void chooseAgainOnlyBeforeChakra6()
    {
        QFETCH(QString, state);
        QFETCH(bool, opens);
        Road road;
        if (state != QStringLiteral("start")) {
            road.load(portraitPath());
            if (state != QStringLiteral("choosing"))
                road.session.takeFrame();
        }
        if (state == QStringLiteral("chakra6")) {
            road.typeName();
            // The root of the nose a fifth down the part.
            const ChakraPositioning::Outcome outcome = road.session.click(QPoint(320, 96), QSize(640, 480));
            QCOMPARE(outcome.step, ChakraPositioning::Step::Chakra6Accepted);
            // The whole photograph is let go; the part on its pixels stays.
            COMPARE_PICTURES(road.session.picture(), loadPicture(portraitPath()).copy(*road.session.partTaken()));
        }
        const int numberBefore = road.session.choice() ? road.session.choice()->number : 0;
        QCOMPARE(road.session.chooseAgain(), opens);
        QCOMPARE(road.session.choice() && road.session.choice()->number != numberBefore, opens);
    }

    // The suggestion on the portrait: the frame goes around the child on
    // the first choice only while the user has not moved it, the points
    // show once the part is taken, in the part's pixels, where they lie in it.
    void suggestion_data()
    {
        QTest::addColumn<QString>("before"); // what the user did before the search reported
        QTest::addColumn<bool>("frameSuggested");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("moved the frame") << "moved" << false;
    }
    void suggestion()
    {
        QFETCH(QString, before);
        QFETCH(bool, frameSuggested);
        const QRect suggested = m_portrait->frame;
        Road road;
        road.load(portraitPath());
        // Delivered only when the event loop runs: nothing has arrived yet.
        if (before == QStringLiteral("moved"))
            road.session.setFrame(movedFrame(kLargestPortraitFrame, QPoint(0, 18), QSize(1200, 1800)));
        const QRect frameBefore = road.session.choice()->frame;
        QTRY_VERIFY_WITH_TIMEOUT(!road.session.searching(), 20000);
        QCOMPARE(road.session.choice()->frameSuggested, frameSuggested);
        QCOMPARE(road.session.choice()->frame, frameSuggested ? suggested : frameBefore);
        // No points while the first choice is open.
        QCOMPARE(road.session.suggestedChakra6(), std::optional<AuraPointXY>());

        road.session.setFrame(suggested);
        road.session.takeFrame();
        QCOMPARE(road.session.suggestedChakra6(), std::optional(inPart(m_portrait->chakra6, suggested)));
        QCOMPARE(road.session.suggestedChakra1(), std::optional(inPart(m_portrait->chakra1, suggested)));

        // A later choice starts from the suggested frame too.
        QVERIFY(road.session.chooseAgain());
        QCOMPARE(road.session.choice()->frame, suggested);
        QVERIFY(road.session.choice()->frameSuggested);
        // A part without the child: no points.
        road.session.setFrame(QRect(0, 0, 480, 360));
        road.session.takeFrame();
        QCOMPARE(road.session.suggestedChakra6(), std::optional<AuraPointXY>());
        QCOMPARE(road.session.suggestedChakra1(), std::optional<AuraPointXY>());
        QVERIFY(!road.session.suggestionIsNext());
    }

    // With the border the points lie where the photograph lies in the
    // picture. In the bordered portrait the child is too small for the
    // checks, so no points show; in a part of it 720 x 600 (6:5, bars left
    // and right) the child fills the height and both points show in place.
    // A later choice starts from the suggested frame; Escape keeps the border.
    void aBorderedPartKeepsTheSuggestionInPlace()
    {
        Road road;
        road.loadPortrait();
        road.session.takeWholePhotographWithBorder();
        QCOMPARE(road.session.partTaken(), std::optional(kBorderedPortrait));
        QCOMPARE(road.session.suggestedChakra6(), std::optional<AuraPointXY>());
        QVERIFY(road.session.suggestionNeedsPart());

        const QString path = road.folder.filePath(QStringLiteral("sechs-fuenf.bmp"));
        const QImage sixFive = loadPicture(portraitPath()).copy(160, 1040, 720, 600);
        savePictureBmp(sixFive, path);
        road.load(path);
        QTRY_VERIFY_WITH_TIMEOUT(!road.session.searching(), 20000);
        const std::optional<PersonSuggestion> suggestion = suggestPersonInFile(path);
        QVERIFY(suggestion);
        road.session.takeWholePhotographWithBorder();
        const QRect bordered(-40, 0, 800, 600);
        QCOMPARE(road.session.partTaken(), std::optional(bordered));
        QCOMPARE(road.session.suggestedChakra6(), std::optional(inPart(suggestion->chakra6, bordered)));
        QCOMPARE(road.session.suggestedChakra1(), std::optional(inPart(suggestion->chakra1, bordered)));

        QVERIFY(road.session.chooseAgain());
        QCOMPARE(road.session.choice()->partBefore, std::optional(bordered));
        QCOMPARE(road.session.choice()->frame, suggestion->frame);
        road.session.cancelChoice();
        QCOMPARE(road.session.partTaken(), std::optional(bordered));
        compareBordered(road.session.picture(), sixFive, bordered);
    }

    // "Vorschlag übernehmen" in each step, on the part the finder framed.
    void takeSuggestion_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<std::int16_t>("after");
        using Step = ChakraPositioning::Step;
        QTest::newRow("no name yet") << "" << QList<int>{} << std::int16_t(ChakraPositioning::Complete);
        QTest::newRow("name typed: both")
            << "name" << QList<int>{int(Step::Chakra6Accepted), int(Step::Chakra1Accepted)}
            << std::int16_t(ChakraPositioning::Complete);
        QTest::newRow("chakra 6 clicked: chakra 1")
            << "clicked6" << QList<int>{int(Step::Chakra1Accepted)} << std::int16_t(ChakraPositioning::Complete);
        // There the root of the nose lies below the middle: nothing is offered.
        QTest::newRow("the whole portrait: nothing")
            << "whole" << QList<int>{} << std::int16_t(ChakraPositioning::NameTyped);
    }
    void takeSuggestion()
    {
        QFETCH(QString, before);
        QFETCH(QList<int>, steps);
        QFETCH(std::int16_t, after);
        const QRect suggested = m_portrait->frame;
        Road road;
        road.loadPortrait();
        if (before == QStringLiteral("whole"))
            road.session.cancelChoice();
        else
            road.session.takeFrame();
        const QRect part = *road.session.partTaken();
        QCOMPARE(part, before == QStringLiteral("whole") ? kWholePortrait : suggested);
        if (!before.isEmpty())
            road.typeName();
        if (before == QStringLiteral("clicked6")) {
            // Beside the ring: placed as clicked, and its suggestion goes.
            road.session.startPositioning();
            const AuraPointXY ring = *road.session.suggestedChakra6();
            const QPoint click(ring.X * 640 / part.width() + 3, ring.Y * 480 / part.height());
            QCOMPARE(road.session.click(click, QSize(640, 480)).step, ChakraPositioning::Step::Chakra6Accepted);
            QCOMPARE(road.session.suggestedChakra6(), std::optional<AuraPointXY>());
            QVERIFY(road.session.suggestedChakra1());
        }
        const AuraPointXY chakra6 = before == QStringLiteral("clicked6") ? road.points[6]
                                                                         : inPart(m_portrait->chakra6, part);

        QList<int> taken;
        for (const ChakraPositioning::Outcome &outcome : road.session.takeSuggestion())
            taken << int(outcome.step);
        QCOMPARE(taken, steps);
        QCOMPARE(road.session.clickState(), after);
        if (after == ChakraPositioning::Complete && !steps.isEmpty()) {
            QCOMPARE(road.points,
                     interpolateAuraPoints(chakra6.X, chakra6.Y, inPart(m_portrait->chakra1, part).Y, part.height()));
            QCOMPARE(road.session.suggestedChakra1(), std::optional<AuraPointXY>());
            // Placed: the whole photograph goes, no other part can be chosen.
            QVERIFY(road.session.chakra6Placed());
            QVERIFY(!road.session.mayChoosePart());
        }
    }

    // A 4:3 photograph is taken whole; where the person is so small in it
    // that the checks would refuse the points, the search's end opens the
    // choice on the suggested frame, unless the user has begun on the whole
    // photograph: then Ctrl+B starts there.
    void smallPersonInFourThree_data()
    {
        QTest::addColumn<bool>("typedBefore");
        QTest::newRow("nothing done") << false;
        QTest::newRow("name typed") << true;
    }
    void smallPersonInFourThree()
    {
        QFETCH(bool, typedBefore);
        Road road;
        // The portrait's lower half: 1200 x 900, the child 462 rows tall.
        const QString path = road.folder.filePath(QStringLiteral("four_three.bmp"));
        savePictureBmp(loadPicture(portraitPath()).copy(0, 800, 1200, 900), path);
        road.load(path);
        QVERIFY(!road.session.choice());
        if (typedBefore)
            road.typeName();
        QTRY_VERIFY_WITH_TIMEOUT(!road.session.searching(), 20000);
        QVERIFY(!road.session.suggestedChakra6());
        QCOMPARE(road.session.choice() != nullptr, !typedBefore);
        QCOMPARE(road.session.suggestionNeedsPart(), typedBefore);
        if (typedBefore)
            QVERIFY(road.session.chooseAgain());
        const PhotoSession::PartChoice *choice = road.session.choice();
        QVERIFY(choice->frameSuggested);
        QCOMPARE(choice->partBefore, std::optional(QRect(0, 0, 1200, 900)));
        road.session.takeFrame();
        // In the frame both points pass: both are offered and taken.
        QVERIFY(road.session.suggestedChakra6());
        QVERIFY(road.session.suggestedChakra1());
        road.typeName();
        const std::vector<ChakraPositioning::Outcome> outcomes = road.session.takeSuggestion();
        QCOMPARE(outcomes.size(), std::size_t(2));
        QCOMPARE(outcomes.back().step, ChakraPositioning::Step::Chakra1Accepted);
    }

    // A photograph of other proportions had its choice: taken whole before
    // the search ended, it stays whole, and Ctrl+B offers the frame.
    void wholeTakenBeforeTheSearchEndedStaysWhole()
    {
        Road road;
        road.load(portraitPath());
        // Delivered only when the event loop runs: nothing has arrived yet.
        road.session.takeWholePhotograph();
        QTRY_VERIFY_WITH_TIMEOUT(!road.session.searching(), 20000);
        QVERIFY(!road.session.choice());
        QCOMPARE(road.session.partTaken(), std::optional(kWholePortrait));
        QVERIFY(road.session.suggestionNeedsPart());
        QVERIFY(road.session.chooseAgain());
        QCOMPARE(road.session.choice()->frame, m_portrait->frame);
    }

    // Another photograph while a choice is open, or the window closing:
    // the choice ends without a part, and the search before reports nothing.
    void anotherPhotographOrTheEndDropsTheChoiceAndTheSearch()
    {
        Road road;
        road.load(portraitPath());
        QSignalSpy suggestions(&road.session, &PhotoSession::suggestionChanged);
        const QString fourThree = road.drawn(QSize(640, 480));
        road.load(fourThree);
        QVERIFY(!road.session.choice());
        QCOMPARE(road.session.partTaken(), std::optional(QRect(0, 0, 640, 480)));
        QTRY_VERIFY_WITH_TIMEOUT(!road.session.searching(), 20000);
        QCOMPARE(road.session.suggestedChakra6(), std::optional<AuraPointXY>()); // a grey picture

        road.load(portraitPath());
        road.session.end();
        QVERIFY(!road.session.choice());
        QVERIFY(!road.session.searching());
        QVERIFY(road.session.picture().isNull());
        QVERIFY(road.session.shownPicture().isNull());
    }
};

QTEST_GUILESS_MAIN(TestPhotoSession)
#include "tst_photo_session.moc"
