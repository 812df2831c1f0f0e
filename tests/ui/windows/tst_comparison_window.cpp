// Comparing two data sets saved by the program: the main window's command
// with its two file dialogs and the question when the questions differ, and
// the comparison window's layout, view commands, full screen and printing.
#include "base/data_root.h"
#include "charts/comparison_layout.h"
#include "controls/picture_box.h"
#include "data_sets/data_set_file.h"
#include "framework/window_geometry.h"
#include "pictures/picture_io.h"
#include "support/picture_compare.h"
#include "support/program_fixture.h"
#include "windows/comparison_window.h"
#include "windows/evaluation_window.h"

#include <QPushButton>
#include <QScreen>

using namespace velisto;

namespace {

const QString kQuestion = QStringLiteral(
    "Die Fragen zum 1.Datensatz stimmen nicht mit den Fragen des 2.Datensatzes überein, ein Vergleich ist daher "
    "nicht sinnvoll und es wird nur der zweite Datensatz angezeigt. Möchten Sie dennoch fortfahren?");

const QRgb kFirstColour = qRgb(200, 40, 40);
const QRgb kSecondColour = qRgb(40, 40, 200);

// A data set as the program saves it: a one-coloured aura picture and its
// companion file, in the data root's AuraEval folder.
QString saveDataSet(ProgramFixture &program, const QString &fileName, const QByteArray &person, QRgb colour,
                    int intensity, const QByteArray &questionPrefix)
{
    SharedState set;
    set.PersonName = person;
    set.RecordDate = "15.12.2026";
    set.RecordTime = "14:05 Uhr";
    for (int c = 1; c <= kChakraCount; ++c) {
        set.ChakraIntensity[c] = std::uint8_t(intensity + c);
        set.AuraColor[c] = Rgb{std::uint8_t(30 * c), 90, std::uint8_t(200 - 20 * c)};
        set.ChakraText[c] = questionPrefix + " zum Chakra " + QByteArray::number(c) + "?";
    }
    const QString folder = auraEvalFolder(program.state.AppDir);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + fileName;
    QImage picture(40, 30, QImage::Format_RGB888);
    picture.fill(colour);
    savePictureBmp(picture, path);
    EvalSpeichern(path, set);
    return path;
}

// Starts the program and compares Anna's and Berta's data sets, made with
// the same questions, through "2 Datensätze vergleichen"; their paths.
std::pair<QString, QString> compareAnnaAndBerta(ProgramFixture &program)
{
    program.start();
    const QString first = saveDataSet(program, "Anna.bmp", "Anna", kFirstColour, 10, "Wie geht es");
    const QString second = saveDataSet(program, "Berta.bmp", "Berta", kSecondColour, 50, "Wie geht es");
    program.dialogs.fileAnswers << first << second;
    QTest::mouseClick(program.main().Button4, Qt::LeftButton);
    return {first, second};
}

SharedState readBack(const QString &path)
{
    SharedState set;
    EvalLaden(path, set);
    return set;
}

// The chart the window should hold for the two saved sets.
QImage expectedChart(const QString &first, const QString &second)
{
    QImage chart;
    ComparisonState comparison;
    Evaluation(chart, 1, readBack(first), comparison);
    Evaluation(chart, 2, readBack(second), comparison);
    return chart;
}

ComparisonViewRects expectedLayout(const TForm7 &window, std::uint8_t evalOnly)
{
    return HandleSize(window.frameGeometry().size(), window.Button1->geometry(), isFullScreenMode(&window), evalOnly);
}

} // namespace

class TestComparisonWindow : public QObject {
    Q_OBJECT
private slots:
    // Same questions: no question asked, the window shows both pictures and
    // the chart of both sets, laid out at once.
    void sameQuestionsShownAtOnce()
    {
        ProgramFixture program;
        [[maybe_unused]] const auto [first, second] = compareAnnaAndBerta(program);

        TForm7 &comparison = program.window<TForm7>();
        QTRY_VERIFY(comparison.isVisible());
        QVERIFY(program.dialogs.informations.isEmpty());
        QVERIFY(program.dialogs.errors.isEmpty());
        // Both choices in the picker; the second one knows the first set.
        const QList<DataSetChoice> &choices = program.dialogs.dataSetChoices;
        QCOMPARE(choices.size(), 2);
        QCOMPARE(choices[0].title, QStringLiteral("Ersten Datensatz laden"));
        QCOMPARE(choices[1].title, QStringLiteral("Zweiten Datensatz laden"));
        for (const DataSetChoice &choice : choices) {
            QCOMPARE(choice.folder, auraEvalFolder(program.state.AppDir));
            QCOMPARE(choice.filter, QStringLiteral("Bitmap-Dateien (*.bmp);;Bilder (*.bmp *.png *.jpg *.jpeg)"));
        }
        QVERIFY(choices[0].firstPicture.isEmpty() && !choices[0].firstQuestions);
        QCOMPARE(choices[1].firstPicture, first);
        QVERIFY(choices[1].firstQuestions);
        QCOMPARE(*choices[1].firstQuestions, readBack(first).ChakraText);
        QCOMPARE(comparison.windowTitle(), QStringLiteral("2 Datensätze vergleichen"));
        QCOMPARE(program.help().windowTitle(), QStringLiteral("Hilfe zu 2 Datensätze vergleichen"));
        QVERIFY(!program.help().isVisible());
        QVERIFY(!program.main().isEnabled());
        QCOMPARE(int(program.state.FreshOpen), 0);
        QCOMPARE(program.state.PersonName, QByteArray("Berta"));

        QCOMPARE(comparison.Image1->picture().pixel(5, 5), kFirstColour);
        QCOMPARE(comparison.Image2->picture().pixel(5, 5), kSecondColour);
        COMPARE_PICTURES(comparison.chart(), expectedChart(first, second));
        COMPARE_PICTURES(comparison.ImageEval->picture(), comparison.chart());

        // The combined view, laid out for the window's size.
        const ComparisonViewRects layout = expectedLayout(comparison, 0);
        QCOMPARE(comparison.Image1->geometry(), layout.Image1);
        QCOMPARE(comparison.Image2->geometry(), layout.Image2);
        QCOMPARE(comparison.ImageEval->geometry(), layout.ImageEval);
        QCOMPARE(layout.Image1.topLeft(), QPoint(30, 30));
        QVERIFY(comparison.Image1->isVisible() && comparison.Image2->isVisible() && comparison.ImageEval->isVisible());
        QVERIFY(!comparison.Image0->isVisible());

        // "Startseite" gives the main window back.
        QTest::mouseClick(comparison.Button2, Qt::LeftButton);
        QVERIFY(!comparison.isVisible());
        QVERIFY(program.main().isEnabled());
    }

    // A closed comparison keeps none of its pictures, each as large as its
    // photograph; the next comparison shows its own.
    void closedKeepsNoPictures()
    {
        ProgramFixture program;
        [[maybe_unused]] const auto [first, second] = compareAnnaAndBerta(program);
        TForm7 &comparison = program.window<TForm7>();
        QTRY_VERIFY(comparison.isVisible());
        QTest::mouseClick(comparison.Button6, Qt::LeftButton); // picture 1 enlarged
        QVERIFY(!comparison.Image0->picture().isNull());
        QTest::mouseClick(comparison.Button2, Qt::LeftButton);
        QVERIFY(!comparison.isVisible());
        for (const PictureBox *picture : {comparison.Image1, comparison.Image2, comparison.Image0})
            QVERIFY(picture->picture().isNull());

        QTRY_VERIFY(program.main().isEnabled());
        program.dialogs.fileAnswers << second << first;
        QTest::mouseClick(program.main().Button4, Qt::LeftButton);
        QTRY_VERIFY(comparison.isVisible());
        QCOMPARE(comparison.Image1->picture().pixel(5, 5), kSecondColour);
        QCOMPARE(comparison.Image2->picture().pixel(5, 5), kFirstColour);
    }

    // Different questions: asked once with the exact text; Yes shows the
    // comparison, No leaves the main window as it was.
    void differentQuestionsAsked_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void differentQuestionsAsked()
    {
        QFETCH(bool, answer);
        ProgramFixture program;
        program.start();
        const QString first = saveDataSet(program, "Anna.bmp", "Anna", kFirstColour, 10, "Wie geht es");
        // One letter differs in case: the comparison is exact.
        const QString second = saveDataSet(program, "Berta.bmp", "Berta", kSecondColour, 50, "Wie geht Es");
        program.dialogs.fileAnswers << first << second;
        program.dialogs.questionAnswers << answer;
        QTest::mouseClick(program.main().Button4, Qt::LeftButton);

        QCOMPARE(program.dialogs.informations, QStringList{kQuestion});
        TForm7 &comparison = program.window<TForm7>();
        if (answer) {
            QTRY_VERIFY(comparison.isVisible());
            COMPARE_PICTURES(comparison.chart(), expectedChart(first, second));
            QVERIFY(!program.main().isEnabled());
        } else {
            QVERIFY(!comparison.isVisible());
            QVERIFY(program.main().isEnabled());
            QCOMPARE(int(program.state.FreshOpen), 1);
        }
    }

    // Second dialog cancelled: nothing shown, no question, the first set
    // left in the shared state. First dialog cancelled: nothing loaded.
    void cancelledChoice_data()
    {
        QTest::addColumn<bool>("chooseFirst");
        QTest::addColumn<QByteArray>("personAfter");
        QTest::newRow("second cancelled") << true << QByteArray("Anna");
        QTest::newRow("first cancelled") << false << QByteArray();
    }
    void cancelledChoice()
    {
        QFETCH(bool, chooseFirst);
        QFETCH(QByteArray, personAfter);
        ProgramFixture program;
        program.start();
        const QString first = saveDataSet(program, "Anna.bmp", "Anna", kFirstColour, 10, "Wie geht es");
        saveDataSet(program, "Berta.bmp", "Berta", kSecondColour, 50, "Ganz anders");
        program.dialogs.fileAnswers << (chooseFirst ? first : QString()) << QString();
        QTest::mouseClick(program.main().Button4, Qt::LeftButton);

        QCOMPARE(program.dialogs.dataSetChoices.size(), chooseFirst ? 2 : 1);
        QVERIFY(!program.window<TForm7>().isVisible());
        QVERIFY(program.dialogs.informations.isEmpty());
        QVERIFY(program.main().isEnabled());
        QCOMPARE(program.state.PersonName, personAfter);
        QCOMPARE(int(program.state.FreshOpen), 1);
    }

    // Results velisto-render wrote as PNG or JPEG open as the program's own
    // BMP sets do, alone and compared.
    void pngAndJpegSetsOpenAsBmpSetsDo_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "Anna.png" << QByteArray("PNG");
        QTest::newRow("jpg") << "Anna.jpg" << QByteArray("JPG");
        QTest::newRow("jpeg, companion .jdat") << "Anna.jpeg" << QByteArray("JPG");
    }
    void pngAndJpegSetsOpenAsBmpSetsDo()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, format);
        ProgramFixture program;
        program.start();
        const QString bmp = saveDataSet(program, "Anna.bmp", "Anna", kFirstColour, 10, "Wie geht es");
        const QString other = auraEvalFolder(program.state.AppDir) + QLatin1Char('/') + fileName;
        QVERIFY(loadPicture(bmp).save(other, format.constData(), 100));
        SharedState set = readBack(bmp);
        set.PersonName = "Dora";
        EvalSpeichern(other, set);
        QVERIFY(QFile::exists(companionName(other)));

        program.dialogs.fileAnswers << other;
        QTest::mouseClick(program.main().Button3, Qt::LeftButton);
        QVERIFY(program.dialogs.informations.isEmpty());
        QVERIFY(program.dialogs.errors.isEmpty());
        TForm6 &evaluation = program.window<TForm6>();
        QTRY_VERIFY(evaluation.isVisible());
        QCOMPARE(program.state.PersonName, QByteArray("Dora"));
        COMPARE_PICTURES(evaluation.ImageBild->picture(), loadPicture(other));
        QCOMPARE(evaluation.ImageBild->picture().size(), QSize(40, 30));
        QTest::mouseClick(evaluation.Button3, Qt::LeftButton);
        QTRY_VERIFY(!evaluation.isVisible());

        program.dialogs.fileAnswers << bmp << other;
        QTest::mouseClick(program.main().Button4, Qt::LeftButton);
        TForm7 &comparison = program.window<TForm7>();
        QTRY_VERIFY(comparison.isVisible());
        QVERIFY(program.dialogs.informations.isEmpty());
        COMPARE_PICTURES(comparison.Image2->picture(), loadPicture(other));
    }

    // A picture without its data file: the same notice as "1 Datensatz
    // laden", and nothing shown.
    void missingCompanion_data()
    {
        QTest::addColumn<int>("missing"); // which of the two sets lacks its data file
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
    }
    void missingCompanion()
    {
        QFETCH(int, missing);
        ProgramFixture program;
        program.start();
        const QString first = saveDataSet(program, "Anna.bmp", "Anna", kFirstColour, 10, "Wie geht es");
        const QString second = saveDataSet(program, "Berta.bmp", "Berta", kSecondColour, 50, "Wie geht es");
        const QString lacking = missing == 1 ? first : second;
        QVERIFY(QFile::remove(companionName(lacking)));

        program.dialogs.fileAnswers << lacking;
        QTest::mouseClick(program.main().Button3, Qt::LeftButton);
        QCOMPARE(program.dialogs.informations.size(), 1);
        const QString notice = program.dialogs.informations.takeFirst();
        QVERIFY(notice.contains(QDir::toNativeSeparators(companionName(lacking))));
        QVERIFY(!program.window<TForm6>().isVisible());

        program.dialogs.fileAnswers << first << second;
        QTest::mouseClick(program.main().Button4, Qt::LeftButton);
        QCOMPARE(program.dialogs.informations, QStringList{notice});
        QCOMPARE(program.dialogs.dataSetChoices.size(), 1 + missing);
        QVERIFY(!program.window<TForm7>().isVisible());
        QVERIFY(program.main().isEnabled());
    }

    // "Bild 1", "Bild 2", "Evaluation" and "Alles": the enlarged view over
    // the three pictures, or the chart alone in its own layout.
    void viewCommands()
    {
        ProgramFixture program;
        [[maybe_unused]] const auto [first, second] = compareAnnaAndBerta(program);
        TForm7 &comparison = program.window<TForm7>();
        QTRY_VERIFY(comparison.isVisible());
        auto threeVisible = [&comparison] {
            return comparison.Image1->isVisible() && comparison.Image2->isVisible()
                   && comparison.ImageEval->isVisible();
        };
        auto threeHidden = [&comparison] {
            return !comparison.Image1->isVisible() && !comparison.Image2->isVisible()
                   && !comparison.ImageEval->isVisible();
        };

        QTest::mouseClick(comparison.Button6, Qt::LeftButton);
        QVERIFY(comparison.Image0->isVisible());
        QVERIFY(threeVisible());
        COMPARE_PICTURES(comparison.Image0->picture(), comparison.Image1->picture());
        QCOMPARE(comparison.Image0->geometry(), expectedLayout(comparison, 0).Image0);

        QTest::mouseClick(comparison.Button8, Qt::LeftButton);
        QCOMPARE(int(comparison.EvalOnlyView), 1);
        QVERIFY(comparison.Image0->isVisible());
        QVERIFY(threeHidden());
        COMPARE_PICTURES(comparison.Image0->picture(), comparison.chart());
        const QRect chartAlone = expectedLayout(comparison, 1).Image0;
        QCOMPARE(comparison.Image0->geometry(), chartAlone);
        QVERIFY(chartAlone != expectedLayout(comparison, 0).Image0);

        // "Bild 2" after "Evaluation": the covering layout, the three stay hidden.
        QTest::mouseClick(comparison.Button7, Qt::LeftButton);
        QCOMPARE(int(comparison.EvalOnlyView), 0);
        COMPARE_PICTURES(comparison.Image0->picture(), comparison.Image2->picture());
        QCOMPARE(comparison.Image0->geometry(), expectedLayout(comparison, 0).Image0);
        QVERIFY(threeHidden());

        QTest::mouseClick(comparison.Button9, Qt::LeftButton);
        QVERIFY(!comparison.Image0->isVisible());
        QVERIFY(threeVisible());

        // Activated anew (back from the help window): the combined view.
        QTest::mouseClick(comparison.Button8, Qt::LeftButton);
        QTest::mouseClick(comparison.Button3, Qt::LeftButton);
        QTRY_VERIFY(program.help().isVisible());
        comparison.activateWindow();
        QTRY_VERIFY(threeVisible());
        QVERIFY(!comparison.Image0->isVisible());
        QCOMPARE(int(comparison.EvalOnlyView), 0);
    }

    // Full screen: the pictures start 45 pixels down and fill the screen's
    // area, also the one shown alone; back at normal size at 30 again.
    void fullScreenLaysOutAgain()
    {
        ProgramFixture program;
        [[maybe_unused]] const auto [first, second] = compareAnnaAndBerta(program);
        TForm7 &comparison = program.window<TForm7>();
        QTRY_VERIFY(comparison.isVisible());
        QTest::mouseClick(comparison.Button6, Qt::LeftButton);

        QTest::mouseClick(comparison.Button1, Qt::LeftButton);
        QCOMPARE(comparison.Button1->text(), QStringLiteral("Normale Größe"));
        QTRY_COMPARE(comparison.size(), comparison.screen()->geometry().size());
        QCOMPARE(comparison.Image1->y(), 45);
        QCOMPARE(comparison.Image0->geometry(), expectedLayout(comparison, 0).Image0);
        QVERIFY(comparison.Image0->isVisible());

        QTest::mouseClick(comparison.Button1, Qt::LeftButton);
        QCOMPARE(comparison.Button1->text(), QStringLiteral("Vollbildschirm"));
        QTRY_COMPARE(comparison.frameGeometry().size(), QSize(894, 525));
        QCOMPARE(comparison.Image1->y(), 30);
        QCOMPARE(comparison.Image1->geometry(), expectedLayout(comparison, 0).Image1);
        QCOMPARE(comparison.Image0->geometry(), expectedLayout(comparison, 0).Image0);
    }

    // Printing: both pictures and the chart on a landscape page in their
    // rectangles, the frames on the page only; cancelling prints nothing.
    void printsOnALandscapePage()
    {
        ProgramFixture program;
        [[maybe_unused]] const auto [first, second] = compareAnnaAndBerta(program);
        TForm7 &comparison = program.window<TForm7>();
        QTRY_VERIFY(comparison.isVisible());
        const QImage picture1 = comparison.Image1->picture();
        const QImage picture2 = comparison.Image2->picture();

        program.dialogs.printAnswers << false;
        QTest::mouseClick(comparison.Button5, Qt::LeftButton);
        QVERIFY(program.dialogs.printedPages.isEmpty());

        QTest::mouseClick(comparison.Button5, Qt::LeftButton);
        QTest::mouseClick(comparison.Button5, Qt::LeftButton);
        QCOMPARE(program.dialogs.printedPages.size(), 2);
        QVERIFY(program.dialogs.errors.isEmpty());
        // Named after both data sets: a PDF printed from it has that title.
        QCOMPARE(program.dialogs.printedDocumentNames.first(),
                 QStringLiteral("Anna, 15.12.2026, 14:05 Uhr – Berta, 15.12.2026, 14:05 Uhr"));
        const QImage page = program.dialogs.printedPages.first();
        QCOMPARE(page.size(), QSize(1754, 1240));
        // Printing twice prints the same page: the frames never enter the pictures.
        COMPARE_PICTURES(program.dialogs.printedPages.last(), page);
        COMPARE_PICTURES(comparison.Image1->picture(), picture1);
        COMPARE_PICTURES(comparison.Image2->picture(), picture2);

        const QRgb white = qRgb(255, 255, 255);
        const QRgb black = qRgb(0, 0, 0);
        // u 48, v 38, t 124: (240, 152)-(816, 570), (960, 152)-(1536, 570), (288, 620)-(1488, 1116).
        const QRect rect1(240, 152, 576, 418);
        const QRect rect2(960, 152, 576, 418);
        const QRect chartRect(288, 620, 1200, 496);
        for (const auto &[rect, colour] : {std::pair{rect1, kFirstColour}, std::pair{rect2, kSecondColour}}) {
            QCOMPARE(page.pixel(rect.topLeft()), black);
            QCOMPARE(page.pixel(rect.bottomRight()), black);
            QCOMPARE(page.pixel(rect.center()), colour);
            QCOMPARE(page.pixel(rect.left() - 1, rect.center().y()), white);
            QCOMPARE(page.pixel(rect.right() + 1, rect.center().y()), white);
            QCOMPARE(page.pixel(rect.center().x(), rect.bottom() + 1), white);
        }
        // The chart, stretched 4 : 3 across: its header text at (20, 10)
        // lands near (315, 633), its white margin at the corners.
        QCOMPARE(page.pixel(chartRect.topLeft()), white);
        QCOMPARE(page.pixel(chartRect.bottomRight()), white);
        bool headerInk = false;
        for (int y = 633; y < 650; ++y)
            for (int x = 315; x < 400; ++x)
                headerInk = headerInk || page.pixel(x, y) == black;
        QVERIFY(headerInk);
        // Nothing outside the three rectangles.
        for (int y = 0; y < page.height(); y += 7)
            for (int x = 0; x < page.width(); x += 7)
                if (!rect1.contains(x, y) && !rect2.contains(x, y) && !chartRect.contains(x, y))
                    QVERIFY2(page.pixel(x, y) == white, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
};

QTEST_MAIN(TestComparisonWindow)
#include "tst_comparison_window.moc"
