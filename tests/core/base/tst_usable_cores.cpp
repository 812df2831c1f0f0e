// The count of CPUs worth a thread follows the affinity mask the process
// runs under (as taskset sets it), not the machine's cores.
#include "base/usable_cores.h"

#include <QTest>
#include <sched.h>

using namespace velisto;

class TestUsableCores : public QObject {
    Q_OBJECT
private:
    cpu_set_t m_before;

private slots:
    void initTestCase() { QCOMPARE(::sched_getaffinity(0, sizeof m_before, &m_before), 0); }
    void cleanup() { QCOMPARE(::sched_setaffinity(0, sizeof m_before, &m_before), 0); }

    void followsTheAffinityMask_data()
    {
        QTest::addColumn<int>("allowed");
        QTest::newRow("one CPU") << 1;
        QTest::newRow("two CPUs") << 2;
        QTest::newRow("all the process had") << CPU_COUNT(&m_before);
    }
    void followsTheAffinityMask()
    {
        QFETCH(int, allowed);
        if (allowed > CPU_COUNT(&m_before))
            QSKIP("the process may not use that many CPUs here");
        // The first `allowed` of the CPUs the process may use.
        cpu_set_t mask;
        CPU_ZERO(&mask);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < allowed; ++cpu) {
            if (CPU_ISSET(cpu, &m_before)) {
                CPU_SET(cpu, &mask);
                ++taken;
            }
        }
        QCOMPARE(::sched_setaffinity(0, sizeof mask, &mask), 0);
        QCOMPARE(usableCores(), allowed);
    }
};

QTEST_GUILESS_MAIN(TestUsableCores)
#include "tst_usable_cores.moc"
