// The main window's own commands: "Ende" and the close box saving the
// settings, the random start, "?" and the full-screen toggle.
#include "controls/click_panel.h"
#include "controls/picture_box.h"
#include "framework/window_geometry.h"
#include "photo/photo_window.h"
#include "support/program_fixture.h"
#include "support/read_only_folder.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

using namespace velisto;

namespace {

// Looks at the settings file when the main window's close handler is about
// to run, and removes it, so the test sees what the handler writes itself.
class CloseWatcher : public QObject {
public:
    // The watcher only remembers the path; the test attaches it to the window itself, after
    // start-up, so it sees no earlier events.
    explicit CloseWatcher(QString path) : m_path(std::move(path)) {}
    bool existedBeforeClose = false;
    // Counted so that a test can demand exactly one close event, which rules out a second close
    // request behind a single click.
    int closes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // An event filter runs before the window's own handler. Other event types pass untouched.
        if (event->type() == QEvent::Close) {
            ++closes;
            // This must be read before the removal below, or it would always be false.
            existedBeforeClose = QFile::exists(m_path);
            QFile::remove(m_path);
        }
        // Returning false passes the event on, so the window still runs its close handler and can
        // write the file again.
        return false;
    }

private:
    QString m_path;
};

} // namespace

class TestMainWindowCommands : public QObject {
    Q_OBJECT
private slots:
    // Shows two separate saves behind one click. The file found when the close event arrives comes
    // from the button; the watcher then deletes it, so the file found afterwards can only come
    // from the close handler.
    void endSavesBeforeClosingAndAgainWhenClosing()
    {
        ProgramFixture program;
        program.start();
        // The running timer is the sign that activation, with its loading of the settings, is
        // over. A colour set earlier could be overwritten by that loading.
        QTRY_VERIFY(program.main().Timer1->isActive());
        program.state.ChakraColor[3] = 16711680;
        const QString settings = settingsFilePath(program.state.AppDir);
        CloseWatcher watcher(settings);
        program.main().installEventFilter(&watcher);
        QTest::mouseClick(program.main().Button6, Qt::LeftButton);
        QCOMPARE(watcher.closes, 1);
        QVERIFY(watcher.existedBeforeClose);
        QVERIFY(QFile::exists(settings));
        QVERIFY(!program.main().isVisible());
        // Only the folder is carried over to the second state, so the colour compared below can
        // only have come from the file.
        SharedState reread;
        reread.AppDir = program.state.AppDir;
        QVERIFY(Laden(reread));
        QCOMPARE(reread.ChakraColor[3], 16711680);
        QVERIFY(program.dialogs.errors.isEmpty());
    }

    void closeBoxSavesOnce()
    {
        ProgramFixture program;
        program.start();
        QTRY_VERIFY(program.main().Timer1->isActive());
        const QString settings = settingsFilePath(program.state.AppDir);
        CloseWatcher watcher(settings);
        program.main().installEventFilter(&watcher);
        program.main().close();
        QCOMPARE(watcher.closes, 1);
        // With the close box no button has saved beforehand, and the program started without a
        // settings file. The file that exists afterwards is therefore the close handler's own.
        QVERIFY(!watcher.existedBeforeClose);
        QVERIFY(QFile::exists(settings));
        QVERIFY(!program.main().isVisible());
    }

    // "Ende" stops and keeps the window, naming the file, so that the user
    // can free the folder and try again; the close box reports the error
    // and still ends the program.
    void unwritableSettings()
    {
        ProgramFixture program;
        program.start();
        QTRY_VERIFY(program.main().Timer1->isActive());
        // The folder is locked only after start-up, so that the failing saves are the only errors
        // counted below.
        ReadOnlyFolder readOnly(program.root.path() + QStringLiteral("/data"));
        if (!readOnly.active())
            QSKIP("the data folder cannot be made read-only here");
        QTest::mouseClick(program.main().Button6, Qt::LeftButton);
        // One error means that the button stopped after its failed save. Had it gone on to close,
        // the close handler would have failed too and added a second message.
        QCOMPARE(program.dialogs.errors.size(), 1);
        // The cause names the file: the message names it only there, and
        // the cause stands as a sentence of its own (no doubled colon).
        QCOMPARE(program.dialogs.errors.first(),
                 QStringLiteral("Die Einstellungen konnten nicht gespeichert werden. Dateizugriff verweigert: %1.\n"
                                "Das Programm bleibt geöffnet; bitte geben Sie den Ordner frei und wählen Sie noch "
                                "einmal „Ende“.")
                     .arg(QDir::toNativeSeparators(settingsFilePath(program.state.AppDir))));
        QVERIFY(program.main().isVisible());

        // The folder is still locked, so the handler's save fails as well. Its message begins with
        // the bare cause, without the sentence about the program staying open, because this time
        // the window does close.
        program.main().close();
        QCOMPARE(program.dialogs.errors.size(), 2);
        QVERIFY(program.dialogs.errors.last().startsWith(QStringLiteral("Dateizugriff verweigert: ")));
        QVERIFY(!program.main().isVisible());
    }

    void randomStartOpensThePhotoWindowWithRandomValues()
    {
        ProgramFixture program;
        // The file has to be in place before the random start is clicked, as its text is expected
        // in the help window afterwards.
        program.writeFile(QStringLiteral("Hilfe5.txt"), "Zufall\r\n");
        program.start();
        QTRY_VERIFY(program.main().Timer1->isActive());
        QTest::mouseClick(program.main().Button8, Qt::LeftButton);
        TForm5 &photo = program.window<TForm5>();
        QVERIFY(photo.isVisible());
        QCOMPARE(photo.windowTitle(), QStringLiteral("Start mit Zufallsgenerator"));
        // Chakras count from 1; slot 0 of the arrays is not looked at.
        for (int k = 1; k <= kChakraCount; ++k) {
            QCOMPARE(program.state.ChakraText[k], RandomNotice());
            // The intensities are random, so only their range can be checked: 31 to 100, both ends
            // included.
            QVERIFY(program.state.ChakraIntensity[k] >= 31);
            QVERIFY(program.state.ChakraIntensity[k] <= 100);
        }
        // The photo window took the fresh opening, the help waits hidden.
        QCOMPARE(program.state.FreshOpen, std::uint8_t(0));
        QVERIFY(!program.help().isVisible());
        QCOMPARE(program.help().windowTitle(), QStringLiteral("Hilfe zu Start mit Zufallsgenerator"));
        // The help puts a line holding one space before the text of the file, and the line break
        // at the end of the file adds no empty line.
        QCOMPARE(program.help().helpLines(), (QStringList{" ", "Zufall"}));
        // While another window is open the main window is locked and its timer stands still.
        QVERIFY(!program.main().isEnabled());
        QVERIFY(!program.main().Timer1->isActive());
    }

    void helpButtonShowsHelpTextOne()
    {
        ProgramFixture program;
        program.writeFile(QStringLiteral("Hilfe1.txt"), "Willkommen\r\nbei\r\nVelisto\r\n");
        program.start();
        QTRY_VERIFY(program.main().Timer1->isActive());
        // Help opened from the main window must leave this value as it was, so it is noted before
        // the click instead of being compared with a fixed number.
        const std::uint8_t freshOpen = program.state.FreshOpen;
        QTest::mouseClick(program.main().Button9, Qt::LeftButton);
        QVERIFY(program.help().isVisible());
        QCOMPARE(program.help().windowTitle(), QStringLiteral("Hilfe zur Velisto-Fotografie"));
        QCOMPARE(program.help().helpLines(), (QStringList{" ", "Willkommen", "bei", "Velisto"}));
        QCOMPARE(program.help().palette().color(QPalette::Window), QColor(0xEE, 0xEE, 0xEE));
        QCOMPARE(program.state.FreshOpen, freshOpen);
        QVERIFY(!program.main().isEnabled());
        QVERIFY(!program.main().Timer1->isActive());
        // Closing the help unlocks the main window at once. The timer and the active state follow
        // with window events, which is why those two checks wait.
        program.help().close();
        QVERIFY(program.main().isEnabled());
        QTRY_VERIFY(program.main().Timer1->isActive());
        QTRY_VERIFY(program.main().isActiveWindow());
    }

    void fullScreenAndBack()
    {
        ProgramFixture program;
        program.start();
        TForm1 &main = program.main();
        QTRY_VERIFY(main.Timer1->isActive());
        QTest::mouseClick(main.Button7, Qt::LeftButton);
        QCOMPARE(main.Button7->text(), QStringLiteral("Normale Größe"));
        QVERIFY(main.windowFlags().testFlag(Qt::FramelessWindowHint));
        const QRect screen = main.screen()->geometry();
        // The window system may apply the new size with a delay, so this check waits; the control
        // positions below rely on it.
        QTRY_COMPARE(main.geometry(), screen);
        // The colour field fills the window; the column stays left, the
        // figure, label and panels stay right.
        QCOMPARE(main.Image2->geometry(), QRect(0, 0, screen.width() - 69, screen.height() + 5));
        QCOMPARE(main.Button8->x(), 24);
        // The design width is 784, so the figure keeps its distance of 784 - 647 = 137 from the
        // right edge. On a screen 1920 wide it stands at x = 1783.
        QCOMPARE(main.Image3->x(), screen.width() - (784 - 647));
        QCOMPARE(main.Label5->x(), screen.width() - (784 - 694));
        QCOMPARE(main.Panel2->x(), screen.width() - (784 - 664));
        QVERIFY(main.isVisible());

        QTest::mouseClick(main.Button7, Qt::LeftButton);
        QCOMPARE(main.Button7->text(), QStringLiteral("Vollbildschirm"));
        QVERIFY(!main.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Qt hides a window when its flags change, so it has to be shown again after the switch.
        QVERIFY(main.isVisible());
        // The outer size, frame included.
        QTRY_COMPARE(main.frameGeometry().size(), QSize(800, 500));
        // The normal window is centred in the area left free by task bars, whereas full screen
        // covers the whole screen.
        const QRect area = main.screen()->availableGeometry();
        QCOMPARE(main.frameGeometry().center(), area.center());
        QCOMPARE(main.Image2->geometry(), QRect(0, 0, main.width() - 69, main.height() + 5));
        QCOMPARE(main.Image3->x(), main.width() - (784 - 647));
        // The column moves down by half the height gained over the design height of 464. With a
        // client height of 470 the button stands at 382 + 3 = 385.
        QCOMPARE(main.Button6->geometry(), QRect(24, 382 + (main.height() - 464) / 2, 155, 30));
    }
};

// Supplies the main function with a QApplication. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMainWindowCommands)
#include "tst_main_window_commands.moc"
