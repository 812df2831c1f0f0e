// The order of the questionnaire's questions: every chakra once per run, in
// random order, with the counter text.
#include "questionnaire/question_order.h"

#include <QTest>
#include <set>

using namespace velisto;

// Draws whole runs from a QuestionOrder and checks its state around each draw: restart() opens a
// run, next() moves it on by one question.
class TestQuestionOrder : public QObject {
    Q_OBJECT
private slots:
    void everyChakraOncePerRun_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("1") << quint64(1);
        QTest::newRow("20120101") << quint64(20120101);
        QTest::newRow("987654321") << quint64(987654321);
    }
    void everyChakraOncePerRun()
    {
        QFETCH(quint64, seed);
        RandomGenerator random;
        random.seed(seed);
        QuestionOrder order;
        // One order and one generator serve all three runs, so restart() has to clear what the run
        // before left behind.
        for (int run = 0; run < 3; ++run) {
            order.restart();
            QCOMPARE(order.questionCount(), 0);
            std::set<int> seen;
            for (int n = 1; n <= 7; ++n) {
                // Read before the draw, so it must be false after 0 to 6 questions and turn true
                // only after the seventh.
                QVERIFY(!order.lastQuestion());
                const int k = order.next(random);
                QVERIFY(k >= 1 && k <= 7);
                // insert() reports false for a repeat, so seven new numbers within 1 to 7 leave no
                // chakra out.
                QVERIFY(seen.insert(k).second);
                QVERIFY(order.asked(k));
                QCOMPARE(order.currentChakra(), k);
                QCOMPARE(order.questionCount(), n);
                QCOMPARE(order.counterText(), QStringLiteral(" Frage %1  von  7 ").arg(n));
            }
            QVERIFY(order.lastQuestion());
        }
    }

    void orderIsNotFixed()
    {
        RandomGenerator random;
        random.seed(7);
        QuestionOrder order;
        std::set<std::vector<int>> orders;
        for (int run = 0; run < 20; ++run) {
            order.restart();
            std::vector<int> asked;
            for (int n = 0; n < 7; ++n)
                asked.push_back(order.next(random));
            orders.insert(asked);
        }
        // The fixed seed makes the outcome repeatable; two different orders among the 20 runs are
        // enough.
        QVERIFY(orders.size() > 1);
    }

    void counterTextBlanks()
    {
        RandomGenerator random;
        QuestionOrder order;
        order.restart();
        order.next(random);
        // One blank stands at each end and two on either side of "von".
        QCOMPARE(order.counterText(), QStringLiteral(" Frage 1  von  7 "));
    }
};

QTEST_GUILESS_MAIN(TestQuestionOrder)
#include "tst_question_order.moc"
