// The window protocol: opening a window sets FreshOpen and loads its help
// text; while it is open the main window is disabled and its colour field
// stopped; closing gives the main window back, except on a hand-over. Also
// the help window's texts, pictures and explanation texts.
#include "controls/picture_box.h"
#include "framework/window_opening.h"
#include "photo/photo_window.h"
#include "pictures/picture_io.h"
#include "support/activation_counter.h"
#include "support/picture_compare.h"
#include "support/program_fixture.h"
#include "windows/colour_chooser_window.h"
#include "windows/explanation_boxes.h"
#include "windows/question_set_editor_window.h"
#include "windows/questionnaire_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

using namespace velisto;

// Each test builds a ProgramFixture of its own. Where the main window matters, a test first waits
// until Timer1 runs, the sign that the main window is active; only then does a stopped timer later
// on prove that an opened window stopped it. States set within a call are checked at once with
// QVERIFY, while those that follow from an activation are awaited with QTRY_VERIFY.
class TestWindowProtocol : public QObject {
    Q_OBJECT
private slots:
    // Each row ties a button of the main window to the window it opens. Both captions are written
    // out because one can't be derived from the other: the colour chooser's help says
    // "Chakrafarbe", its title "Chakrenfarbe".
    void openersDisableTheMainWindowUntilTheirWindowCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("helpNumber");
        QTest::addColumn<QString>("helpCaption");
        QTest::addColumn<QString>("caption");
        QTest::newRow("colour chooser") << "Button1"
                                        << "Form2" << 2 << "Hilfe zu Chakrafarbe auswählen"
                                        << "Chakrenfarbe auswählen";
        QTest::newRow("question sets") << "Button2"
                                       << "Form3" << 3 << "Hilfe zu Fragenset wählen/abändern"
                                       << "Fragenset wählen/abändern";
        QTest::newRow("questionnaire") << "Button5"
                                       << "Form4" << 4 << "Hilfe zu Start mit Fragenkatalog Teil 1"
                                       << "Start mit Fragenkatalog Teil 1";
        QTest::newRow("random start") << "Button8"
                                      << "Form5" << 5 << "Hilfe zu Start mit Zufallsgenerator"
                                      << "Start mit Zufallsgenerator";
    }
    void openersDisableTheMainWindowUntilTheirWindowCloses()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(int, helpNumber);
        QFETCH(QString, helpCaption);
        QFETCH(QString, caption);
        ProgramFixture program;
        // The help file has to exist before the click, since opening the window loads it. For
        // number 2 it holds "Hilfe 2", which the help window must show below a first line of one
        // blank.
        program.writeFile(QStringLiteral("Hilfe%1.txt").arg(helpNumber),
                          "Hilfe " + QByteArray::number(helpNumber) + "\r\n");
        program.start();
        TForm1 &main = program.main();
        QTRY_VERIFY(main.Timer1->isActive());
        ProtocolWindow *opened = program.protocolWindow(window);
        QVERIFY(opened);

        // The second round opens the same window object again. It shows that closing leaves
        // everything ready for another opening, and that the help text is replaced, not appended:
        // the same two lines are expected.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(main.findChild<QPushButton *>(button), Qt::LeftButton);
            QVERIFY(opened->isVisible());
            QCOMPARE(opened->windowTitle(), caption);
            // The mark set by the opener is already used up when the click returns, while
            // ReleaseMain stands at 1, so that closing will give the main window back.
            QCOMPARE(program.state.FreshOpen, std::uint8_t(0));
            QCOMPARE(opened->ReleaseMain, std::uint8_t(1));
            // Opening only prepares the help window's caption and text; it stays hidden until it
            // is asked for.
            QVERIFY(!program.help().isVisible());
            QCOMPARE(program.help().windowTitle(), helpCaption);
            QCOMPARE(program.help().helpLines(), (QStringList{" ", QStringLiteral("Hilfe %1").arg(helpNumber)}));
            // Checked before the new window's activation is awaited: the opening itself blocks the
            // main window and stops its timer.
            QVERIFY(!main.isEnabled());
            QVERIFY(!main.Timer1->isActive());
            QTRY_VERIFY(opened->isActiveWindow());
            // Its activation by Qt keeps the main window disabled.
            QVERIFY(!main.isEnabled());
            QVERIFY(!main.Timer1->isActive());

            opened->close();
            // close() enables the main window before it returns. Activation and the restarted
            // timer need the event loop, so they are awaited below.
            QVERIFY(main.isEnabled());
            QVERIFY(!program.help().isVisible());
            QTRY_VERIFY(main.isActiveWindow());
            QTRY_VERIFY(main.Timer1->isActive());
        }
    }

    // Escape closes the help window; in the photo window, the evaluation
    // view and the comparison it does what their close box does.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("help") << "FormHilfe";
        QTest::newRow("photo window") << "Form5";
        QTest::newRow("evaluation view") << "Form6";
        QTest::newRow("comparison") << "Form7";
    }
    void escapeCloses()
    {
        QFETCH(QString, window);
        ProgramFixture program;
        program.start();
        TForm1 &main = program.main();
        QTRY_VERIFY(main.Timer1->isActive());
        ProgramWindow *shown = &program.help();
        // The help window is the default; a name that protocolWindow() finds replaces it.
        // FreshOpen is set by hand because the window is shown directly here, without
        // openWindow(), so the main window isn't disabled first either.
        if (ProtocolWindow *opened = program.protocolWindow(window)) {
            program.state.FreshOpen = 1;
            shown = opened;
        }
        shown->showAndActivate();
        QTRY_VERIFY(shown->isActiveWindow());
        // The key goes to the child with the focus, as a typed one would, and so has to take
        // effect from there. focusWidget() is null when no child has the focus; then the window
        // itself gets the key.
        QWidget *focused = shown->focusWidget() ? shown->focusWidget() : shown;
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
        QVERIFY(main.isEnabled());
        QTRY_VERIFY(main.Timer1->isActive());
    }

    void helpOverAnotherWindowGivesItTheActivationBack()
    {
        ProgramFixture program;
        // Without picture files each activation of the help window would report an error, and the
        // check for an empty error list below would fail.
        program.writeHelpPictures();
        program.start();
        TForm1 &main = program.main();
        QTRY_VERIFY(main.Timer1->isActive());
        QTest::mouseClick(main.Button1, Qt::LeftButton);
        TForm2 &chooser = program.window<TForm2>();
        QTRY_VERIFY(chooser.isActiveWindow());
        // The chooser's "?" shows the help window.
        program.help().showAndActivate();
        QVERIFY(program.help().isVisible());
        QVERIFY(!main.isEnabled());
        QTRY_VERIFY(program.help().isActiveWindow());
        program.help().close();
        QTRY_VERIFY(chooser.isActiveWindow());
        // Closing the help window must not release the main window as long as the chooser is open.
        QVERIFY(!main.isEnabled());
        QVERIFY(!main.Timer1->isActive());
        QCOMPARE(program.dialogs.errors, QStringList());
        // Closing the chooser hides a help window shown over it.
        program.help().showAndActivate();
        chooser.close();
        QVERIFY(!program.help().isVisible());
        QVERIFY(main.isEnabled());
        QTRY_VERIFY(main.Timer1->isActive());
    }

    void blockedMainWindowPassesItsActivationOn()
    {
        ProgramFixture program;
        program.start();
        TForm1 &main = program.main();
        QTRY_VERIFY(main.Timer1->isActive());
        QTest::mouseClick(main.Button2, Qt::LeftButton);
        TForm3 &editor = program.window<TForm3>();
        QTRY_VERIFY(editor.isActiveWindow());
        ActivationCounter editorActivations;
        // Installed after the editor's first activation, so that one isn't counted. The count of 1
        // then stands for the activation handed on by the main window.
        editor.installEventFilter(&editorActivations);
        // A click on the blocked main window activates it on a real X server.
        main.activateWindow();
        QTRY_COMPARE(editorActivations.count, 1);
        QVERIFY(editor.isActiveWindow());
        QVERIFY(!main.isEnabled());
        QVERIFY(!main.Timer1->isActive());
        // Its close box does nothing meanwhile.
        QVERIFY(!main.close());
        // A refused close() returns false and leaves the window visible. The absent settings file
        // shows that the attempt saved nothing either.
        QVERIFY(main.isVisible());
        QVERIFY(!QFile::exists(settingsFilePath(program.state.AppDir)));
    }

    void handOverKeepsTheMainWindowDisabled()
    {
        ProgramFixture program;
        program.start();
        TForm1 &main = program.main();
        QTRY_VERIFY(main.Timer1->isActive());
        QTest::mouseClick(main.Button5, Qt::LeftButton);
        TForm4 &questionnaire = program.window<TForm4>();
        TForm5 &photo = program.window<TForm5>();
        // Has to be set before close(), which decides by it whether to enable the main window.
        // With 0 the window stays disabled until the photo window, opened next, is closed.
        questionnaire.ReleaseMain = 0;
        questionnaire.close();
        QVERIFY(!main.isEnabled());
        openWindow(program.state, program.windows(), photo, 5,
                   QStringLiteral("Hilfe zu Start mit Fragenkatalog Teil 2"));
        QTRY_VERIFY(photo.isActiveWindow());
        QVERIFY(!main.isEnabled());
        QVERIFY(!main.Timer1->isActive());
        photo.close();
        QVERIFY(main.isEnabled());
        QTRY_VERIFY(main.Timer1->isActive());
    }

    void helpWindowLook()
    {
        ProgramFixture program;
        TFormHilfe &help = program.help();
        QVERIFY(help.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(help.size(), QSize(574, 243));
        // The picture reaches beyond the window's left, top and bottom edges and lies partly under
        // the text's area: its right edge is at -28 + 271 = 243, while the text box starts at 225.
        // The text box ends at 225 + 349 = 574, the window's full width.
        QCOMPARE(help.Image1->geometry(), QRect(-28, -4, 271, 271));
        QCOMPARE(help.Memo1->geometry(), QRect(225, -1, 349, 245));
        QVERIFY(help.Memo1->isReadOnly());
        QCOMPARE(help.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(help.palette().color(QPalette::Window), QColor(192, 192, 192));
        program.start();
        QTRY_VERIFY(program.main().Timer1->isActive());
        QTest::mouseClick(program.main().Button9, Qt::LeftButton);
        // The background is 192 grey until the window is first shown, then the lighter 0xEE grey,
        // which it keeps after closing.
        QCOMPARE(help.palette().color(QPalette::Window), QColor(0xEE, 0xEE, 0xEE));
        help.close();
        QTRY_VERIFY(program.main().Timer1->isActive());
        QCOMPARE(help.palette().color(QPalette::Window), QColor(0xEE, 0xEE, 0xEE));
    }

    // Neither number has a help file in this test.
    void helpTextWithoutFile_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("8") << 8;
    }
    void helpTextWithoutFile()
    {
        QFETCH(int, number);
        ProgramFixture program;
        program.writeFile(QStringLiteral("Hilfe1.txt"), "eins\r\n");
        // Fills the box first, so that the single blank line afterwards proves that a missing file
        // clears the old text.
        program.main().GetHilfeText(1);
        program.main().GetHilfeText(static_cast<std::uint8_t>(number));
        QCOMPARE(program.help().helpLines(), QStringList{QStringLiteral(" ")});
    }

    void helpTextOfThreeLinesGivesFour()
    {
        ProgramFixture program;
        // The byte 0x80 is the euro sign in Windows-1252, so the file must be read in that
        // encoding. The last line break adds no fifth, empty line.
        program.writeFile(QStringLiteral("Hilfe6.txt"), "Erste Zeile\r\nZweite\r\nDritte \x80\r\n");
        program.main().GetHilfeText(6);
        QCOMPARE(program.help().helpLines(), (QStringList{" ", "Erste Zeile", "Zweite", "Dritte €"}));
        QCOMPARE(program.help().Memo1->alignment(), Qt::AlignHCenter);
    }

    void helpPictureIsChosenAtRandomAndAMissingOneIsReported()
    {
        ProgramFixture program;
        program.start();
        QTRY_VERIFY(program.main().Timer1->isActive());
        // Kept before the help window is first shown, to compare with what it shows after the
        // failed loading.
        const QImage design = program.help().Image1->picture();
        // No pictures at all: the loader's error box, the design picture stays.
        QTest::mouseClick(program.main().Button9, Qt::LeftButton);
        COMPARE_PICTURES(program.help().Image1->picture(), design);
        QVERIFY(program.help().isVisible());
        // One activation tries one picture, so there is one error box although all the files are
        // missing.
        QCOMPARE(program.dialogs.errors.size(), 1);
        QVERIFY(program.dialogs.errors.first().startsWith(QStringLiteral("Datei ")));
        QVERIFY(program.dialogs.errors.first().endsWith(QStringLiteral(" kann nicht geöffnet werden")));
        program.help().close();
        QTRY_VERIFY(program.main().Timer1->isActive());
        // Emptied so that the check after the random runs sees only errors of those runs.
        program.dialogs.errors.clear();

        // With all eleven pictures, each of a size of its own, activations
        // show them at random.
        program.writeHelpPictures();
        QSet<int> widths;
        // Calls the activation handler directly, without showing the window. The width tells the
        // pictures apart: 10 to 20 gives eleven values, one for each. Were all equally likely,
        // twelve equal choices in a row would come once in 11^11 runs, so more than one width can
        // be expected.
        for (int run = 0; run < 12; ++run) {
            program.help().FormActivate();
            widths.insert(program.help().Image1->picture().width());
        }
        QVERIFY(widths.size() > 1);
        for (int width : widths)
            QVERIFY(width >= 10 && width <= 20);

        QVERIFY(program.dialogs.errors.isEmpty());

        // An unreadable picture is reported and the one shown stays.
        const QImage shown = program.help().Image1->picture();
        // Overwrites all eleven files, bild12.bmp to bild22.bmp, so that whichever one is chosen
        // can't be read.
        for (int i = 0; i < 11; ++i)
            program.writeFile(QStringLiteral("bild%1.bmp").arg(12 + i), "kein Bild");
        program.help().FormActivate();
        COMPARE_PICTURES(program.help().Image1->picture(), shown);
        QCOMPARE(program.dialogs.errors.size(), 1);
    }

    void explanationIsLoadedIntoBothMemos()
    {
        ProgramFixture program;
        TForm3 &editor = program.window<TForm3>();
        TForm4 &questionnaire = program.window<TForm4>();
        // The byte 0xFC is "ü" in the file's single-byte encoding. The closing line break doesn't
        // become an empty third line in the boxes.
        program.writeFile(QStringLiteral("Erlauter2.txt"), "Zwei\r\nZeilen \xFC\r\n");
        // The 1 asks for loading, the last argument is the number of the set and thus of its file.
        PutGetErlauterungText(program.state, program.windows(), 1, 2);
        QCOMPARE(editor.Memo8->toPlainText(), QStringLiteral("Zwei\nZeilen ü"));
        QCOMPARE(questionnaire.Memo3->toPlainText(), QStringLiteral("Zwei\nZeilen ü"));
        // Set 3 has no file: both boxes are empty rather than showing set 2's text.
        PutGetErlauterungText(program.state, program.windows(), 1, 3);
        QCOMPARE(editor.Memo8->toPlainText(), QString());
        QCOMPARE(questionnaire.Memo3->toPlainText(), QString());
    }

    // The editor's box is saved into the set's file, which is made where
    // the set has none; an empty box makes no file.
    void explanationIsSavedFromTheEditor()
    {
        ProgramFixture program;
        TForm3 &editor = program.window<TForm3>();
        program.writeFile(QStringLiteral("Erlauter4.txt"), "alt\r\n");
        editor.Memo8->setPlainText(QStringLiteral("Neu\nmit Größe"));
        // Gives the questionnaire's box a different text, so that saving from the wrong box would
        // show in the files.
        program.window<TForm4>().Memo3->setPlainText(QStringLiteral("nicht diese"));
        // The 2 asks for saving: set 4's old text is replaced, set 5's file is made. The 3 for set
        // 6 saves nothing, although the editor's box has text.
        PutGetErlauterungText(program.state, program.windows(), 2, 4);
        PutGetErlauterungText(program.state, program.windows(), 2, 5);
        PutGetErlauterungText(program.state, program.windows(), 3, 6);
        for (const QString name : {QStringLiteral("Erlauter4.txt"), QStringLiteral("Erlauter5.txt")}) {
            QFile saved(program.dataFile(name));
            QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(name));
            // Each line ends in "\r\n", the last one too, and 0xF6 and 0xDF are "ö" and "ß". The
            // literal is split before the "e" because "e" is a hexadecimal digit and would be read
            // as part of the escape "\xDF".
            QCOMPARE(saved.readAll(), QByteArray("Neu\r\nmit Gr\xF6\xDF"
                                                 "e\r\n"));
        }
        QVERIFY(!QFile::exists(program.dataFile(QStringLiteral("Erlauter6.txt"))));
        editor.Memo8->clear();
        // This time with the 2 that saves, so the file is absent because the box is empty, not
        // because of the mode.
        PutGetErlauterungText(program.state, program.windows(), 2, 6);
        QVERIFY(!QFile::exists(program.dataFile(QStringLiteral("Erlauter6.txt"))));
    }
};

// Makes a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestWindowProtocol)
#include "tst_window_protocol.moc"
