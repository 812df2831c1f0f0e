// The default error handler: an error inside a command becomes one error box.
#include "base/error.h"
#include "files/folder_lock.h"
#include "files/save_file.h"
#include "framework/command_guard.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

using namespace velisto;

using Throwing = std::function<void()>;
Q_DECLARE_METATYPE(Throwing)

class TestCommandGuard : public QObject {
    Q_OBJECT
private slots:
    void errorStopsTheCommandAndShowsItsMessage_data()
    {
        QTest::addColumn<Throwing>("failingStep");
        QTest::addColumn<QString>("message");
        QTest::newRow("the program's error") << Throwing([] { throw Error(QStringLiteral("Dateizugriff verweigert")); })
                                             << QStringLiteral("Dateizugriff verweigert");
        QTest::newRow("memory") << Throwing([] { throw std::bad_alloc(); })
                                << QStringLiteral("Der Arbeitsspeicher reicht für diesen Schritt nicht aus.");
        QTest::newRow("another exception")
            << Throwing([] { throw std::runtime_error("boom"); }) << QStringLiteral("Unerwarteter Fehler: boom");
    }

    void errorStopsTheCommandAndShowsItsMessage()
    {
        QFETCH(Throwing, failingStep);
        QFETCH(QString, message);
        ScriptedDialogs dialogs;
        // The command's steps before the error run once, none after it, and
        // the caller goes on after runCommand: no exception leaves it.
        QStringList steps;
        const bool completed = runCommand(nullptr, dialogs, [&] {
            steps << QStringLiteral("before");
            failingStep();
            steps << QStringLiteral("after the error");
        });
        steps << QStringLiteral("caller");
        QVERIFY(!completed);
        QCOMPARE(steps, (QStringList{QStringLiteral("before"), QStringLiteral("caller")}));
        QCOMPARE(dialogs.errors, QStringList{message});
    }

    // A save that waits for another program's save into the same folder
    // shows a note instead of freezing; the save goes on when the other one
    // ends, or stops, changing nothing, on "Abbrechen".
    void waitingSaveShowsANote_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("the other save ends") << false;
        QTest::newRow("Abbrechen") << true;
    }
    void waitingSaveShowsANote()
    {
        QFETCH(bool, cancelled);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("AuraEval"));
        QVERIFY(QDir().mkpath(folder));
        auto otherSave = std::make_unique<FolderLock>(folder, FolderLock::Wait::No);
        QVERIFY(otherSave->held());
        // Acts on the note once it shows, from the loop the waiting save runs.
        QString shownNote;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *note = qobject_cast<QProgressDialog *>(window);
                if (!note || !note->isVisible() || !shownNote.isEmpty())
                    continue;
                shownNote = note->labelText();
                if (cancelled)
                    note->cancel();
                else
                    otherSave.reset();
            }
        });
        watcher.start(10);
        ScriptedDialogs dialogs;
        const QString path = folder + QStringLiteral("/Anna.txt");
        const bool saved = runCommand(nullptr, dialogs, [&] {
            saveThroughTemporary(path, [](QIODevice &file) { return file.write("neu") == 3; });
        });
        QCOMPARE(shownNote, QStringLiteral("Warte auf ein anderes Programm, das in AuraEval speichert …"));
        QCOMPARE(saved, !cancelled);
        QCOMPARE(QFile::exists(path), !cancelled);
        QCOMPARE(dialogs.errors.size(), cancelled ? 1 : 0);
        if (cancelled)
            QVERIFY2(dialogs.errors.first().contains(QStringLiteral("abgebrochen")),
                     qPrintable(dialogs.errors.first()));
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

QTEST_MAIN(TestCommandGuard)
#include "tst_command_guard.moc"
