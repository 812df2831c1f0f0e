// The guard every worker task runs through: whatever leaves the task
// becomes its result type's nothing and a warning naming the task, a task
// that returns nothing just ends, and a result passes through untouched.
#include "base/error.h"
#include "base/worker_guard.h"

#include <QRegularExpression>
#include <QTest>
#include <new>
#include <stdexcept>

using namespace velisto;

namespace {

// Throws what the row names: "Error", "logic_error", "bad_alloc" or "int".
[[noreturn]] void throwKind(const QString &kind)
{
    if (kind == QStringLiteral("Error"))
        throw Error(QStringLiteral("Datei x.jpg kann nicht geöffnet werden"));
    if (kind == QStringLiteral("logic_error"))
        throw std::logic_error("in der Bibliothek");
    if (kind == QStringLiteral("bad_alloc"))
        throw std::bad_alloc();
    throw 42;
}

} // namespace

class TestWorkerGuard : public QObject {
    Q_OBJECT
private slots:
    void exceptionBecomesNothingAndAWarning_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("warning");
        QTest::newRow("the program's Error") << "Error"
                                             << "^Vorschaubild: Datei x\\.jpg kann nicht geöffnet werden$";
        QTest::newRow("a library's exception") << "logic_error"
                                               << "^Vorschaubild: in der Bibliothek$";
        QTest::newRow("out of memory") << "bad_alloc"
                                       << "^Vorschaubild: .*bad_alloc";
        QTest::newRow("not an exception class") << "int"
                                                << "^Vorschaubild: unbekannte Ausnahme$";
    }
    void exceptionBecomesNothingAndAWarning()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, warning);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const QImage nothing = resultOrNothing(QStringLiteral("Vorschaubild"), [&]() -> QImage { throwKind(thrown); });
        QVERIFY(nothing.isNull());

        // A task without a result ends there, with the same warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        bool ended = false;
        resultOrNothing(QStringLiteral("Vorschaubild"), [&] {
            ended = true;
            throwKind(thrown);
        });
        QVERIFY(ended);
    }

    void resultPassesThrough()
    {
        QImage made(3, 2, QImage::Format_RGB888);
        made.fill(Qt::red);
        QCOMPARE(resultOrNothing(QStringLiteral("Vorschaubild"), [&] { return made; }), made);
        QCOMPARE(resultOrNothing(QStringLiteral("Zahl"), [] { return std::optional<int>(7); }), std::optional<int>(7));
    }
};

QTEST_GUILESS_MAIN(TestWorkerGuard)
#include "tst_worker_guard.moc"
