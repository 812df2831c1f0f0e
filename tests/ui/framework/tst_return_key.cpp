// Return presses the focused button in the program's windows, as Space
// does; a text box that takes line breaks keeps Return for them.
#include "framework/window_geometry.h"
#include "framework/window_opening.h"
#include "support/program_fixture.h"
#include "windows/evaluation_window.h"

#include <QPushButton>
#include <QTextEdit>

using namespace velisto;

namespace {

// Compares the object names of the windows the fixture has created, and gives null for a name that
// none of them has, so the caller checks the result before using it.
ProgramWindow *programWindow(ProgramFixture &program, const QString &objectName)
{
    for (ProgramWindow *window : program.windows().created)
        if (window->objectName() == objectName)
            return window;
    return nullptr;
}

// Shows the window as its command would: the main window as the program
// starts, any other one opened over it.
void showWindow(ProgramFixture &program, ProgramWindow &window)
{
    program.start();
    if (&window != &program.main())
        openWindow(program.state, program.windows(), window, 1, QStringLiteral("Hilfe"));
    // Activation arrives through the event loop, hence the waiting check. On a timeout the macro
    // returns from this helper only, and the calling test goes on with its next line.
    QTRY_VERIFY(window.isActiveWindow());
}

} // namespace

class TestReturnKey : public QObject {
    Q_OBJECT
private slots:
    // Form6 comes twice because Qt has separate codes for Return and for the keypad's Enter, and
    // both must press the button.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("main window") << "Form1"
                                     << "Button7" << int(Qt::Key_Return);
        QTest::newRow("photo window") << "Form5"
                                      << "Button4" << int(Qt::Key_Return);
        QTest::newRow("evaluation view") << "Form6"
                                         << "Button4" << int(Qt::Key_Return);
        QTest::newRow("keypad's Enter") << "Form6"
                                        << "Button4" << int(Qt::Key_Enter);
    }

    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        ProgramFixture program;
        ProgramWindow *shown = programWindow(program, window);
        QVERIFY(shown);
        showWindow(program, *shown);
        auto *fullScreen = shown->findChild<QPushButton *>(button);
        QVERIFY(fullScreen);
        // Starting from the full-screen caption makes the later change of caption proof that the
        // key pressed the button.
        QCOMPARE(fullScreen->text(), fullScreenCaption());
        fullScreen->setFocus();

        QTest::keyClick(fullScreen, Qt::Key(key));
        QCOMPARE(fullScreen->text(), normalSizeCaption());
        QVERIFY(isFullScreenMode(shown));
    }

    // Shift+Return goes to the focused button, whose caption must stay as it was; a click would
    // have switched it.
    void returnWithAModifierPressesNothing()
    {
        ProgramFixture program;
        showWindow(program, program.main());
        program.main().Button7->setFocus();
        QTest::keyClick(program.main().Button7, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(program.main().Button7->text(), fullScreenCaption());
    }

    // The cursor goes to the end first, so the typed "14:30" and the break are the last
    // characters. Return starts an empty paragraph there, which toPlainText() gives as a closing
    // "\n". The unchanged caption of Button4 shows that the key did not reach the button as well.
    void aTextBoxKeepsReturnForItsLineBreak()
    {
        ProgramFixture program;
        TForm6 &evaluation = program.window<TForm6>();
        showWindow(program, evaluation);
        evaluation.Memo1->setFocus();
        evaluation.Memo1->moveCursor(QTextCursor::End);
        QTest::keyClicks(evaluation.Memo1, QStringLiteral("14:30"));
        QTest::keyClick(evaluation.Memo1, Qt::Key_Return);
        QVERIFY(evaluation.Memo1->toPlainText().endsWith(QStringLiteral("14:30\n")));
        QCOMPARE(evaluation.Button4->text(), fullScreenCaption());
    }
};

QTEST_MAIN(TestReturnKey)
#include "tst_return_key.moc"
