// Start-up: the main window takes the current directory as its data root.
#include "main_window.h"
#include "scripted_dialogs.h"
#include "shared_state.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace velisto;

// Builds the main window while a temporary folder is the current directory, then compares the
// folder kept in the shared state, the title and the size.
class TestMainWindowStartup : public QObject {
    Q_OBJECT
private slots:
    void dataRootIsTheCurrentDirectory()
    {
        QTemporaryDir root;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root.path()));
        SharedState state;
        ScriptedDialogs dialogs;
        TForm1 window(state, dialogs);
        // The window has taken its root by now, so going back does not change AppDir. Canonical
        // paths even out symbolic links.
        QDir::setCurrent(previous);
        QCOMPARE(QDir(state.AppDir).canonicalPath(), QDir(root.path()).canonicalPath());
        QCOMPARE(window.windowTitle(), QStringLiteral("Velisto-Fotografie Version 01-01-2012"));
        QCOMPARE(window.size(), QSize(784, 464));
    }
};

QTEST_MAIN(TestMainWindowStartup)
#include "tst_main_window_startup.moc"
