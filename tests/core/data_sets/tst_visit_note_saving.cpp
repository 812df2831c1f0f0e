// The note is one of a data set's files: saved together with the picture
// and its companion, so that a crash at any step of the save is put right
// by the recovery with all three old or all three new; a set saved under
// an old set's name never keeps that set's note. The crash is shown by the
// folder after each step (folder_snapshot.h).
#include "data_sets/data_set_file.h"
#include "data_sets/data_set_members.h"
#include "data_sets/visit_note.h"
#include "files/save_recovery.h"
#include "support/folder_snapshot.h"

#include <QTest>

using namespace velisto;

namespace {

// Saves one set named Anna through the same two calls each time. A person ending in "neu" gets a
// red picture, any other a blue one, so old and new sets differ in the picture as well as in the
// companion, and a mixture of both cannot pass for either.
void saveAnna(const QString &folder, const QByteArray &person, const QString &note,
              const SaveStepObserver &afterStep = {})
{
    QImage picture(24, 16, QImage::Format_RGB888);
    picture.fill(person.endsWith("neu") ? Qt::red : Qt::blue);
    SharedState state;
    state.PersonName = person;
    state.RecordDate = "15.12.2026";
    state.VisitNote = note;
    saveTogether(dataSetFiles(picture, folder + QStringLiteral("/Anna.bmp"), state, PictureFormat::Bmp), afterStep);
}

} // namespace

// The crash test never stops a save. It keeps a copy of the folder after each step, lets the
// recovery work on each copy, and compares the result with the complete old or new set.
class TestVisitNoteSaving : public QObject {
    Q_OBJECT
private slots:
    void crashWhileSavingWithTheNoteIsRecovered_data()
    {
        QTest::addColumn<QString>("oldNote"); // empty: no old note
        QTest::addColumn<bool>("overOldSet");
        // With no old set, "all old" means an empty folder: recovery before the commit must leave
        // no file of the new set.
        QTest::newRow("a new set with its note") << QString() << false;
        QTest::newRow("over an old set without a note") << QString() << true;
        QTest::newRow("over an old set with its own note") << QStringLiteral("Alte Notiz") << true;
    }
    void crashWhileSavingWithTheNoteIsRecovered()
    {
        QFETCH(QString, oldNote);
        QFETCH(bool, overOldSet);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("AuraEval"));
        // A second folder gets the same new set in an undisturbed save, which gives the content to
        // compare with.
        const QString reference = root.filePath(QStringLiteral("neu"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(reference));
        if (overOldSet)
            saveAnna(folder, "Anna alt", oldNote);
        // Read before the observed save overwrites it; empty when there was no old set.
        const Folder oldSet = folderContent(folder);
        saveAnna(reference, "Anna neu", QStringLiteral("Neue Notiz – ruhig"));
        const Folder newSet = folderContent(reference);
        QCOMPARE(newSet.keys(),
                 (QStringList{QStringLiteral("Anna.bmp"), QStringLiteral("Anna.dat"), QStringLiteral("Anna.txt")}));
        QCOMPARE(newSet.value(QStringLiteral("Anna.txt")), QStringLiteral("Neue Notiz – ruhig").toUtf8());

        QStringList steps;
        // The step is added before the copy is named, so the copies count from 1: the first is
        // "nach-1". The loop below therefore looks for i + 1.
        saveAnna(folder, "Anna neu", QStringLiteral("Neue Notiz – ruhig"), [&](const QString &step) {
            steps << step;
            linkSnapshot(folder, root.filePath(QStringLiteral("nach-%1").arg(steps.size())));
        });
        QCOMPARE(folderContent(folder), newSet);
        // Guards against an observer that is hardly called, which would leave the loop with little
        // or nothing to check.
        QVERIFY(steps.size() > 3);
        bool committed = false;
        for (int i = 0; i < steps.size(); ++i) {
            const QString snapshot = root.filePath(QStringLiteral("nach-%1").arg(i + 1));
            // Once "abgeschlossen" is seen, the flag stays set. If it were the third of four
            // steps, nach-1 and nach-2 would have to recover to the old set, nach-3 and nach-4 to
            // the new one.
            committed = committed || steps[i] == QLatin1String("abgeschlossen");
            recoverInterruptedSaves(snapshot);
            QVERIFY2(folderContent(snapshot) == (committed ? newSet : oldSet), qPrintable(steps[i]));
        }
        // Without this the loop could pass with every copy going back to the old set, never
        // testing the way forward.
        QVERIFY(committed);
    }

    void aSetWithoutANoteClearsAnOldOne_data()
    {
        QTest::addColumn<bool>("oldNote");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("no old note: no note file")
            << false << QStringList{QStringLiteral("Anna.bmp"), QStringLiteral("Anna.dat")};
        // The old note's file stays in the folder, but reading it gives an empty text.
        QTest::newRow("an old set's note: emptied")
            << true << QStringList{QStringLiteral("Anna.bmp"), QStringLiteral("Anna.dat"), QStringLiteral("Anna.txt")};
    }
    void aSetWithoutANoteClearsAnOldOne()
    {
        QFETCH(bool, oldNote);
        QFETCH(QStringList, files);
        QTemporaryDir folder;
        saveAnna(folder.path(), "Anna alt", oldNote ? QStringLiteral("Alte Notiz") : QString());
        saveAnna(folder.path(), "Anna neu", QString());
        QCOMPARE(folderContent(folder.path()).keys(), files);
        // The list of names cannot tell an emptied note from a kept one, so the text is read back
        // too.
        QCOMPARE(readVisitNote(folder.filePath(QStringLiteral("Anna.bmp"))), QString());
    }

    void notesName_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("note");
        QTest::newRow("bmp") << QStringLiteral("/a/Anna151220261405.bmp") << QStringLiteral("/a/Anna151220261405.txt");
        // Only the last extension is replaced; the dot after "Dr" stays.
        QTest::newRow("dots in the name") << QStringLiteral("/a/Dr. Test.bmp") << QStringLiteral("/a/Dr. Test.txt");
        QTest::newRow("jpg") << QStringLiteral("/a/anna.jpg") << QStringLiteral("/a/anna.txt");
    }
    void notesName()
    {
        QFETCH(QString, picture);
        QFETCH(QString, note);
        QCOMPARE(dataSetNoteName(picture), note);
    }

    // The note of "Anna.txt" would have the picture's own path, so no note file is planned,
    // although a text was given.
    void aPictureNamedLikeItsNoteKeepsNone()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("Anna.txt"));
        QVERIFY(visitNoteFiles(picture, QStringLiteral("Notiz")).isEmpty());
        // The same text with an ordinary name gives one file, so the empty result above comes from
        // the name.
        QCOMPARE(visitNoteFiles(folder.filePath(QStringLiteral("Anna.bmp")), QStringLiteral("Notiz")).size(), 1);
        QVERIFY(visitNoteFiles(folder.filePath(QStringLiteral("Anna.bmp")), QString()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVisitNoteSaving)
#include "tst_visit_note_saving.moc"
