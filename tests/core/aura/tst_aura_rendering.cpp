// The render on a worker: its outcome is the render of the state as it was
// when it started, the state itself stays untouched, and a render superseded
// or dropped reports nothing. The worker is held with a semaphore where it
// must wait, never timed.
#include "aura/aura_renderer.h"
#include "aura/aura_rendering.h"
#include "base/error.h"
#include "support/picture_compare.h"

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

using namespace velisto;

namespace {

QImage gradient(int width, int height, int blue)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, blue));
    return picture;
}

// Points as the positioning leaves them on a picture 100 rows high, at
// column 40; the nine colours and the intensities of a real set.
SharedState placedState()
{
    SharedState state;
    const std::array<int, kAuraPointCount> rows{100, 60, 52, 44, 36, 28, 20, 12, 0}; // points 0 .. 8
    for (std::size_t k = 0; k < rows.size(); ++k)
        state.AuraPoint[k] = AuraPointXY{40, static_cast<std::uint16_t>(rows[k])};
    for (std::size_t k = 0; k < state.AuraColor.size(); ++k)
        state.AuraColor[k] = Rgb{static_cast<std::uint8_t>(30 * k), 200, static_cast<std::uint8_t>(255 - 25 * k)};
    for (int k = 1; k <= kChakraCount; ++k)
        state.ChakraIntensity[k] = static_cast<std::uint8_t>(40 + 8 * k);
    return state;
}

// The outcomes the rendering reported, in order.
struct Reports {
    explicit Reports(AuraRendering &rendering)
    {
        QObject::connect(&rendering, &AuraRendering::finished,
                         [this](const AuraRendering::Outcome &outcome) { outcomes.push_back(outcome); });
    }
    std::vector<AuraRendering::Outcome> outcomes;
};

// Every render started has ended and whatever it reported has arrived.
void allRendersEnded()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

} // namespace

class TestAuraRendering : public QObject {
    Q_OBJECT
private slots:
    void outcomeIsTheRenderOfTheStateAtItsStart()
    {
        const QImage photo = gradient(80, 100, 90);
        SharedState state = placedState();
        SharedState expected = state;
        const QImage aura = renderAuraReference(photo, expected);
        QSemaphore go;
        AuraRendering rendering;
        rendering.setBeforeRender([&go] { go.acquire(); });
        Reports reports(rendering);
        rendering.start(photo, state);
        QVERIFY(rendering.running());

        // Changed while the worker waits: the render keeps the points,
        // colours and intensities it started with, and writes nothing back.
        state.AuraPoint[5].Y = 50;
        state.AuraColor[3] = Rgb{1, 2, 3};
        state.ChakraIntensity[4] = 0;
        const SharedState changed = state;
        go.release();
        QTRY_COMPARE(reports.outcomes.size(), std::size_t(1));
        QVERIFY(!rendering.running());
        const AuraRendering::Outcome &outcome = reports.outcomes.front();
        QVERIFY(!outcome.failure);
        COMPARE_PICTURES(outcome.aura, aura);
        QCOMPARE(outcome.auraPoints, expected.AuraPoint);
        QCOMPARE(state.AuraPoint, changed.AuraPoint);
        QCOMPARE(state.AuraColor, changed.AuraColor);
        QCOMPARE(state.ChakraIntensity, changed.ChakraIntensity);
    }

    void failureIsHandedOverAsThrown()
    {
        SharedState state = placedState();
        state.AuraPoint[5].Y = state.AuraPoint[3].Y; // chakra 5 below chakra 4
        AuraRendering rendering;
        Reports reports(rendering);
        rendering.start(gradient(80, 100, 90), state);
        QTRY_COMPARE(reports.outcomes.size(), std::size_t(1));
        const AuraRendering::Outcome &outcome = reports.outcomes.front();
        QVERIFY(outcome.aura.isNull());
        QVERIFY(outcome.failure);
        QVERIFY_THROWS_EXCEPTION(Error, std::rethrow_exception(outcome.failure));
    }

    // A newer render supersedes the one held on its worker; a dropped one
    // reports nothing when it ends.
    void supersededOrDroppedReportsNothing_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::newRow("a newer render") << true;
        QTest::newRow("dropped") << false;
    }
    void supersededOrDroppedReportsNothing()
    {
        QFETCH(bool, newer);
        QSemaphore go;
        AuraRendering rendering;
        rendering.setBeforeRender([&go] { go.acquire(); });
        Reports reports(rendering);
        const SharedState state = placedState();
        rendering.start(gradient(80, 100, 90), state);
        rendering.setBeforeRender({});
        const QImage newerPhoto = gradient(80, 100, 200);
        if (newer)
            rendering.start(newerPhoto, state);
        else
            rendering.drop();
        go.release();
        QCOMPARE(rendering.running(), newer);
        allRendersEnded();
        QVERIFY(!rendering.running());
        QCOMPARE(reports.outcomes.size(), std::size_t(newer ? 1 : 0));
        if (newer) {
            SharedState expected = state;
            COMPARE_PICTURES(reports.outcomes.front().aura, renderAuraReference(newerPhoto, expected));
        }
    }
};

QTEST_GUILESS_MAIN(TestAuraRendering)
#include "tst_aura_rendering.moc"
