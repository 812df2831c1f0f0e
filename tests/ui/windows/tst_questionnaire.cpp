// The questionnaire: a whole run in a seeded order ending in the photo
// window, the slider with its gauge and colour strip, the keys, the close
// box in the middle of a run and the help window in the middle of a run.
#include "aura/aura_colours.h"
#include "base/windows1252.h"
#include "controls/gauge.h"
#include "controls/picture_box.h"
#include "palette/colour_palette.h"
#include "photo/photo_window.h"
#include "questionnaire/question_order.h"
#include "support/picture_compare.h"
#include "support/program_fixture.h"
#include "windows/questionnaire_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace velisto;

namespace {

// Slot 0 is a filler so that chakra k finds its colour at index k, as in the loops from 1 to 7
// below.
const std::array<std::int32_t, 8> kColours{0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0x800080, 0xFFFFFF};
// openQuestionnaire() and expectedOrder() must both seed with this value; otherwise the predicted
// order and the order of the run drift apart.
constexpr quint64 kRunSeed = 4711;

// The result is in Windows-1252 bytes, where \xFC is ü. The escape ends before the r because r is
// no hex digit. For set 3 and chakra 5 it gives "Frage 5 aus Satz 3 für Chakra".
QByteArray questionText(int set, int k)
{
    return "Frage " + QByteArray::number(k) + " aus Satz " + QByteArray::number(set) + " f\xFCr Chakra";
}

// Settings with set 3 active and every question naming its set and chakra.
void writeQuestionSettings(const ProgramFixture &program)
{
    // AppDir has to point into the fixture's own folder before Speichern() runs, so the settings
    // land where the program under test reads them.
    SharedState stored;
    stored.AppDir = program.root.path();
    stored.ChakraColor = kColours;
    stored.QuestionSetNo = 3;
    // All seven sets are filled, not just the active one, so a question taken from the wrong set
    // shows up by its number.
    for (int set = 1; set <= 7; ++set) {
        stored.QuestionSets[std::size_t(set)].Title = "Titel " + QByteArray::number(set);
        for (int k = 1; k <= 7; ++k)
            stored.QuestionSets[std::size_t(set)].Questions[std::size_t(k)] = questionText(set, k);
    }
    Speichern(stored);
}

// The order a run draws from the seeded generator.
std::vector<int> expectedOrder()
{
    // Replays the draws on a private generator: same seed, one restart(), then seven calls of
    // next(). The forecast holds only while the program draws nothing else between seeding and the
    // last question.
    RandomGenerator random;
    random.seed(kRunSeed);
    QuestionOrder order;
    order.restart();
    std::vector<int> chakras;
    for (int n = 0; n < 7; ++n)
        chakras.push_back(order.next(random));
    return chakras;
}

// isVisible() also needs the parent window to be shown, so this counts 0 while the questionnaire
// is hidden.
int visibleFigurines(const TForm4 &questionnaire)
{
    int visible = 0;
    for (int k = 1; k <= 7; ++k)
        visible += questionnaire.Images[std::size_t(k)]->isVisible() ? 1 : 0;
    return visible;
}

// Starts the program with set 3 active and opens the questionnaire with a
// seeded generator.
void openQuestionnaire(ProgramFixture &program)
{
    // Both files must exist before start(): the settings are read when the main window becomes
    // active, and a later write would be missed.
    writeQuestionSettings(program);
    program.writeFile(QStringLiteral("Erlauter3.txt"), "Erkl\xE4rung drei\r\n");
    program.start();
    // Its activation loads the settings file.
    QTRY_VERIFY_WITH_TIMEOUT(program.main().isActiveWindow(), 5000);
    // Seeding comes after the start and directly before the click, so numbers drawn during
    // start-up cannot shift the order of the questions.
    program.state.Random.seed(kRunSeed);
    QTest::mouseClick(program.main().Button5, Qt::LeftButton);
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows of a slot from its namesake ending
// in _data. Each test builds its own ProgramFixture, so settings, answers and generator state do
// not carry over from one to the next.
class TestQuestionnaire : public QObject {
    Q_OBJECT
private slots:
    void look()
    {
        // The program is not started and no run is opened here, so the checks see the window's
        // design state: a title without "Teil 1" and the button text "Weiter" from the outset.
        ProgramFixture program;
        TForm4 &questionnaire = program.window<TForm4>();
        QCOMPARE(questionnaire.size(), QSize(801, 464));
        QCOMPARE(questionnaire.windowTitle(), QStringLiteral("Start mit Fragenkatalog"));
        QCOMPARE(questionnaire.Edit1->geometry(), QRect(5, 8, 250, 21));
        QVERIFY(questionnaire.Edit1->isReadOnly());
        QCOMPARE(questionnaire.Memo3->geometry(), QRect(5, 30, 790, 70));
        QCOMPARE(questionnaire.Image8->geometry(), QRect(3, 102, 44, 122));
        QCOMPARE(questionnaire.Image9->geometry(), QRect(754, 102, 44, 122));
        QCOMPARE(questionnaire.Memo2->geometry(), QRect(108, 124, 551, 39));
        QCOMPARE(questionnaire.Memo2->toPlainText(),
                 QString(21, ' ') + QStringLiteral("Studiere jede Frage zunächst sorgfältig und gib dann \n")
                     + QString(18, ' ')
                     + QStringLiteral("am Schieberegler unten einen Wert zwischen 0 und 100 Prozent ein. \n"
                                      "Eine spontan auftauchende intuitive Eingebung hat Vorrang vor analytischen "
                                      "Einschätzungen!!! \n"));
        QCOMPARE(questionnaire.Image0->geometry(), QRect(16, 166, 775, 1));
        QCOMPARE(questionnaire.Memo1->geometry(), QRect(50, 180, 700, 40));
        QCOMPARE(questionnaire.ImageBack->geometry(), QRect(0, 226, 801, 225));
        // The list counts from 0 and the chakras from 1, hence k - 1 below. All figurines start at
        // y = 296, the limit that a growing question box must respect.
        const QList<QRect> figurines{{30, 296, 85, 120},  {139, 296, 68, 120}, {238, 296, 96, 120}, {349, 296, 89, 120},
                                     {458, 296, 83, 120}, {567, 296, 71, 120}, {672, 296, 95, 120}};
        for (int k = 1; k <= 7; ++k)
            QCOMPARE(questionnaire.Images[std::size_t(k)]->geometry(), figurines[k - 1]);
        QCOMPARE(questionnaire.Gauge1->geometry(), QRect(0, 428, 803, 37));
        QCOMPARE(questionnaire.ScrollBar1->geometry(), QRect(20, 437, 329, 17));
        QCOMPARE(questionnaire.ScrollBar1->maximum(), 100);
        // 30 is the design value; a run sets the slider to 75 for each question.
        QCOMPARE(questionnaire.ScrollBar1->value(), 30);
        QCOMPARE(questionnaire.Label1->pos(), QPoint(462, 437));
        QCOMPARE(questionnaire.Button1->geometry(), QRect(594, 434, 155, 25));
        QCOMPARE(questionnaire.Button1->text(), QStringLiteral("Weiter"));
        QCOMPARE(questionnaire.Button2->geometry(), QRect(758, 434, 25, 25));
    }

    // A question longer than two lines is shown whole: the box grows
    // downwards, above the figurines; a question that fits keeps its box.
    void longQuestionIsShownWhole_data()
    {
        // The row names give the expected number of text lines, and "grows" tells whether the box
        // has to leave its 40 pixel height.
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("grows");
        QTest::newRow("one line") << 8 << false;
        QTest::newRow("two lines") << 22 << false;
        QTest::newRow("five lines") << 70 << true;
    }
    void longQuestionIsShownWhole()
    {
        QFETCH(int, words);
        QFETCH(bool, grows);
        ProgramFixture program;
        // The settings are built by hand because the question text varies by row. All seven
        // questions get the same text, so it does not matter which chakra is drawn first and no
        // seed is needed.
        SharedState stored;
        stored.AppDir = program.root.path();
        stored.QuestionSetNo = 3;
        QStringList question;
        for (int i = 0; i < words; ++i)
            question << QStringLiteral("Wort%1").arg(i);
        for (int k = 1; k <= 7; ++k)
            stored.QuestionSets[3].Questions[std::size_t(k)] = toWindows1252(question.join(QLatin1Char(' ')));
        Speichern(stored);
        program.start();
        QTRY_VERIFY_WITH_TIMEOUT(program.main().isActiveWindow(), 5000);
        QTest::mouseClick(program.main().Button5, Qt::LeftButton);
        TForm4 &questionnaire = program.window<TForm4>();
        QTRY_VERIFY(questionnaire.isActiveWindow());
        const QRect box = questionnaire.Memo1->geometry();
        if (grows) {
            QCOMPARE(box.topLeft(), QPoint(50, 180));
            QCOMPARE(box.width(), 700);
            // bottom() is top + height - 1, so with the top at 180 a height of 116 ends at 295 and
            // just passes, while 117 would reach the figurines at 296.
            QVERIFY2(box.height() > 40 && box.bottom() < 296, qPrintable(QString::number(box.height())));
        } else {
            QCOMPARE(box, QRect(50, 180, 700, 40));
        }
        // Every line is in view: nothing is left to scroll to.
        QTRY_VERIFY(questionnaire.Memo1->document()->lineCount() >= (grows ? 3 : 1));
        // A scroll range of 0 means the whole document fits into the box. The line count is
        // awaited first, so that an empty or not yet laid out text cannot pass for one that fits.
        QCOMPARE(questionnaire.Memo1->verticalScrollBar()->maximum(), 0);
    }

    // No design name ("Memo3") ever shows: a set without an explanation file
    // shows an empty box.
    void setWithoutExplanationShowsAnEmptyBox()
    {
        // Opens the window step by step, because openQuestionnaire() would write the explanation
        // file that has to be absent here.
        ProgramFixture program;
        writeQuestionSettings(program);
        program.start();
        QTRY_VERIFY_WITH_TIMEOUT(program.main().isActiveWindow(), 5000);
        QTest::mouseClick(program.main().Button5, Qt::LeftButton);
        TForm4 &questionnaire = program.window<TForm4>();
        QTRY_VERIFY(questionnaire.isActiveWindow());
        // The title proves that set 3 was loaded, so the empty box below comes from the absent
        // file and not from absent settings.
        QCOMPARE(questionnaire.Edit1->text(), QStringLiteral("Titel 3"));
        QCOMPARE(questionnaire.Memo3->toPlainText(), QString());
    }

    void fullRunHandsOverToThePhotoWindow()
    {
        ProgramFixture program;
        // A marker in the shared state: it must survive all seven questions and give way only when
        // the run is complete.
        program.state.ChakraText[2] = "vorher";
        openQuestionnaire(program);
        TForm4 &questionnaire = program.window<TForm4>();
        QCOMPARE(questionnaire.windowTitle(), QStringLiteral("Start mit Fragenkatalog Teil 1"));
        QCOMPARE(questionnaire.Edit1->text(), QStringLiteral("Titel 3"));
        QCOMPARE(questionnaire.Memo3->toPlainText(), QStringLiteral("Erklärung drei"));
        COMPARE_PICTURES(questionnaire.Image8->picture(), program.main().figure());

        const std::vector<int> order = expectedOrder();
        std::array<int, 8> answers{};
        for (int n = 1; n <= 7; ++n) {
            // n counts questions from 1 and the order is indexed from 0, so question 1 is
            // order[0].
            const int k = order[std::size_t(n - 1)];
            QCOMPARE(questionnaire.order().currentChakra(), k);
            QCOMPARE(questionnaire.Memo1->toPlainText(), fromWindows1252(questionText(3, k)));
            QCOMPARE(questionnaire.Label1->text(), QStringLiteral(" Frage %1  von  7 ").arg(n));
            // The caption changes on the seventh question, whose confirmation leaves the
            // questionnaire instead of asking again.
            QCOMPARE(questionnaire.Button1->text(),
                     n == 7 ? QStringLiteral("Weiter") : QStringLiteral("Nächste Frage"));
            QCOMPARE(visibleFigurines(questionnaire), n);
            QVERIFY(questionnaire.Images[std::size_t(k)]->isVisible());
            QCOMPARE(questionnaire.ScrollBar1->value(), 75);
            QCOMPARE(questionnaire.Gauge1->text(), QStringLiteral("75%"));
            // Checked on every question, the seventh included: question texts reach the shared
            // state only with the final confirmation, unlike the intensities, which are stored
            // answer by answer.
            QCOMPARE(program.state.ChakraText[2], QByteArray("vorher"));
            // Question 1 is confirmed at 75 untouched; the others moved.
            answers[std::size_t(k)] = n == 1 ? 75 : 10 * k + n;
            // From the second question on, the tens digit is the chakra and the units digit the
            // turn: chakra 4 asked third gets 43. An answer stored under the wrong chakra is thus
            // noticed. On question 1 this sets the value the slider already has, so an untouched
            // slider must count as an answer too.
            questionnaire.ScrollBar1->setValue(answers[std::size_t(k)]);
            QCOMPARE(questionnaire.Gauge1->progress(), answers[std::size_t(k)]);
            QTest::mouseClick(questionnaire.Button1, Qt::LeftButton);
        }

        for (int k = 1; k <= 7; ++k) {
            // The answers were given in drawn order but are compared by chakra number, which shows
            // that each was stored under its chakra.
            QCOMPARE(int(program.state.ChakraIntensity[std::size_t(k)]), answers[std::size_t(k)]);
            QCOMPARE(program.state.ChakraText[std::size_t(k)], questionText(3, k));
        }
        TForm5 &photo = program.window<TForm5>();
        QVERIFY(!questionnaire.isVisible());
        QVERIFY(photo.isVisible());
        QCOMPARE(photo.windowTitle(), QStringLiteral("Start mit Fragenkatalog Teil 2"));
        QCOMPARE(program.help().windowTitle(), QStringLiteral("Hilfe zu Start mit Fragenkatalog Teil 2"));
        QVERIFY(!program.help().isVisible());
        // The main window stays locked across the handover. The check is repeated once the photo
        // window is active, since that change of activation must not unlock it or start its timer.
        QVERIFY(!program.main().isEnabled());
        QTRY_VERIFY(photo.isActiveWindow());
        QVERIFY(!program.main().isEnabled());
        QVERIFY(!program.main().Timer1->isActive());

        // Recomputes the aura colours in a fresh state from just the chakra colours and the
        // recorded intensities. Equal results show that the colours were selected from the
        // finished answers.
        SharedState expected;
        expected.ChakraColor = kColours;
        expected.ChakraIntensity = program.state.ChakraIntensity;
        SelectColors(expected);
        QCOMPARE(program.state.AuraColor, expected.AuraColor);
    }

    void sliderMovesGaugeAndStrip_data()
    {
        // The rows cover both ends of the range, where the strip has special values, and two
        // positions between.
        QTest::addColumn<int>("position");
        QTest::newRow("0") << 0;
        QTest::newRow("30") << 30;
        QTest::newRow("50") << 50;
        QTest::newRow("100") << 100;
    }
    void sliderMovesGaugeAndStrip()
    {
        QFETCH(int, position);
        ProgramFixture program;
        openQuestionnaire(program);
        TForm4 &questionnaire = program.window<TForm4>();
        QTRY_VERIFY(questionnaire.isActiveWindow());
        // The strip must already match the starting value of 75 before the slider is touched.
        COMPARE_PICTURES(questionnaire.ImageBack->picture(), colourStrip(PaintColors(), 75));
        questionnaire.ScrollBar1->setValue(position);
        QCOMPARE(questionnaire.Gauge1->progress(), position);
        QCOMPARE(questionnaire.Gauge1->text(), QStringLiteral("%1%").arg(position));
        const QImage strip = questionnaire.ImageBack->picture();
        COMPARE_PICTURES(strip, colourStrip(PaintColors(), position));
        // The one pixel high line above the question and the large background show the same strip,
        // so both have to follow the slider.
        COMPARE_PICTURES(questionnaire.Image0->picture(), strip);
        if (position == 0)
            QCOMPARE(strip.pixel(0, 0), qRgb(0, 0, 0));
        // At full intensity the strip equals the second row (y = 1) of the palette picture,
        // unchanged across its 775 pixels.
        if (position == 100)
            COMPARE_PICTURES(strip, PaintColors().copy(0, 1, 775, 1));
        // Moving the slider must not take the focus from the button, or the keys would no longer
        // reach it.
        QVERIFY(questionnaire.Button1->hasFocus());
    }

    void keysMoveTheSliderAndReturnConfirms()
    {
        ProgramFixture program;
        openQuestionnaire(program);
        TForm4 &questionnaire = program.window<TForm4>();
        QTRY_VERIFY(questionnaire.isActiveWindow());
        // Noted before Return is pressed, because confirming moves on and currentChakra() then
        // names the next one.
        const int first = questionnaire.order().currentChakra();
        // The keys go to the button, which holds the focus, and still move the slider: 75 + 1 =
        // 76, page up to 86, two pages down to 66, one left to 65.
        QTest::keyClick(questionnaire.Button1, Qt::Key_Right);
        QCOMPARE(questionnaire.ScrollBar1->value(), 76);
        QTest::keyClick(questionnaire.Button1, Qt::Key_PageUp);
        QCOMPARE(questionnaire.ScrollBar1->value(), 86);
        QTest::keyClick(questionnaire.Button1, Qt::Key_PageDown);
        QTest::keyClick(questionnaire.Button1, Qt::Key_PageDown);
        QCOMPARE(questionnaire.ScrollBar1->value(), 66);
        QTest::keyClick(questionnaire.Button1, Qt::Key_Left);
        QCOMPARE(questionnaire.ScrollBar1->value(), 65);
        QCOMPARE(questionnaire.Gauge1->progress(), 65);
        QVERIFY(questionnaire.Button1->hasFocus());
        QTest::keyClick(questionnaire.Button1, Qt::Key_Return);
        // The intensity is in the shared state right after the confirmation, and the slider is
        // back at 75 for question 2.
        QCOMPARE(int(program.state.ChakraIntensity[std::size_t(first)]), 65);
        QCOMPARE(questionnaire.order().questionCount(), 2);
        QCOMPARE(questionnaire.ScrollBar1->value(), 75);
    }

    void closeBoxInTheMiddle()
    {
        ProgramFixture program;
        openQuestionnaire(program);
        TForm4 &questionnaire = program.window<TForm4>();
        // 42 marks the chakras not yet answered. It is filled in after opening, and the three
        // answers below are 1, 2 and 3, so the two kinds cannot be confused.
        program.state.ChakraIntensity.fill(42);
        const auto textsBefore = program.state.ChakraText;
        std::vector<int> answered;
        for (int n = 1; n <= 3; ++n) {
            answered.push_back(questionnaire.order().currentChakra());
            questionnaire.ScrollBar1->setValue(n);
            QTest::mouseClick(questionnaire.Button1, Qt::LeftButton);
        }
        questionnaire.close();
        QVERIFY(!questionnaire.isVisible());
        QVERIFY(!program.window<TForm5>().isVisible());
        // Unlike the handover to the photo window, closing early returns to the main window: it is
        // unlocked and its timer runs again.
        QVERIFY(program.main().isEnabled());
        QTRY_VERIFY(program.main().Timer1->isActive());
        for (int k = 1; k <= 7; ++k) {
            // A chakra's place in the answered list gives its value: the second one answered has
            // index 1 and expects 2. A chakra not found there keeps 42.
            const auto at = std::find(answered.begin(), answered.end(), k);
            const int expected = at == answered.end() ? 42 : int(at - answered.begin()) + 1;
            QCOMPARE(int(program.state.ChakraIntensity[std::size_t(k)]), expected);
        }
        // An aborted run keeps the intensities given so far but leaves the question texts as they
        // were.
        QCOMPARE(program.state.ChakraText, textsBefore);

        // The next opening starts a new run.
        QTest::mouseClick(program.main().Button5, Qt::LeftButton);
        // The same window object is opened again, so question count, figurines and button caption
        // must all have been reset.
        QCOMPARE(questionnaire.order().questionCount(), 1);
        QCOMPARE(visibleFigurines(questionnaire), 1);
        QCOMPARE(questionnaire.Button1->text(), QStringLiteral("Nächste Frage"));
    }

    void helpInTheMiddleKeepsTheQuestion()
    {
        ProgramFixture program;
        program.writeHelpPictures();
        openQuestionnaire(program);
        TForm4 &questionnaire = program.window<TForm4>();
        QTRY_VERIFY(questionnaire.isActiveWindow());
        // Two confirmations lead to question 3. The slider then goes to 33, away from the starting
        // 75, so a question that was begun afresh after the help would be noticed.
        QTest::mouseClick(questionnaire.Button1, Qt::LeftButton);
        QTest::mouseClick(questionnaire.Button1, Qt::LeftButton);
        questionnaire.ScrollBar1->setValue(33);
        const int chakra = questionnaire.order().currentChakra();
        const QString question = questionnaire.Memo1->toPlainText();

        QTest::mouseClick(questionnaire.Button2, Qt::LeftButton);
        QVERIFY(program.help().isVisible());
        QCOMPARE(program.help().windowTitle(), QStringLiteral("Hilfe zu Start mit Fragenkatalog Teil 1"));
        // Activation is left to the window system and arrives with a delay, so it is polled, here
        // and after closing the help.
        QTRY_VERIFY(program.help().isActiveWindow());
        program.help().close();
        QTRY_VERIFY(questionnaire.isActiveWindow());

        QCOMPARE(questionnaire.order().currentChakra(), chakra);
        QCOMPARE(questionnaire.order().questionCount(), 3);
        QCOMPARE(questionnaire.Memo1->toPlainText(), question);
        QCOMPARE(questionnaire.Label1->text(), QStringLiteral(" Frage 3  von  7 "));
        QCOMPARE(questionnaire.ScrollBar1->value(), 33);
        QCOMPARE(visibleFigurines(questionnaire), 3);
        // Closing the help leads back to the questionnaire only; the main window stays locked and
        // its timer stopped.
        QVERIFY(!program.main().isEnabled());
        QVERIFY(!program.main().Timer1->isActive());
        QCOMPARE(program.dialogs.errors, QStringList());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestQuestionnaire)
#include "tst_questionnaire.moc"
