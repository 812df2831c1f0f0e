// The default error handler: an error inside a command becomes one error box.
#include "base/error.h"
#include "framework/command_guard.h"
#include "support/scripted_dialogs.h"

#include <QTest>

using namespace velisto;

// Each test hands runCommand a fresh ScriptedDialogs, so its list of errors holds just what that
// one run reported; these dialogs ignore the parent widget, hence the null.
class TestCommandGuard : public QObject {
    Q_OBJECT
private slots:
    void errorStopsTheCommandAndShowsItsMessage()
    {
        ScriptedDialogs dialogs;
        bool reachedEnd = false;
        const bool completed = runCommand(nullptr, dialogs, [&] {
            throw Error(QStringLiteral("Dateizugriff verweigert"));
            reachedEnd = true;
        });
        QVERIFY(!completed);
        QVERIFY(!reachedEnd);
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("Dateizugriff verweigert")});
    }

    void otherExceptionsAreShownInGerman()
    {
        ScriptedDialogs dialogs;
        // An exception other than an Error also ends in one box: its what() text follows a fixed
        // German prefix, so "boom" is shown as "Unerwarteter Fehler: boom".
        QVERIFY(!runCommand(nullptr, dialogs, [] { throw std::runtime_error("boom"); }));
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("Unerwarteter Fehler: boom")});
    }

    void successfulCommandShowsNothing()
    {
        ScriptedDialogs dialogs;
        int runs = 0;
        QVERIFY(runCommand(nullptr, dialogs, [&] { ++runs; }));
        QCOMPARE(runs, 1);
        QVERIFY(dialogs.errors.isEmpty());
    }
};

// No widget is made here, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestCommandGuard)
#include "tst_command_guard.moc"
