// Start-up: the eight windows, the data root, the settings loaded (or the red
// background without them) and the markers in the stored colours.
#include "controls/click_panel.h"
#include "controls/picture_box.h"
#include "framework/program_font.h"
#include "photo/photo_window.h"
#include "start_page/chakra_figure.h"
#include "support/interrupted_save.h"
#include "support/program_fixture.h"
#include "windows/colour_chooser_window.h"
#include "windows/comparison_window.h"
#include "windows/evaluation_window.h"
#include "windows/question_set_editor_window.h"
#include "windows/questionnaire_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

using namespace velisto;

namespace {

// Reads the colour from the palette, not from the screen, so it also works before the window has
// been shown or painted.
QColor background(const QWidget &window) { return window.palette().color(QPalette::Window); }

// The colour the figure shows in the middle of chakra k's marker.
QRgb markerColour(const TForm1 &window, int k)
{
    // The centre of the box is used so that the marker's outline does not falsify the colour.
    const MarkerBox box = chakraMarkerBox(k);
    return window.figure().pixel((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

} // namespace

// Most tests build their own ProgramFixture, so no settings file or window state passes from one
// to the next. Tests that never call start() check what construction alone has set up. Slots
// ending in _data supply the rows for the slot of the same name, which runs once per row.
class TestMainWindowStartup : public QObject {
    Q_OBJECT
private slots:
    void dataRootIsTheCurrentDirectory()
    {
        ProgramFixture program;
        // Both paths are made canonical because a temporary folder may be reached through a
        // symbolic link, and the plain strings would then differ.
        QCOMPARE(QDir(program.state.AppDir).canonicalPath(), QDir(program.root.path()).canonicalPath());
        QCOMPARE(program.main().windowTitle(), QStringLiteral("Velisto-Fotografie Version 01-01-2012"));
        QCOMPARE(program.main().size(), QSize(784, 464));
        QCOMPARE(program.main().figure().size(), QSize(kChakraFigureWidth, kChakraFigureHeight));
        QVERIFY(!program.main().Image1->isVisible());
    }

    // A save that a crash interrupted, in the data sets' folder and in the
    // settings' folder, is put right when the program starts, and one
    // message says so once the main window is up.
    void interruptedSavesAreRecoveredAtStart()
    {
        // This test does without the fixture, because the leftovers must lie in the folders before
        // the program's windows are constructed.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("AuraEval"))
                && QDir(root.path()).mkpath(QStringLiteral("data")));
        // A failed QVERIFY in here leaves only the lambda. The test is marked as failed but runs
        // on.
        const auto write = [&](const QString &name, const QByteArray &content) {
            QFile file(root.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        // Builds a writer for one file of the save. The bytes are captured by value, since the
        // writer outlives this call, and a short write is reported as false.
        const auto content = [](const QByteArray &bytes) {
            return [bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); };
        };
        write(QStringLiteral("AuraEval/Anna.bmp"), "altes Bild");
        write(QStringLiteral("AuraEval/Anna.dat"), "alte Daten");
        // The save covers picture and data together and is broken off at the step named here. The
        // old contents written above are what recovery has to bring back.
        QVERIFY(saveInterruptedAfter(QStringLiteral("ersetzt: Anna.bmp"),
                                     {{root.filePath(QStringLiteral("AuraEval/Anna.bmp")), content("neues Bild")},
                                      {root.filePath(QStringLiteral("AuraEval/Anna.dat")), content("neue Daten")}}));
        // Two more leftovers, one in each folder, that belong to no finished file. They are
        // expected to be deleted, not restored.
        write(QStringLiteral("AuraEval/.velisto-speichern-k3"), "halb");
        write(QStringLiteral("data/.velisto-speichern-q9"), "halbe Einstellungen");
        SharedState state;
        ScriptedDialogs dialogs;
        // Recovery happens during construction: the folders are checked right after it, without
        // any window being shown.
        ProgramWindows program(state, dialogs, root.path());
        // The names begin with a dot, so hidden files are listed too; otherwise a leftover could
        // go unnoticed. The list is sorted by name, which fixes the order of the two entries.
        QCOMPARE(QDir(root.filePath(QStringLiteral("AuraEval"))).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Anna.bmp"), QStringLiteral("Anna.dat")}));
        QFile picture(root.filePath(QStringLiteral("AuraEval/Anna.bmp")));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        QCOMPARE(picture.readAll(), QByteArray("altes Bild"));
        QVERIFY(QDir(root.filePath(QStringLiteral("data"))).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // Called twice on purpose: the second call must not repeat the notice, so one message is
        // expected in total.
        program.showStartupNotices(state);
        program.showStartupNotices(state);
        QCOMPARE(dialogs.informations.size(), 1);
        QVERIFY2(dialogs.informations.first().contains(QStringLiteral("»Anna.bmp«"))
                     && dialogs.informations.first().contains(QStringLiteral("wiederhergestellt")),
                 qPrintable(dialogs.informations.first()));
    }

    // Without anything to tell, the start shows no message.
    void aQuietStartShowsNoMessage()
    {
        ProgramFixture program;
        program.program->showStartupNotices(program.state);
        QVERIFY(program.dialogs.informations.isEmpty());
    }

    void otherWindowsStartHidden_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("TForm2") << "Form2"
                                << "Chakrenfarbe auswählen" << QSize(906, 332);
        QTest::newRow("TForm3") << "Form3"
                                << "Fragenset wählen/abändern" << QSize(788, 584);
        QTest::newRow("TForm4") << "Form4"
                                << "Start mit Fragenkatalog" << QSize(801, 464);
        // This window still carries its bare name as caption here; it gets its real title when it
        // is opened for a purpose, such as the random start.
        QTest::newRow("TForm5") << "Form5"
                                << "Form5" << QSize(834, 489);
        QTest::newRow("TForm6") << "Form6"
                                << "Velisto-Foto und Auswertung" << QSize(878, 489);
        QTest::newRow("TForm7") << "Form7"
                                << "2 Datensätze vergleichen" << QSize(878, 489);
        QTest::newRow("TFormHilfe") << "FormHilfe"
                                    << "?" << QSize(574, 243);
    }
    void otherWindowsStartHidden()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        ProgramFixture program;
        program.start();
        // The windows are searched by object name among all top-level widgets. The pointer stays
        // null if the name is not found, and the check after the loop then fails.
        QWidget *window = nullptr;
        for (QWidget *candidate : QApplication::topLevelWidgets())
            if (candidate->objectName() == name)
                window = candidate;
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), clientSize);
    }

    void withoutSettingsTheBackgroundTurnsRed()
    {
        ProgramFixture program;
        // Checked before start() to show that the red comes from the activation and not from
        // construction.
        QCOMPARE(background(program.main()), QColor(Qt::black));
        program.start();
        // The floor is still 0 when activation breaks off at damaged settings, so reaching 100
        // shows that the steps after loading have run.
        QTRY_COMPARE(program.main().colourField().LevelFloor, 100);
        QCOMPARE(background(program.main()), QColor(255, 0, 0));
        QVERIFY(program.main().Timer1->isActive());
        QCOMPARE(program.main().Timer1->interval(), 500);
        // The label shows the timer interval in seconds: 500 ms gives 0.500.
        QCOMPARE(program.main().Label5->text(), QStringLiteral("0.500 sec"));
        // A missing settings file is a normal first start and raises no error, unlike a damaged
        // one.
        QVERIFY(program.dialogs.errors.isEmpty());
        // Black markers where no colours were stored.
        QCOMPARE(markerColour(program.main(), 4), qRgb(0, 0, 0));
    }

    void withSettingsTheColoursAreLoaded()
    {
        ProgramFixture program;
        // Slot 0 is a filler, chakras begin at 1. The low byte of a colour is red and the high
        // byte blue: 0x0080FF is red 255, green 128, blue 0, and 16711680 is 0xFF0000, pure blue.
        program.writeSettings({0, 255, 0x0080FF, 0x00FFFF, 0x00FF00, 16711680, 0x800080, 0xFF00FF});
        program.start();
        QTRY_COMPARE(program.main().colourField().LevelFloor, 100);
        // The background keeps its black from construction; it turns red only when no settings
        // were found.
        QCOMPARE(background(program.main()), QColor(Qt::black));
        QCOMPARE(program.state.ChakraColor[5], 16711680);
        QCOMPARE(program.state.QuestionSetNo, std::uint8_t(2));
        QCOMPARE(program.main().colourField().LevelStep, 25);
        QVERIFY(program.main().Timer1->isActive());
    }

    void malformedSettingsStopTheActivation()
    {
        ProgramFixture program;
        program.writeFile(QStringLiteral("bild8.bmp"), "foto.bmp\r\n12\r\nzwoelf\r\n");
        program.start();
        QTRY_COMPARE(program.dialogs.errors.size(), 1);
        QCOMPARE(program.dialogs.errors.first(),
                 QStringLiteral("Die Einstellungsdatei %1 ist in Zeile 3 beschädigt: 'zwoelf' ist kein gültiger "
                                "Integerwert.\nBevor die Einstellungen gespeichert werden, bleibt der jetzige Inhalt "
                                "der Datei in einer Kopie daneben erhalten.")
                     .arg(program.dataFile(QStringLiteral("bild8.bmp"))));
        // Values read before the bad line stay in the state; loading does not undo them.
        QCOMPARE(program.state.ChakraColor[1], 12);
        // The steps after loading were left out.
        QCOMPARE(program.main().colourField().LevelFloor, 0);
        // The error must not leave the main window locked, or the user could not go on working or
        // end the program.
        QVERIFY(program.main().isEnabled());
    }

    // "Ende" over a settings file that failed to load (a bad number, or cut
    // short): its content is kept in a copy first, and one information box
    // says where; the second save of "Ende" makes no further copy.
    void endKeepsDamagedSettingsInACopy_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<int>("line");
        QTest::newRow("12x on line 5") << QByteArray("foto.bmp\r\n12\r\n13\r\n14\r\n12x\r\nFragen...\r\n") << 5;
        QByteArray complete = "foto.bmp\r\n";
        for (int line = 2; line <= 66; ++line)
            complete += QByteArray::number(line) + "\r\n";
        QTest::newRow("cut inside line 40") << complete.left(complete.indexOf("\r\n40\r\n") + 3) << 40;
    }
    void endKeepsDamagedSettingsInACopy()
    {
        QFETCH(QByteArray, damaged);
        QFETCH(int, line);
        ProgramFixture program;
        program.writeFile(QStringLiteral("bild8.bmp"), damaged);
        program.start();
        QTRY_COMPARE(program.dialogs.errors.size(), 1);
        QVERIFY2(program.dialogs.errors.first().startsWith(
                     QStringLiteral("Die Einstellungsdatei %1 ist in Zeile %2 beschädigt: ")
                         .arg(program.dataFile(QStringLiteral("bild8.bmp")))
                         .arg(line)),
                 qPrintable(program.dialogs.errors.first()));
        // One click saves twice, from the button and from the close handler. Only the first save
        // meets the damaged file.
        QTest::mouseClick(program.main().Button6, Qt::LeftButton);
        QTRY_VERIFY(!program.main().isVisible());
        const QString copy = program.dataFile(QStringLiteral("bild8.bmp.beschaedigt-1"));
        // Comparing the whole list also proves that there was exactly one information box.
        QCOMPARE(program.dialogs.informations,
                 QStringList{QStringLiteral("Die Einstellungsdatei %1 war beschädigt. Ihr bisheriger Inhalt ist jetzt "
                                            "in %2 aufbewahrt; gespeichert sind die Werte, die bis zur beschädigten "
                                            "Zeile gelesen wurden, und die Änderungen seither.")
                                 .arg(program.dataFile(QStringLiteral("bild8.bmp")), copy)});
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy must match the damaged file byte for byte, including a line that was cut short.
        QCOMPARE(kept.readAll(), damaged);
        // A second copy would mean that the close handler had taken the freshly saved file for a
        // damaged one.
        QVERIFY(!QFile::exists(program.dataFile(QStringLiteral("bild8.bmp.beschaedigt-2"))));
        // Still only the loading error: neither of the two saves failed.
        QCOMPARE(program.dialogs.errors.size(), 1);
    }

    void markersShowTheStoredColoursAfterReactivation()
    {
        ProgramFixture program;
        const std::array<std::int32_t, 8> first{0, 255, 0x0080FF, 0x00FFFF, 0x00FF00, 16711680, 0x800080, 0xFF00FF};
        program.writeSettings(first);
        program.start();
        QTRY_COMPARE(program.main().colourField().LevelFloor, 100);
        for (int k = 1; k <= 7; ++k)
            QCOMPARE(markerColour(program.main(), k), rgbFromBgr(first[k]));
        // Black markers and their outlines let the colour field through.
        QCOMPARE(qAlpha(program.main().Image3->picture().pixel(55, 14)), 255);

        // Another window saves new colours; back on the main window they show.
        const std::array<std::int32_t, 8> second{0, 0x00FFFFFF, 0x404040, 0x010203, 0x00AA00, 0x0000AA, 0xAA0000, 0};
        // Opening the colour window locks the main window, and closing it later activates the main
        // window again.
        QTest::mouseClick(program.main().Button1, Qt::LeftButton);
        QVERIFY(!program.main().isEnabled());
        // The new colours go straight into the file and not into the program's state, so they can
        // only appear if the main window reads the settings again.
        program.writeSettings(second);
        program.window<TForm2>().close();
        // Marker 7 changes from 0xFF00FF to black, so the old figure cannot satisfy this check.
        // Once it holds, the figure has been redrawn and the others can be compared without
        // waiting.
        QTRY_COMPARE(markerColour(program.main(), 7), rgbFromBgr(second[7]));
        for (int k = 1; k <= 7; ++k)
            QCOMPARE(markerColour(program.main(), k), rgbFromBgr(second[k]));
        // The same pixel was opaque with the first colours. In the second set only chakra 7 is
        // black, and its marker becomes transparent here.
        QCOMPARE(qAlpha(program.main().Image3->picture().pixel(55, 14)), 0);
        QVERIFY(program.main().Timer1->isActive());
    }

    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Button7") << "Button7"
                                 << "Vollbildschirm" << QRect(24, 44, 155, 30);
        QTest::newRow("Button1") << "Button1"
                                 << "Chakrenfarbe auswählen" << QRect(24, 92, 155, 30);
        QTest::newRow("Button2") << "Button2"
                                 << "Fragenset wählen/abändern" << QRect(24, 141, 155, 30);
        QTest::newRow("Button3") << "Button3"
                                 << "1 Datensatz laden" << QRect(24, 189, 155, 30);
        // The spaces at the end belong to the caption and are compared with it.
        QTest::newRow("Button4") << "Button4"
                                 << "2 Datensätze vergleichen   " << QRect(24, 237, 155, 30);
        QTest::newRow("Button8") << "Button8"
                                 << "Start mit Zufallsgenerator" << QRect(24, 285, 155, 30);
        QTest::newRow("Button5") << "Button5"
                                 << "Start mit Fragenkatalog" << QRect(24, 336, 155, 30);
        QTest::newRow("Button9") << "Button9"
                                 << "?" << QRect(198, 336, 30, 30);
        QTest::newRow("Button6") << "Button6"
                                 << "Ende" << QRect(24, 382, 155, 30);
        QTest::newRow("Panel3") << "Panel3"
                                << "Schneller" << QRect(662, 12, 109, 19);
        QTest::newRow("Panel2") << "Panel2"
                                << "Langsamer" << QRect(664, 432, 109, 19);
        // The label grows with its text, whose width depends on the installed font. The expected
        // width is therefore measured, with 47 as the minimum.
        QTest::newRow("Label5")
            << "Label5"
            << "0.500 sec"
            << QRect(694, 412, std::max(47, QFontMetrics(programFont(11)).horizontalAdvance("0.500 sec")), 13);
        // The colour field follows the client size of 784 x 464: 784 - 69 = 715 wide and 464 + 5 =
        // 469 high, so it reaches 5 pixels below the window's edge.
        QTest::newRow("Image2") << "Image2"
                                << "" << QRect(0, 0, 715, 469);
        QTest::newRow("Image3") << "Image3"
                                << "" << QRect(647, 34, 135, 385);
    }
    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        ProgramFixture program;
        auto *control = program.main().findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
        // The place is checked for every row, the caption only where the control is a button or a
        // label.
        if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->text(), caption);
        if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), caption);
    }

    void buttonsInTabOrder()
    {
        ProgramFixture program;
        TForm1 &main = program.main();
        // The tab order follows the button numbers and not the places on the screen: Button7
        // stands at the top of the column but comes seventh.
        const QList<QWidget *> order{main.Button1, main.Button2, main.Button3, main.Button4, main.Button5,
                                     main.Button6, main.Button7, main.Button8, main.Button9};
        // Stops one short of the end, because the focus chain is a ring and what follows Button9
        // is left open. Nine buttons give eight pairs.
        for (int i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(order[i]->nextInFocusChain(), order[i + 1]);
        // The panels react to the mouse only and must not take the keyboard focus.
        QCOMPARE(main.Panel2->focusPolicy(), Qt::NoFocus);
        QCOMPARE(main.Panel3->focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(TestMainWindowStartup)
#include "tst_main_window_startup.moc"
