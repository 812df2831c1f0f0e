// The speed panels "Schneller" and "Langsamer": the interval sequence, the
// panels' enabled states, Label5 and the panels' colours under the mouse.
#include "controls/click_panel.h"
#include "support/program_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace velisto;

// Clicks the two speed panels of the running main window and checks what follows in Timer1, Label5
// and the panels themselves. Every test builds and starts its own ProgramFixture, then waits until
// the program has come far enough before the first mouse event. Within a test the clicks form one
// continuous sequence, so an expected interval depends on the clicks before it, not on the panel
// alone.
class TestSpeedPanels : public QObject {
    Q_OBJECT
private slots:
    void intervalSequence()
    {
        ProgramFixture program;
        program.start();
        TForm1 &main = program.main();
        QTRY_VERIFY(main.Timer1->isActive());

        struct Step {
            ClickPanel *panel;
            int interval;
            bool fasterEnabled;
            bool slowerEnabled;
            const char *label;
        };
        // The rows run in order, each from the interval the row before left. The step is 250 ms,
        // but the lower end is 1, not 0: 250 goes down to 1, and 1 goes up to 250, not 251.
        const Step steps[] = {
            {main.Panel3, 250, true, true, "0.250 sec"}, {main.Panel3, 1, false, true, "0.001 sec"},
            {main.Panel3, 1, false, true, "0.001 sec"}, // disabled: the click is lost
            {main.Panel2, 250, true, true, "0.250 sec"}, {main.Panel2, 500, true, true, "0.500 sec"},
        };
        for (const Step &step : steps) {
            QTest::mouseClick(step.panel, Qt::LeftButton);
            QCOMPARE(main.Timer1->interval(), step.interval);
            QCOMPARE(main.Panel3->isEnabled(), step.fasterEnabled);
            QCOMPARE(main.Panel2->isEnabled(), step.slowerEnabled);
            QCOMPARE(main.Label5->text(), QString::fromLatin1(step.label));
        }
        // Up to the limit in ordinary steps; the click after disables.
        for (int interval = 750; interval <= 10000; interval += 250) {
            // The table ends at 500, so the first click here must give 750; 38 clicks lead to
            // 10000.
            QTest::mouseClick(main.Panel2, Qt::LeftButton);
            QCOMPARE(main.Timer1->interval(), interval);
            // This holds at 10000 too: reaching the upper limit does not disable Panel2, whereas
            // Panel3 is disabled by the very click that reaches 1.
            QVERIFY(main.Panel2->isEnabled());
        }
        QCOMPARE(main.Label5->text(), QStringLiteral("10.000 sec"));
        // The label grows with its text: all of it shows, its left edge stays.
        QVERIFY(main.Label5->width() >= main.Label5->fontMetrics().horizontalAdvance(main.Label5->text()));
        QVERIFY(main.Label5->width() > 47);
        QCOMPARE(main.Label5->x(), 694);
        QTest::mouseClick(main.Panel2, Qt::LeftButton);
        QCOMPARE(main.Timer1->interval(), 10000);
        QVERIFY(!main.Panel2->isEnabled());
        QCOMPARE(main.Label5->text(), QStringLiteral("10.000 sec"));
        // "Schneller" frees "Langsamer" again.
        QTest::mouseClick(main.Panel3, Qt::LeftButton);
        QCOMPARE(main.Timer1->interval(), 9750);
        QVERIFY(main.Panel2->isEnabled());
        QCOMPARE(main.Label5->text(), QStringLiteral("9.750 sec"));
        QVERIFY(main.Timer1->isActive());
    }

    void intervalSurvivesReturnToTheMainWindow()
    {
        ProgramFixture program;
        program.start();
        TForm1 &main = program.main();
        QTRY_VERIFY(main.Timer1->isActive());
        // Two clicks lead to 1, the lower end, so the checks below cover a disabled panel as well
        // as a changed interval.
        QTest::mouseClick(main.Panel3, Qt::LeftButton);
        QTest::mouseClick(main.Panel3, Qt::LeftButton);
        QTest::mouseClick(main.Button9, Qt::LeftButton);
        QVERIFY(!main.Timer1->isActive());
        program.help().close();
        // The timer may restart only once events are processed, so wait for it before reading the
        // interval.
        QTRY_VERIFY(main.Timer1->isActive());
        QCOMPARE(main.Timer1->interval(), 1);
        QVERIFY(!main.Panel3->isEnabled());
        QCOMPARE(main.Label5->text(), QStringLiteral("0.001 sec"));
    }

    void panelsTakeTheirChakraColourWhilePressed()
    {
        ProgramFixture program;
        // The values hold red in the lowest byte and blue in the third: 0x00CC8844 is red 0x44,
        // green 0x88, blue 0xCC. Panel3 shows entry 7 and Panel2 entry 1.
        program.writeSettings({0, 0x0000CC, 0, 0, 0, 0, 0, 0x00CC8844});
        program.start();
        TForm1 &main = program.main();
        QTRY_COMPARE(program.state.ChakraColor[7], 0x00CC8844);
        // Press and release are sent separately so that the colour can be read while the button is
        // down.
        QTest::mousePress(main.Panel3, Qt::LeftButton);
        QCOMPARE(main.Panel3->colour(), QColor(0x44, 0x88, 0xCC));
        QTest::mouseRelease(main.Panel3, Qt::LeftButton);
        QCOMPARE(main.Panel3->colour(), QColor(Qt::black));
        QTest::mousePress(main.Panel2, Qt::LeftButton);
        QCOMPARE(main.Panel2->colour(), QColor(0xCC, 0, 0));
        QTest::mouseRelease(main.Panel2, Qt::LeftButton);
        QCOMPARE(main.Panel2->colour(), QColor(Qt::black));
    }
};

QTEST_MAIN(TestSpeedPanels)
#include "tst_speed_panels.moc"
