// The chakra colour chooser: its look, picking a colour from the palette,
// giving it to a chakra on the figure, saving, and closing without saving.
#include "base/colour_value.h"
#include "controls/gauge.h"
#include "controls/picture_box.h"
#include "palette/colour_palette.h"
#include "support/picture_compare.h"
#include "support/program_fixture.h"
#include "windows/colour_chooser_window.h"

#include <QLabel>
#include <QPushButton>

using namespace velisto;

namespace {

// Simulated mouse events drive the chooser window, and its effects are read back from its
// controls, from the program's shared state and from the settings file. Most tests write known
// colours to the settings, start the program, open the chooser from the main window and then press
// on the palette and the figure. A palette press only sets the picked colour; a press on the
// figure copies it into the shared state, and saving carries it to the file. Settings must be
// written before the program starts, because the main window reads them on activation.
const std::array<std::int32_t, 8> kStoredColours{0,        0x0000FF, 0x0080FF, 0x00FFFF,
                                                 0x00FF00, 0xFF0000, 0x800080, 0xFFFFFF};

QColor textColour(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

// The figure pixel shown at the centre of chakra k's circle.
QRgb circleCentre(const TForm2 &chooser, int k) { return chooser.Image2->picture().pixel(55, chakraCircleCentre(k)); }

// Starts the program and opens the chooser with its button.
void openChooser(ProgramFixture &program)
{
    program.start();
    // Its activation loads the settings file.
    QTRY_VERIFY_WITH_TIMEOUT(program.main().isActiveWindow(), 5000);
    // The click must come after activation, since the chooser shows the chakra colours held in the
    // shared state, and these are loaded only then.
    QTest::mouseClick(program.main().Button1, Qt::LeftButton);
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first to get its rows.
// Each test builds its own ProgramFixture, so a picked colour or changed setting does not reach
// the next test.
class TestColourChooser : public QObject {
    Q_OBJECT
private slots:
    void look()
    {
        // The program is not started here, so these are the window's values before it is first
        // opened. Gauge1 therefore still stands at 30, while an opened chooser shows 0.
        ProgramFixture program;
        TForm2 &chooser = program.window<TForm2>();
        QCOMPARE(chooser.size(), QSize(906, 332));
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Chakrenfarbe auswählen"));
        QCOMPARE(chooser.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(chooser.Image1->geometry(), QRect(12, 12, 775, 255));
        QCOMPARE(chooser.Image2->geometry(), QRect(798, 6, 100, 320));
        QCOMPARE(chooser.figure().size(), QSize(107, 330));
        QCOMPARE(chooser.Gauge1->geometry(), QRect(284, 276, 25, 50));
        QCOMPARE(chooser.Gauge2->geometry(), QRect(316, 276, 25, 50));
        QCOMPARE(chooser.Gauge3->geometry(), QRect(346, 276, 25, 50));
        QCOMPARE(chooser.Gauge1->progress(), 30);
        QCOMPARE(chooser.Label1->pos(), QPoint(16, 295));
        QCOMPARE(chooser.Label1->text(), QStringLiteral("Bitte klicken Sie auf die gewünschte Farbe "));
        QCOMPARE(chooser.Label2->pos(), QPoint(390, 295));
        QCOMPARE(chooser.Label2->text(), QStringLiteral("und dann auf das entsprechende Chakra"));
        QCOMPARE(chooser.Button1->geometry(), QRect(640, 286, 101, 33));
        QCOMPARE(chooser.Button1->text(), QStringLiteral("Speichern"));
        QCOMPARE(chooser.Button2->geometry(), QRect(754, 286, 30, 30));
        QCOMPARE(chooser.Button2->text(), QStringLiteral("?"));
        QCOMPARE(chooser.PickedColor, 0);
    }

    void freshOpeningPaintsPaletteCirclesAndResetsGauges()
    {
        ProgramFixture program;
        program.writeSettings(kStoredColours);
        openChooser(program);
        TForm2 &chooser = program.window<TForm2>();
        COMPARE_PICTURES(chooser.Image1->picture(), PaintColors());
        // Chakra k uses entry k, so entry 0 is never compared. The values hold blue in the high
        // byte and red in the low one: 0x0080FF is red 255, green 128, blue 0.
        for (int k = 1; k <= 7; ++k)
            QCOMPARE(circleCentre(chooser, k), rgbFromBgr(kStoredColours[std::size_t(k)]));
        for (Gauge *gauge : {chooser.Gauge1, chooser.Gauge2, chooser.Gauge3})
            QCOMPARE(gauge->progress(), 0);
        QCOMPARE(textColour(chooser.Label1), QColor(Qt::white));
        QCOMPARE(textColour(chooser.Label2), QColor(Qt::white));
    }

    void pickThenAssign_data()
    {
        // The gauges show red, green and blue as rounded percentages. For 0x8091FF, red 255 gives
        // 100, green 145 gives 56.9 and so 57, and blue 128 gives 50.2 and so 50.
        QTest::addColumn<QPoint>("palettePoint");
        QTest::addColumn<int>("figureRow");
        QTest::addColumn<int>("chakra");
        QTest::addColumn<std::int32_t>("colour");
        QTest::addColumn<QList<int>>("gauges");
        QTest::newRow("column 320 to chakra 4")
            << QPoint(320, 0) << 93 << 4 << std::int32_t(0x00FF7F) << QList<int>{50, 100, 0};
        // Rows 5 and 23 are the first and last that count for chakra 7; rows 4 and 24 below pin
        // the edges from outside.
        QTest::newRow("row 5 is chakra 7")
            << QPoint(0, 1) << 5 << 7 << std::int32_t(0xFF01FF) << QList<int>{100, 0, 100};
        QTest::newRow("row 23 is chakra 7")
            << QPoint(774, 254) << 23 << 7 << std::int32_t(0xFFFEFF) << QList<int>{100, 100, 100};
        QTest::newRow("row 191 is chakra 1")
            << QPoint(200, 128) << 191 << 1 << std::int32_t(0x8091FF) << QList<int>{100, 57, 50};
        // Chakra 0 stands for a miss: the checking loop runs from 1 to 7, so no chakra is expected
        // to change.
        QTest::newRow("row 4 is none") << QPoint(320, 0) << 4 << 0 << std::int32_t(0x00FF7F) << QList<int>{50, 100, 0};
        QTest::newRow("row 24 is none") << QPoint(320, 0) << 24 << 0 << std::int32_t(0x00FF7F)
                                        << QList<int>{50, 100, 0};
    }
    void pickThenAssign()
    {
        QFETCH(QPoint, palettePoint);
        QFETCH(int, figureRow);
        QFETCH(int, chakra);
        QFETCH(std::int32_t, colour);
        QFETCH(QList<int>, gauges);
        ProgramFixture program;
        program.writeSettings(kStoredColours);
        openChooser(program);
        TForm2 &chooser = program.window<TForm2>();

        // A press without a release is enough to pick a colour.
        QTest::mousePress(chooser.Image1, Qt::LeftButton, {}, palettePoint);
        QCOMPARE(chooser.PickedColor, colour);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{chooser.Gauge1->progress(), chooser.Gauge2->progress(), chooser.Gauge3->progress()}),
                 gauges);
        QCOMPARE(textColour(chooser.Label1), QColor(rgbFromBgr(colour)));
        QCOMPARE(textColour(chooser.Label2), QColor(Qt::white));

        // Any x: only the row counts. Any mouse button counts.
        QTest::mousePress(chooser.Image2, Qt::RightButton, {}, QPoint(3, figureRow));
        for (int k = 1; k <= 7; ++k) {
            // The other six chakras must keep their stored colours, both in the shared state and
            // in the painted circles.
            const std::int32_t expected = k == chakra ? colour : kStoredColours[std::size_t(k)];
            QCOMPARE(program.state.ChakraColor[std::size_t(k)], expected);
            QCOMPARE(circleCentre(chooser, k), rgbFromBgr(expected));
        }
        // The labels swap colours to lead the user from one step to the next. This is checked for
        // the missed rows too, so a press that hits no chakra still moves the highlight to Label2.
        QCOMPARE(textColour(chooser.Label1), QColor(Qt::white));
        QCOMPARE(textColour(chooser.Label2), QColor(rgbFromBgr(colour)));
        QCOMPARE(program.dialogs.errors, QStringList());
    }

    void figureBeforeAnyPickPaintsBlack()
    {
        ProgramFixture program;
        program.writeSettings(kStoredColours);
        openChooser(program);
        TForm2 &chooser = program.window<TForm2>();
        // Row 182 belongs to chakra 1. PickedColor is still 0, which is black, and it replaces the
        // stored red 0x0000FF.
        QTest::mousePress(chooser.Image2, Qt::LeftButton, {}, QPoint(50, 182));
        QCOMPARE(program.state.ChakraColor[1], 0);
        QCOMPARE(circleCentre(chooser, 1), qRgb(0, 0, 0));
    }

    void pickedColourIsKeptAcrossOpenings()
    {
        ProgramFixture program;
        program.writeSettings(kStoredColours);
        openChooser(program);
        TForm2 &chooser = program.window<TForm2>();
        QTest::mousePress(chooser.Image1, Qt::LeftButton, {}, QPoint(320, 0));
        chooser.close();
        // The main window must be active again before its button can reopen the chooser; the
        // running timer is the sign of that.
        QTRY_VERIFY(program.main().Timer1->isActive());
        QTest::mouseClick(program.main().Button1, Qt::LeftButton);
        // The pick had set this gauge to 100. Reopening clears the display but not PickedColor, so
        // the figure press below still gives chakra 5 the earlier colour.
        QCOMPARE(chooser.Gauge2->progress(), 0);
        QTest::mousePress(chooser.Image2, Qt::LeftButton, {}, QPoint(50, 64));
        QCOMPARE(program.state.ChakraColor[5], std::int32_t(0x00FF7F));
    }

    void saveKeepsTheColourCloseBoxDropsIt_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("Speichern") << true;
        QTest::newRow("close box") << false;
    }
    void saveKeepsTheColourCloseBoxDropsIt()
    {
        QFETCH(bool, save);
        ProgramFixture program;
        program.writeSettings(kStoredColours);
        openChooser(program);
        TForm2 &chooser = program.window<TForm2>();
        QTest::mousePress(chooser.Image1, Qt::LeftButton, {}, QPoint(320, 0));
        QTest::mousePress(chooser.Image2, Qt::LeftButton, {}, QPoint(50, 93));
        // The shared state changes at once, before any saving, so both rows are equal up to this
        // point.
        QCOMPARE(program.state.ChakraColor[4], std::int32_t(0x00FF7F));
        if (save)
            QTest::mouseClick(chooser.Button1, Qt::LeftButton);
        else
            chooser.close();
        QVERIFY(!chooser.isVisible());
        QVERIFY(program.main().isEnabled());
        // The main window reloads the settings file when it becomes active.
        QTRY_VERIFY(program.main().Timer1->isActive());
        // Without saving, the reload overwrites the new 0x00FF7F with the file's 0x00FF00.
        QCOMPARE(program.state.ChakraColor[4], save ? std::int32_t(0x00FF7F) : kStoredColours[4]);
        // A fresh state with only the folder set shows what is really on disk, independent of the
        // running program's values.
        SharedState reread;
        reread.AppDir = program.state.AppDir;
        QVERIFY(Laden(reread));
        QCOMPARE(reread.ChakraColor[4], save ? std::int32_t(0x00FF7F) : kStoredColours[4]);
        // A neighbouring chakra shows that saving leaves the other colours alone.
        QCOMPARE(reread.ChakraColor[3], kStoredColours[3]);
        QCOMPARE(program.dialogs.errors, QStringList());
    }

    void helpButtonShowsTheHelpWindow()
    {
        ProgramFixture program;
        // No settings are written first, as this test does not depend on the chakra colours.
        openChooser(program);
        TForm2 &chooser = program.window<TForm2>();
        QTest::mouseClick(chooser.Button2, Qt::LeftButton);
        QVERIFY(program.help().isVisible());
        QCOMPARE(program.help().windowTitle(), QStringLiteral("Hilfe zu Chakrafarbe auswählen"));
    }
};

// QTEST_MAIN supplies main(). The class with Q_OBJECT is defined in this source file, so its moc
// output has to be included after it.
QTEST_MAIN(TestColourChooser)
#include "tst_colour_chooser.moc"
