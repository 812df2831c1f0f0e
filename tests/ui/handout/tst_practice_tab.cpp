// The print dialog's tab "Praxis" in the windows that print: what is typed
// there heads the printed pages and is kept in data/praxis.ini, the logo is
// copied into data/, the page "Ihre Chakren" follows when chosen, and the
// texts it prints are edited and saved in their own window.
#include "base/data_root.h"
#include "charts/comparison_page.h"
#include "charts/evaluation_page.h"
#include "controls/windows1252_text_box.h"
#include "files/text_file.h"
#include "handout/chakra_meanings_editor.h"
#include "handout/letterhead.h"
#include "handout/practice_tab.h"
#include "support/program_fixture.h"
#include "windows/comparison_window.h"
#include "windows/evaluation_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QTest>

using namespace velisto;

namespace {

// Prints from the evaluation and comparison windows and checks the result: the painted pages, the
// files kept in the data folder and the texts saved by the editor. A test sets fillOptionsTab or
// queues answers in program.dialogs, then clicks a button; the callback receives the tab while the
// print is under way. Afterwards the test reads printedPages, optionsTabValues and the question
// texts that program.dialogs recorded. The answers have to be queued before the click that uses
// them.
const QRgb kLogoBlue = qRgb(20, 60, 200);

QImage auraPicture()
{
    QImage picture(640, 480, QImage::Format_RGB888);
    picture.fill(qRgb(200, 120, 30));
    return picture;
}

// Opens the evaluation view on a visit of Anna with the given values.
TForm6 &showVisit(ProgramFixture &program)
{
    // showSavedDataSet is handed just the picture, so the name, date, time and values are put into
    // the shared state first. The returned window belongs to the fixture and must not be used
    // after it is gone.
    program.start();
    program.state.PersonName = "Anna";
    program.state.RecordDate = "09.12.2026";
    program.state.RecordTime = "11:00 Uhr";
    // Chakras count from 1, so slot 0 is a filler and chakra 3 has the value 30.
    program.state.ChakraIntensity = {0, 10, 20, 30, 40, 50, 60, 70};
    TForm6 &evaluation = program.window<TForm6>();
    evaluation.showSavedDataSet(auraPicture());
    return evaluation;
}

// Whether any pixel in the rows is not white.
bool anythingIn(const QImage &page, int fromRow, int toRow)
{
    // fromRow is included and toRow is not, so an empty range gives false. The rows must lie
    // inside the page. The comparison is exact: one pixel of 254, 255, 255 already counts as
    // something.
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

void typePractice(QWidget *tab)
{
    auto *practice = qobject_cast<PracticeTab *>(tab);
    // qobject_cast gives null for a widget of another class, which fails here before a field is
    // touched.
    QVERIFY(practice);
    // Key clicks add to what a field already holds, so the expected texts come out only if the
    // fields start empty, as they do with a fresh data folder.
    QTest::keyClicks(practice->nameField, QStringLiteral("Praxis Lichtblick"));
    // The index counts from 0: this second line is recorded as address2Field and must come back as
    // address[1], although the first line stays blank.
    QTest::keyClicks(practice->addressFields[1], QStringLiteral("Gartenstraße 12"));
    QTest::keyClicks(practice->phoneField, QStringLiteral("030 123456"));
}

} // namespace

class TestPracticeTab : public QObject {
    Q_OBJECT
private slots:
    void typedDetailsHeadThePagesAndAreKept_data()
    {
        QTest::addColumn<bool>("handout");
        QTest::addColumn<int>("pages");
        QTest::newRow("with \"Ihre Chakren\"") << true << 2;
        QTest::newRow("the evaluation page alone") << false << 1;
    }
    void typedDetailsHeadThePagesAndAreKept()
    {
        QFETCH(bool, handout);
        QFETCH(int, pages);
        ProgramFixture program;
        TForm6 &evaluation = showVisit(program);
        // The callback runs while the print waits for its options. setChecked puts the box into
        // the row's state, whatever the tab had chosen before.
        program.dialogs.fillOptionsTab = [handout](QWidget *tab) {
            typePractice(tab);
            static_cast<PracticeTab *>(tab)->handoutCheck->setChecked(handout);
        };
        // The click returns after the print is finished, which is why the recorded pages can be
        // read at once without waiting.
        QTest::mouseClick(evaluation.Button2, Qt::LeftButton);
        QCOMPARE(program.dialogs.errors, QStringList());
        QCOMPARE(program.dialogs.printedPages.size(), pages);
        QCOMPARE(program.dialogs.optionsTabValues.size(), 1);
        const QMap<QString, QString> &tab = program.dialogs.optionsTabValues.first();
        QCOMPARE(tab.value(QStringLiteral("nameField")), QStringLiteral("Praxis Lichtblick"));
        QCOMPARE(tab.value(QStringLiteral("address2Field")), QStringLiteral("Gartenstraße 12"));
        QCOMPARE(tab.value(QStringLiteral("handoutCheck")), handout ? QStringLiteral("ja") : QStringLiteral("nein"));

        // The letterhead above the picture and the footer under the chart.
        const QImage page = program.dialogs.printedPages.first();
        const EvaluationPageRects rects = evaluationPageRects(page.width(), page.height());
        // The end row is excluded, so with a rule at row 100 the rows 0 to 101 are searched.
        QVERIFY(anythingIn(page, 0, letterheadRects(page.width(), page.height()).rule + 2));
        // QRect::bottom() is the last row inside the chart, so the search starts one below it: a
        // chart from row 500 with height 200 ends at 699, and 700 is the first row looked at.
        QVERIFY(anythingIn(page, rects.chart.bottom() + 1, page.height()));

        // Read back from the data folder and not from the tab, so this proves that the print saved
        // the details.
        const PracticeDetails kept = readPracticeDetails(program.root.path());
        QCOMPARE(kept.name, QStringLiteral("Praxis Lichtblick"));
        QCOMPARE(kept.address[1], QStringLiteral("Gartenstraße 12"));
        QCOMPARE(kept.phone, QStringLiteral("030 123456"));

        // The next print starts from what was kept, "Ihre Chakren" chosen.
        program.dialogs.fillOptionsTab = nullptr;
        QTest::mouseClick(evaluation.Button2, Qt::LeftButton);
        QCOMPARE(program.dialogs.optionsTabValues.last().value(QStringLiteral("nameField")),
                 QStringLiteral("Praxis Lichtblick"));
        // This holds for the row that had unticked the box too: the unticking is not carried over
        // to the next print.
        QCOMPARE(program.dialogs.optionsTabValues.last().value(QStringLiteral("handoutCheck")), QStringLiteral("ja"));
        // The second print gives two pages in both rows, so the total is 2 + 2 = 4 or 1 + 2 = 3.
        QCOMPARE(program.dialogs.printedPages.size(), pages + 2);
    }

    void withoutDetailsTheHandoutStaysOffAndNothingIsWritten()
    {
        ProgramFixture program;
        TForm6 &evaluation = showVisit(program);
        // The first dialog is cancelled and the second accepted. The tab's values are recorded
        // both times, but one page is printed.
        program.dialogs.printAnswers << false;
        QTest::mouseClick(evaluation.Button2, Qt::LeftButton);
        QTest::mouseClick(evaluation.Button2, Qt::LeftButton);
        QCOMPARE(program.dialogs.optionsTabValues.size(), 2);
        QCOMPARE(program.dialogs.optionsTabValues.last().value(QStringLiteral("handoutCheck")), QStringLiteral("nein"));
        QCOMPARE(program.dialogs.printedPages.size(), 1);
        QVERIFY(!QFileInfo::exists(practiceDetailsPath(program.root.path())));
        const QImage page = program.dialogs.printedPages.first();
        // Without details the rows above the picture stay white; the picture's own first row is
        // outside the range.
        QVERIFY(!anythingIn(page, 0, evaluationPageRects(page.width(), page.height()).picture.top()));
    }

    void theLogoIsCopiedShownAndPrinted()
    {
        ProgramFixture program;
        TForm6 &evaluation = showVisit(program);
        QImage logo(2400, 1200, QImage::Format_RGB32);
        logo.fill(kLogoBlue);
        const QString source = program.root.filePath(QStringLiteral("Mein Logo.jpg"));
        QVERIFY(logo.save(source));
        program.dialogs.fillOptionsTab = [&program, source](QWidget *tab) {
            auto *practice = static_cast<PracticeTab *>(tab);
            QTest::keyClicks(practice->nameField, QStringLiteral("Praxis"));
            // Queued before the click, because the click opens the file dialog that takes this
            // answer.
            program.dialogs.fileAnswers << source;
            QTest::mouseClick(practice->logoButton, Qt::LeftButton);
            QVERIFY(!practice->logoPreview->pixmap().isNull());
        };
        QTest::mouseClick(evaluation.Button2, Qt::LeftButton);
        QCOMPARE(program.dialogs.errors, QStringList());
        QCOMPARE(readPracticeDetails(program.root.path()).logo, logoFileName());
        // The copy is scaled down with its proportions kept: 2400 x 1200 becomes 1200 x 600.
        QCOMPARE(QImage(dataFilePath(program.root.path(), logoFileName())).size(), QSize(1200, 600));
        const QImage page = program.dialogs.printedPages.first();
        const QRect box = letterheadRects(page.width(), page.height()).logo;
        // The logo need not fill its box, so the spot to look at is worked out from the size of
        // the copy. Its centre lies away from the edges, where scaling can mix in white.
        const QRect place = logoPlace(box, QSize(1200, 600));
        const QRgb middle = page.pixel(place.center());
        // JPEG does not keep colours exactly, hence the tolerance: blue 200 passes from 191 to
        // 209, red 20 from 11 to 29.
        QVERIFY(qAbs(qBlue(middle) - qBlue(kLogoBlue)) < 10 && qAbs(qRed(middle) - qRed(kLogoBlue)) < 10);
    }

    void otherPagesCarryTheLetterheadWithoutVisitChoices()
    {
        ProgramFixture program;
        PracticeDetails details;
        details.name = QStringLiteral("Praxis Lichtblick");
        savePracticeDetails(program.root.path(), details);
        program.start();
        TForm7 &comparison = program.window<TForm7>();
        comparison.setFirstPicture(auraPicture());
        comparison.setSecondPicture(auraPicture());
        comparison.Button5Click();
        QCOMPARE(program.dialogs.printedPages.size(), 1);
        // isVisibleTo asks whether the box would show if the tab did. Plain isVisible would also
        // be false just because the dialog is closed.
        QVERIFY(!comparison.practiceTab->handoutCheck->isVisibleTo(comparison.practiceTab));
        QVERIFY(!program.dialogs.optionsTabValues.first().contains(QStringLiteral("handoutCheck")));
        const QImage page = program.dialogs.printedPages.first();
        QVERIFY(anythingIn(page, 0, comparisonPageRects(page.width(), page.height()).picture1.top()));
    }

    void theEditorSavesTheTexts()
    {
        ProgramFixture program;
        program.writeFile(QStringLiteral("Deutung.txt"), "[3 hoch]\r\nAlter Text\r\n");
        TForm6 &evaluation = showVisit(program);
        // Queued, so nothing happens on this line: the click runs when the wait below processes
        // events, and the search is repeated until the editor is there and visible.
        QMetaObject::invokeMethod(evaluation.practiceTab->meaningsButton, "click", Qt::QueuedConnection);
        QPointer<ChakraMeaningsEditor> editor;
        QTRY_VERIFY((editor = evaluation.practiceTab->findChild<ChakraMeaningsEditor *>()) && editor->isVisible());
        // The box counts from 0, so index 2 is chakra 3; with band index 2 this is the text under
        // "[3 hoch]".
        editor->subjectBox->setCurrentIndex(2);
        editor->bandBox->setCurrentIndex(2);
        QCOMPARE(editor->textBox->toPlainText(), QStringLiteral("Alter Text"));
        editor->textBox->selectAll();
        editor->textBox->insertPlainText(QStringLiteral("Kräftig"));
        QTest::keyClick(editor->textBox, Qt::Key_Return);
        QTest::keyClicks(editor->textBox, QStringLiteral("und hell"));
        // Another text meanwhile: both are kept.
        editor->subjectBox->setCurrentIndex(7);
        // Indices 0 to 6 are the seven chakras and 7 is the overall text, so with band 0 this one
        // is saved under "[Gesamt niedrig]".
        editor->bandBox->setCurrentIndex(0);
        QTest::keyClicks(editor->textBox, QStringLiteral("Zart"));
        QTest::mouseClick(editor->saveButton, Qt::LeftButton);
        // Saved and closed: the editor goes with its window.
        QTRY_VERIFY(editor.isNull());
        const ChakraMeanings saved = readChakraMeanings(program.root.path());
        // The texts are held in Windows-1252, where ä is the single byte E4. The literal is split
        // because a hex escape takes in every hex digit that follows, and the f of "ftig" is one.
        QCOMPARE(saved.text(3, ValueBand::High), QByteArray("Kr\xe4"
                                                            "ftig\nund hell"));
        QCOMPARE(saved.text(kOverallMeaning, ValueBand::Low), QByteArray("Zart"));
        QVERIFY(readTextLines(chakraMeaningsPath(program.root.path())).contains("[Gesamt niedrig]"));
    }

    void closingTheEditorAsksBeforeDroppingChanges()
    {
        ProgramFixture program;
        program.start();
        PracticeTab &tab = *program.window<TForm6>().practiceTab;
        // Declared after the fixture, so it is destroyed first and takes itself out of the tab's
        // children before the tab goes.
        ChakraMeaningsEditor editor(program.root.path(), program.dialogs, &tab);
        editor.show();
        QTest::keyClicks(editor.textBox, QStringLiteral("Neu"));
        // The answer No must leave the editor open with its text; the second Escape, answered Yes,
        // closes it.
        program.dialogs.questionAnswers << false;
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(editor.isVisible());
        program.dialogs.questionAnswers << true;
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        // Questions are recorded among the informations, so the same text stands there twice, once
        // per Escape.
        QCOMPARE(program.dialogs.informations, QStringList(2, QStringLiteral("Die geänderten Texte verwerfen?")));
        QVERIFY(!QFileInfo::exists(chakraMeaningsPath(program.root.path())));
    }
};

QTEST_MAIN(TestPracticeTab)
#include "tst_practice_tab.moc"
