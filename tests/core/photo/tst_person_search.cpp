// The search for the person on its worker thread: whatever the finder
// throws there becomes "nothing found" and a warning, a newer search
// supersedes the one before, a cancelled one reports nothing, and dropping
// a search does not wait for its finder.
#include "photo/person_search.h"

#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <stdexcept>

using namespace velisto;

namespace {

// The x coordinate serves as a label: the tests compare it to see which search a result came from.
PersonSuggestion suggestionAt(int x)
{
    PersonSuggestion suggestion;
    suggestion.chakra6 = QPoint(x, 10);
    return suggestion;
}

// A reduced copy that tells one photograph from another by its width.
QImage photograph(int width)
{
    QImage reduced(width, 3, QImage::Format_RGB888);
    // A new QImage of a given size has undefined contents until it is filled.
    reduced.fill(Qt::gray);
    return reduced;
}

// Every search task has ended and what it reported has been delivered.
void allSearchesDone()
{
    // The order matters: once the pool is idle, whatever the workers posted is in this thread's
    // queue and can be delivered. A finder still held by a semaphore would block this for ever, so
    // the tests release it first.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

// Each test gives a PersonSearch a finder of its own and collects the reports in m_found.
// Semaphores fix the order between worker and test thread, so no test depends on timing. The
// finders capture local variables by reference, therefore a test must not return while one of them
// still runs.
class TestPersonSearch : public QObject {
    Q_OBJECT
private:
    // One entry for each finished signal. An entry without a value means nothing was found, while
    // an empty list means nothing was reported at all.
    QList<std::optional<PersonSuggestion>> m_found;

    // To be called before start(), or a report could be missed. With the test object as context, a
    // signal from another thread would be queued to the test's thread.
    void record(PersonSearch &search)
    {
        connect(&search, &PersonSearch::finished, this, [this](const auto &suggestion) { m_found << suggestion; });
    }

private slots:
    // Qt Test calls this before each test and each data row, so reports do not carry over.
    void init() { m_found.clear(); }

    void finderThrowingOnTheWorkerFindsNothing_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("warning");
        QTest::newRow("a library's exception") << "logic_error"
                                               << "^Personensuche: im Finder$";
        QTest::newRow("out of memory") << "bad_alloc"
                                       << "^Personensuche: .*bad_alloc";
        // An int has no what(), so the message is a fixed text.
        QTest::newRow("not an exception class") << "int"
                                                << "^Personensuche: unbekannte Ausnahme$";
    }
    void finderThrowingOnTheWorkerFindsNothing()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, warning);
        PersonSearch search;
        record(search);
        QThread *finderThread = nullptr;
        // The return type has to be written out: the body just throws, and without it the lambda
        // would return void and not fit as a finder.
        search.setFinder([&](const QImage &, QSize) -> std::optional<PersonSuggestion> {
            finderThread = QThread::currentThread();
            if (thrown == QStringLiteral("logic_error"))
                throw std::logic_error("im Finder");
            if (thrown == QStringLiteral("bad_alloc"))
                throw std::bad_alloc();
            throw 42;
        });
        // Must come before start(), since the warning can arrive at once. It also makes the test
        // fail if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        search.start(photograph(1), QSize(8, 24));
        // No events have been processed since start(), so the search must count as running even if
        // the finder has already thrown.
        QVERIFY(search.running());
        // Runs the event loop while it waits, which lets the report from the worker be delivered.
        QTRY_COMPARE(m_found.size(), 1);
        QCOMPARE(m_found.constFirst().has_value(), false);
        // The pointer is read after the report has arrived, when the finder has ended. The null
        // check shows that the finder ran at all.
        QVERIFY(finderThread && finderThread != QThread::currentThread());
        QVERIFY(!search.running());
    }

    void newerSearchSupersedesTheOneBefore()
    {
        QSemaphore firstMayEnd;
        PersonSearch search;
        record(search);
        // One finder serves both searches and tells them apart by width: the first photograph
        // waits, the second goes straight through.
        search.setFinder([&](const QImage &reduced, QSize) -> std::optional<PersonSuggestion> {
            if (reduced.width() == 1)
                firstMayEnd.acquire();
            return suggestionAt(reduced.width());
        });
        search.start(photograph(1), QSize(8, 24));
        search.start(photograph(2), QSize(16, 24));
        // Released once the second search has started, so the first result is already out of date
        // when it comes. It must come before the wait, which needs both tasks to end.
        firstMayEnd.release();
        allSearchesDone();
        QCOMPARE(m_found.size(), 1);
        QCOMPARE(m_found.constFirst()->chakra6, QPoint(2, 10));
    }

    void cancelledSearchReportsNothing()
    {
        QSemaphore finderMayEnd;
        PersonSearch search;
        record(search);
        search.setFinder([&](const QImage &, QSize) -> std::optional<PersonSuggestion> {
            // Holds the result back until after cancel(), so the test does not depend on how fast
            // the worker is.
            finderMayEnd.acquire();
            return suggestionAt(1);
        });
        search.start(photograph(1), QSize(8, 24));
        search.cancel();
        QVERIFY(!search.running());
        finderMayEnd.release();
        allSearchesDone();
        QCOMPARE(m_found.size(), 0);
    }

    // The search goes while its finder still looks: the finder, held until
    // the search is gone, finishes on its own afterwards.
    void droppingASearchDoesNotWaitForItsFinder()
    {
        QSemaphore finderStarted;
        QSemaphore finderMayEnd;
        // On the heap, so that the test can destroy it at a chosen moment.
        auto search = std::make_unique<PersonSearch>();
        record(*search);
        search->setFinder([&](const QImage &, QSize) -> std::optional<PersonSuggestion> {
            finderStarted.release();
            finderMayEnd.acquire();
            return suggestionAt(1);
        });
        search->start(photograph(1), QSize(8, 24));
        // Waits until the finder is really running; otherwise the search might go before its task
        // had begun.
        finderStarted.acquire();
        // The finder is still held here and is released on the next line, so a destructor that
        // waited for it would hang the test.
        search.reset();
        finderMayEnd.release();
        // Also keeps both semaphores alive until the finder, which refers to them, has ended.
        allSearchesDone();
        QCOMPARE(m_found.size(), 0);
    }

    // start() without a finder has no effect: the search does not count as running and no report
    // comes, not even an empty one.
    void withoutAFinderNothingStarts()
    {
        PersonSearch search;
        record(search);
        search.start(photograph(1), QSize(8, 24));
        QVERIFY(!search.running());
        allSearchesDone();
        QCOMPARE(m_found.size(), 0);
    }
};

// Reports reach the test through the event queue, so a QCoreApplication is needed, but no user
// interface.
QTEST_GUILESS_MAIN(TestPersonSearch)
#include "tst_person_search.moc"
