// The practitioner's note on a visit: typed in the print dialog's tab or in
// the history window, kept beside the set as BASE.txt in UTF-8, printed on
// "Ihre Chakren" and shown in the history's table; and the PDF offered
// under the set's own name in AuraEval/.
#include "base/data_root.h"
#include "base/windows1252.h"
#include "data_sets/data_set_file.h"
#include "data_sets/data_set_members.h"
#include "data_sets/visit_note.h"
#include "handout/practice_tab.h"
#include "history/history_window.h"
#include "picker/data_set_commands.h"
#include "support/data_set_files.h"
#include "support/file_tree.h"
#include "support/program_fixture.h"
#include "windows/evaluation_window.h"

#include <QTableWidget>
#include <QTest>

using namespace velisto;

namespace {

// Follows a visit's note between the print tab, the shared state, the text file beside the set and
// the history window. The tests write sets into the fixture's AuraEval folder, open them through
// DataSetCommands or the history window and compare the files on disk. With a loaded set, printing
// writes the note straight to its file; for a new aura the note waits in state.VisitNote until the
// set is saved. Notes that a test expects to see must be on disk before the set or the history is
// opened.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Two saved visits of Anna in AuraEval; returns their pictures, older first.
QStringList writeAnnasVisits(ProgramFixture &program)
{
    const QString folder = auraEvalFolder(program.root.path());
    // mkpath creates missing parent folders too and succeeds if the folder is already there.
    QDir().mkpath(folder);
    // The names are made of person, date and time: Anna, 01.12.2026 and 10:00 give
    // Anna011220261000. Callers rely on the order, with visits[0] the 1st and visits[1] the 9th of
    // December.
    return {writeDataSet(folder, QStringLiteral("Anna011220261000.bmp"), "Anna", "01.12.2026", "10:00 Uhr"),
            writeDataSet(folder, QStringLiteral("Anna091220261100.bmp"), "Anna", "09.12.2026", "11:00 Uhr")};
}

// Loads the set as "1 Datensatz laden" does and opens the evaluation view.
TForm6 &openSet(ProgramFixture &program, const QString &picture)
{
    program.start();
    DataSetCommands commands(program.main(), program.state, program.dialogs, program.windows());
    // Loading comes before showing: it puts the set's path and note into the shared state and
    // returns just the picture, which is what the view is given. The commands object can go at the
    // end of this function because the state belongs to the fixture.
    const QImage loaded = commands.loadDataSet(picture);
    TForm6 &evaluation = program.window<TForm6>();
    evaluation.showSavedDataSet(loaded);
    return evaluation;
}

} // namespace

class TestVisitNote : public QObject {
    Q_OBJECT
private slots:
    void noteTypedInThePrintTabIsKeptBesideTheSet()
    {
        ProgramFixture program;
        const QStringList visits = writeAnnasVisits(program);
        TForm6 &evaluation = openSet(program, visits[1]);
        // The state has to know which set is open, since the note's file name is derived from this
        // path.
        QCOMPARE(program.state.DataSetPath, visits[1]);
        program.dialogs.fillOptionsTab = [](QWidget *tab) {
            auto *practice = static_cast<PracticeTab *>(tab);
            // Checked before anything is entered: the visit of the 9th has no note file, so the
            // field must start empty.
            QCOMPARE(practice->noteField->toPlainText(), QString());
            // No practice details are kept here, so the box would start unticked; ticking it gives
            // the second page expected below.
            practice->handoutCheck->setChecked(true);
            practice->noteField->setPlainText(QStringLiteral("Ruhiger als beim letzten Mal – schöner Spaziergang"));
        };
        QTest::mouseClick(evaluation.Button2, Qt::LeftButton);
        QCOMPARE(program.dialogs.errors, QStringList());
        QCOMPARE(program.dialogs.printedPages.size(), 2);
        QCOMPARE(program.dialogs.optionsTabValues.first().value(QStringLiteral("noteField")),
                 QStringLiteral("Ruhiger als beim letzten Mal – schöner Spaziergang"));
        // UTF-8 beside the set, also what Windows-1252 cannot hold.
        const QString note = dataSetNoteName(visits[1]);
        QCOMPARE(QFileInfo(note).fileName(), QStringLiteral("Anna091220261100.txt"));
        // The whole file is compared, so a byte order mark or an added line end would fail. In
        // UTF-8 the ö takes two bytes, C3 B6, and the dash three, E2 80 93.
        QCOMPARE(fileBytes(note), QStringLiteral("Ruhiger als beim letzten Mal – schöner Spaziergang").toUtf8());
        // The PDF offered under the set's own name in AuraEval.
        QCOMPARE(program.dialogs.offeredPdfs.first(),
                 auraEvalFolder(program.root.path()) + QStringLiteral("/Anna091220261100.pdf"));

        // The next print shows the note again.
        program.dialogs.fillOptionsTab = nullptr;
        // Nothing is entered this time, so the text recorded for this print is the one the program
        // kept itself.
        QTest::mouseClick(evaluation.Button2, Qt::LeftButton);
        QCOMPARE(program.dialogs.optionsTabValues.last().value(QStringLiteral("noteField")),
                 QStringLiteral("Ruhiger als beim letzten Mal – schöner Spaziergang"));
    }

    void noteTypedBeforeSavingIsSavedWithTheSet()
    {
        ProgramFixture program;
        QDir().mkpath(auraEvalFolder(program.root.path()));
        program.start();
        // With no set on disk, the offered PDF name can come only from these three values: Anna,
        // 09.12.2026 and 11:00 give Anna091220261100.
        program.state.PersonName = "Anna";
        program.state.RecordDate = "09.12.2026";
        program.state.RecordTime = "11:00 Uhr";
        TForm6 &evaluation = program.window<TForm6>();
        QImage picture(64, 48, QImage::Format_RGB888);
        picture.fill(Qt::darkGreen);
        evaluation.showSavedDataSet(picture); // a new aura: no set saved yet
        program.dialogs.fillOptionsTab = [](QWidget *tab) {
            static_cast<PracticeTab *>(tab)->noteField->setPlainText(QStringLiteral("Vor dem Speichern"));
        };
        QTest::mouseClick(evaluation.Button2, Qt::LeftButton);
        // Offered under the name the save would offer.
        QCOMPARE(program.dialogs.offeredPdfs.first(),
                 auraEvalFolder(program.root.path()) + QStringLiteral("/Anna091220261100.pdf"));
        // Without a set there is no file to write beside, so the note stays in the state and the
        // folder stays empty after printing.
        QCOMPARE(program.state.VisitNote, QStringLiteral("Vor dem Speichern"));
        QCOMPARE(QDir(auraEvalFolder(program.root.path())).entryList(QDir::Files), QStringList());

        const QString saved = auraEvalFolder(program.root.path()) + QStringLiteral("/Anna091220261100.bmp");
        // The save dialog opened by Button1Click takes this answer, so it is queued first.
        program.dialogs.fileAnswers << saved;
        evaluation.Button1Click();
        QCOMPARE(program.dialogs.errors, QStringList());
        // entryList sorts by name, which puts bmp before dat before txt. The extra parentheses
        // keep the macro from splitting the list at its commas.
        QCOMPARE(QDir(auraEvalFolder(program.root.path())).entryList(QDir::Files),
                 (QStringList{QStringLiteral("Anna091220261100.bmp"), QStringLiteral("Anna091220261100.dat"),
                              QStringLiteral("Anna091220261100.txt")}));
        QCOMPARE(readVisitNote(saved), QStringLiteral("Vor dem Speichern"));
        // From here on the set counts as a saved one, with its path in the state as after loading.
        QCOMPARE(program.state.DataSetPath, saved);
    }

    void theNoteOfALoadedSetIsShownAndAnotherSetHasNone()
    {
        ProgramFixture program;
        const QStringList visits = writeAnnasVisits(program);
        // Written before openSet, because loading the set is what reads the note into the state.
        writeBytes(dataSetNoteName(visits[0]), QStringLiteral("Erster Besuch: müde").toUtf8());
        TForm6 &evaluation = openSet(program, visits[0]);
        QCOMPARE(program.state.VisitNote, QStringLiteral("Erster Besuch: müde"));
        QTest::mouseClick(evaluation.Button2, Qt::LeftButton);
        QCOMPARE(program.dialogs.optionsTabValues.last().value(QStringLiteral("noteField")),
                 QStringLiteral("Erster Besuch: müde"));
        DataSetCommands commands(evaluation, program.state, program.dialogs, program.windows());
        commands.loadDataSet(visits[1]);
        // The second visit has no note file, and loading it must empty the state; otherwise the
        // first visit's note would be shown for the wrong visit.
        QCOMPARE(program.state.VisitNote, QString());
    }

    void historyShowsAndWritesTheNotes()
    {
        ProgramFixture program;
        HistoryWindow &history = program.program->add<HistoryWindow>(program.state);
        const QStringList visits = writeAnnasVisits(program);
        writeBytes(dataSetNoteName(visits[0]), QStringLiteral("Erster Besuch\nmüde").toUtf8());
        program.start();
        history.showHistory(auraEvalFolder(program.root.path()), QStringLiteral("Anna"));
        QTRY_VERIFY(history.isVisible());
        // The note is the last column, so its index is taken from the column count.
        const int noteColumn = history.table->columnCount() - 1;
        QCOMPARE(history.table->horizontalHeaderItem(noteColumn)->text(), QStringLiteral("Notiz"));
        // Newest first: the 9th without a note, the 1st with it on one line.
        QCOMPARE(history.table->item(0, noteColumn)->text(), QString());
        // The table joins the lines with a space, while the field below it keeps the line break.
        QCOMPARE(history.table->item(1, noteColumn)->text(), QStringLiteral("Erster Besuch müde"));
        QCOMPARE(history.noteField->toPlainText(), QString());
        // Making another row current loads that visit's note into the field.
        history.table->setCurrentCell(1, 0);
        QCOMPARE(history.noteField->toPlainText(), QStringLiteral("Erster Besuch\nmüde"));

        // Back to the visit without a note: the field must be empty again, because the key clicks
        // add to its content and the file is compared with the typed text alone.
        history.table->setCurrentCell(0, 0);
        history.noteField->setFocus();
        QTest::keyClicks(history.noteField, QStringLiteral("Viel ruhiger"));
        QTest::mouseClick(history.noteSaveButton, Qt::LeftButton);
        QCOMPARE(program.dialogs.errors, QStringList());
        QCOMPARE(fileBytes(dataSetNoteName(visits[1])), QByteArray("Viel ruhiger"));
        // Saving also updates the row in the open table, without the history being opened again.
        QCOMPARE(history.table->item(0, noteColumn)->text(), QStringLiteral("Viel ruhiger"));
    }

    void aNoteTooLargeIsRefusedWithAMessage()
    {
        ProgramFixture program;
        const QStringList visits = writeAnnasVisits(program);
        // One byte more than the limit. Reading must throw an Error and not return a shortened
        // text.
        writeBytes(dataSetNoteName(visits[0]), QByteArray(kLargestNoteBytes + 1, 'x'));
        QVERIFY_THROWS_EXCEPTION(Error, readVisitNote(visits[0]));
        // A visit without a note file is no error: it reads as an empty text.
        QCOMPARE(readVisitNote(visits[1]), QString());
    }
};

QTEST_MAIN(TestVisitNote)
#include "tst_visit_note.moc"
