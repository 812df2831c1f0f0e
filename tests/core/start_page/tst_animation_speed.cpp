// The steps of "Schneller" and "Langsamer": interval and which panel still
// takes clicks.
#include "start_page/animation_speed.h"

#include <QTest>

using namespace velisto;

// QTest carries table values through the meta-type system, so addColumn and QFETCH need the type
// declared; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(AnimationSpeed)

namespace {

// Both panels default to enabled, so a row names a flag only where one of them is off.
AnimationSpeed speed(int interval, bool fasterEnabled = true, bool slowerEnabled = true)
{
    return AnimationSpeed{interval, fasterEnabled, slowerEnabled};
}

} // namespace

class TestAnimationSpeed : public QObject {
    Q_OBJECT
private slots:
    void startsAtHalfASecondWithBothPanels() { QCOMPARE(AnimationSpeed(), speed(500)); }

    void faster_data()
    {
        QTest::addColumn<AnimationSpeed>("before");
        QTest::addColumn<AnimationSpeed>("after");
        QTest::newRow("start") << speed(500) << speed(250);
        QTest::newRow("252 still steps") << speed(252) << speed(2);
        // 251 - 250 gives 1, which already counts as the fastest and switches "Schneller" off,
        // while 252 still lands on 2 with both panels on. From 250 the step would give 0, but the
        // interval is held at 1.
        QTest::newRow("251 goes to the fastest") << speed(251) << speed(1, false);
        QTest::newRow("250 goes to the fastest") << speed(250) << speed(1, false);
        QTest::newRow("slowest frees Langsamer") << speed(10000, true, false) << speed(9750);
        QTest::newRow("odd interval") << speed(1001) << speed(751);
    }
    void faster()
    {
        QFETCH(AnimationSpeed, before);
        QFETCH(AnimationSpeed, after);
        // The slot of the same name hides the free function here, so the call has to be qualified.
        QCOMPARE(velisto::faster(before), after);
    }

    void slower_data()
    {
        QTest::addColumn<AnimationSpeed>("before");
        QTest::addColumn<AnimationSpeed>("after");
        QTest::newRow("start") << speed(500) << speed(750);
        // The step from 1 gives 250 and not 251, which brings the interval back to multiples of
        // 250.
        QTest::newRow("fastest counts from 0") << speed(1, false) << speed(250);
        // Unlike the fast end, arriving at 10000 leaves both panels on; only a further step from
        // there switches "Langsamer" off.
        QTest::newRow("reaching the slowest") << speed(9750) << speed(10000);
        QTest::newRow("at the slowest Langsamer stops") << speed(10000) << speed(10000, true, false);
        QTest::newRow("above the slowest is cut") << speed(10100) << speed(10000, true, false);
        QTest::newRow("odd interval") << speed(1001) << speed(1251);
    }
    void slower()
    {
        QFETCH(AnimationSpeed, before);
        QFETCH(AnimationSpeed, after);
        QCOMPARE(velisto::slower(before), after);
    }

    void slowerThenFasterReturns()
    {
        // The range ends at 9750 because 10000 cannot grow: slower() would leave it there and
        // faster() would then return 9750.
        for (int interval = 250; interval <= 9750; interval += 250)
            QCOMPARE(velisto::faster(velisto::slower(speed(interval))).interval, interval);
    }
};

QTEST_APPLESS_MAIN(TestAnimationSpeed)
#include "tst_animation_speed.moc"
