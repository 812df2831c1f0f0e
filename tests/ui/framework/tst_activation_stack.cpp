// Which window takes the activation back: windows opened over other windows
// in use form a stack, and the help window, a message box and the closing
// of a window give the activation to the window they were opened over, at
// any depth; the blocked main window passes an activation on to the top.
// The chains are opened in an order other than the windows' creation order,
// so that the first window in use is never the right answer by chance.
#include "base/error.h"
#include "framework/command_guard.h"
#include "framework/window_opening.h"
#include "support/activation_counter.h"
#include "support/program_fixture.h"
#include "windows/comparison_window.h"
#include "windows/questionnaire_window.h"

using namespace velisto;

namespace {

// The windows of the chain, opened one over the other from the main window.
using Chain = QList<ProtocolWindow *>;

} // namespace

class TestActivationStack : public QObject {
    Q_OBJECT

    // Starts the program and opens the named windows, each over the one
    // before; false unless each became the active window.
    static bool openChain(ProgramFixture &program, const QStringList &names, Chain &chain)
    {
        program.start();
        if (!QTest::qWaitFor([&] { return program.main().Timer1->isActive(); }))
            return false;
        for (const QString &name : names) {
            ProtocolWindow *window = program.protocolWindow(name);
            if (!window)
                return false;
            openWindow(program.state, program.windows(), *window, 2, QStringLiteral("Hilfe zu ") + name);
            if (!QTest::qWaitFor([&] { return window->isActiveWindow(); }))
                return false;
            chain << window;
        }
        return true;
    }

    static void addChains()
    {
        QTest::addColumn<QStringList>("names");
        // The comparison over the evaluation view, which was made first.
        QTest::newRow("depth 2") << QStringList{"Form6", "Form7"};
        QTest::newRow("depth 3") << QStringList{"Form3", "Form6", "Form2"};
    }

private slots:
    void helpGivesTheActivationBackToTheWindowItWasShownOver_data() { addChains(); }
    void helpGivesTheActivationBackToTheWindowItWasShownOver()
    {
        QFETCH(QStringList, names);
        ProgramFixture program;
        program.writeHelpPictures();
        Chain chain;
        QVERIFY(openChain(program, names, chain));
        ProtocolWindow *upper = chain.last();
        QCOMPARE(program.windows().windowInUse(), upper);

        program.help().showAndActivate();
        QTRY_VERIFY(program.help().isActiveWindow());
        QCOMPARE(program.windows().windowInUse(), &program.help());
        program.help().close();
        QTRY_VERIFY(upper->isActiveWindow());
        for (ProtocolWindow *window : chain)
            QVERIFY(window->isVisible());
        QVERIFY(!program.main().isEnabled());
        QVERIFY(!program.main().Timer1->isActive());
        QCOMPARE(program.dialogs.errors, QStringList());
    }

    // The help window shown again over a window opened after it comes to
    // the top: the blocked main window passes its activation on to it, and
    // closing it gives the activation to that window.
    void helpShownAgainComesToTheTop()
    {
        ProgramFixture program;
        program.writeHelpPictures();
        Chain chain;
        QVERIFY(openChain(program, {QStringLiteral("Form6")}, chain));
        program.help().showAndActivate();
        QTRY_VERIFY(program.help().isActiveWindow());
        TForm7 &upper = program.window<TForm7>();
        openWindow(program.state, program.windows(), upper, 7, QStringLiteral("Hilfe zu 2 Datensätze vergleichen"));
        QTRY_VERIFY(upper.isActiveWindow());
        QCOMPARE(program.windows().windowInUse(), &upper);

        program.help().showAndActivate();
        QTRY_VERIFY(program.help().isActiveWindow());
        QCOMPARE(program.windows().windowsInUse(),
                 (std::vector<ProgramWindow *>{chain.first(), &upper, &program.help()}));
        program.main().activateWindow();
        QTRY_VERIFY(program.help().isActiveWindow());
        program.help().close();
        QTRY_VERIFY(upper.isActiveWindow());
    }

    // Closing the upper window gives the activation to the window below;
    // only the last one gives the main window back.
    void closingGivesTheActivationToTheWindowBelow_data() { addChains(); }
    void closingGivesTheActivationToTheWindowBelow()
    {
        QFETCH(QStringList, names);
        ProgramFixture program;
        Chain chain;
        QVERIFY(openChain(program, names, chain));
        while (chain.size() > 1) {
            // A help window shown over it is hidden with it.
            program.help().showAndActivate();
            chain.takeLast()->close();
            QVERIFY(!program.help().isVisible());
            QTRY_VERIFY(chain.last()->isActiveWindow());
            QCOMPARE(program.windows().windowInUse(), chain.last());
            QVERIFY(!program.main().isEnabled());
            QVERIFY(!program.main().Timer1->isActive());
        }
        chain.last()->close();
        QVERIFY(program.main().isEnabled());
        QTRY_VERIFY(program.main().isActiveWindow());
        QTRY_VERIFY(program.main().Timer1->isActive());
        QVERIFY(program.windows().windowsInUse().empty());
    }

    // A message box takes the activation while it is open, as a real one
    // does; when it closes, the window that showed it has it again.
    void messageBoxGivesTheActivationBackToTheWindowThatShowedIt_data() { addChains(); }
    void messageBoxGivesTheActivationBackToTheWindowThatShowedIt()
    {
        QFETCH(QStringList, names);
        ProgramFixture program;
        Chain chain;
        QVERIFY(openChain(program, names, chain));
        ProtocolWindow *upper = chain.last();
        QWidget box;
        bool boxTookTheActivation = false;
        program.dialogs.whileOpen = [&] {
            box.show();
            box.activateWindow();
            QTRY_VERIFY(box.isActiveWindow());
            boxTookTheActivation = true;
            box.hide();
        };

        // The program's default error handler, as every command has it.
        runCommand(upper, program.program->dialogs(), [] { throw Error(QStringLiteral("Fehler im Fenster")); });
        QCOMPARE(program.dialogs.errors, QStringList{QStringLiteral("Fehler im Fenster")});
        QVERIFY(boxTookTheActivation);
        QTRY_VERIFY(upper->isActiveWindow());

        // A box of a window that closed meanwhile: the window in use takes it.
        boxTookTheActivation = false;
        program.program->dialogs().information(&program.window<TForm4>(), QStringLiteral("Hinweis"));
        QVERIFY(boxTookTheActivation);
        QTRY_VERIFY(upper->isActiveWindow());
        QVERIFY(!program.main().isEnabled());
    }

    void blockedMainWindowPassesItsActivationOnToTheTop_data() { addChains(); }
    void blockedMainWindowPassesItsActivationOnToTheTop()
    {
        QFETCH(QStringList, names);
        ProgramFixture program;
        program.writeHelpPictures();
        Chain chain;
        QVERIFY(openChain(program, names, chain));
        ActivationCounter upperActivations;
        chain.last()->installEventFilter(&upperActivations);
        // A click on the blocked main window activates it on a real X server.
        program.main().activateWindow();
        QTRY_COMPARE(upperActivations.count, 1);
        QVERIFY(chain.last()->isActiveWindow());

        // With the help window shown over the chain, the help window.
        program.help().showAndActivate();
        QTRY_VERIFY(program.help().isActiveWindow());
        program.main().activateWindow();
        QTRY_VERIFY(program.help().isActiveWindow());
        QVERIFY(!program.main().isEnabled());
    }

    // A hand-over over another window in use (ReleaseMain = 0; close();
    // open the next) leaves the successor over that window.
    void handOverOverAnotherWindowKeepsTheWindowBelow()
    {
        ProgramFixture program;
        Chain chain;
        QVERIFY(openChain(program, {QStringLiteral("Form6"), QStringLiteral("Form4")}, chain));
        ProgramWindow *below = chain.first();
        auto &questionnaire = static_cast<TForm4 &>(*chain.last());
        TForm5 &photo = program.window<TForm5>();
        questionnaire.ReleaseMain = 0;
        questionnaire.close();
        QVERIFY(!program.main().isEnabled());
        openWindow(program.state, program.windows(), photo, 5,
                   QStringLiteral("Hilfe zu Start mit Fragenkatalog Teil 2"));
        QTRY_VERIFY(photo.isActiveWindow());
        QCOMPARE(program.windows().windowsInUse(), (std::vector<ProgramWindow *>{below, &photo}));

        photo.close();
        QTRY_VERIFY(below->isActiveWindow());
        QVERIFY(!program.main().isEnabled());
        below->close();
        QVERIFY(program.main().isEnabled());
        QTRY_VERIFY(program.main().Timer1->isActive());
    }
};

QTEST_MAIN(TestActivationStack)
#include "tst_activation_stack.moc"
