// A data set whose save is interrupted (a crash, a kill, a power cut) is
// put right by the recovery: the picture and its companion match again,
// old or new, and nothing the save made is left behind. The crash is shown
// by the folder as it is after each step of the save, taken with hard
// links (the save never changes a file it has written, so the links keep
// that moment), then recovered.
#include "base/error.h"
#include "data_sets/data_set_file.h"
#include "files/folder_lock.h"
#include "files/save_file.h"
#include "files/save_journal.h"
#include "files/save_recovery.h"
#include "pictures/picture_io.h"
#include "support/folder_snapshot.h"
#include "support/interrupted_save.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace velisto;

namespace {

void writeFolder(const QString &path, const Folder &content)
{
    for (auto file = content.cbegin(); file != content.cend(); ++file) {
        QFile out(path + QLatin1Char('/') + file.key());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.value());
    }
}

// A journal entry whose proofs are taken from files: "folder/NAME" or
// "outside/NAME" under the test's root; none named: a proof no file has.
struct ForgedEntry {
    JournalEntry::Kind kind;
    QByteArray target;
    QByteArray proofOf;
    QByteArray aside;
    QByteArray keptOf;
};

FileProof proofOf(const QString &root, const QByteArray &file)
{
    if (file.isEmpty())
        return {1, 2, 3};
    const QByteArray path = QFile::encodeName(root) + '/'
                            + (file.startsWith("folder/") ? "ordner" + file.mid(6) : "draussen" + file.mid(7));
    struct stat info {};
    ::stat(path.constData(), &info); // a link's target: what a forger would take
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size)};
}

QList<JournalEntry> forgedJournal(const QString &root, const QList<ForgedEntry> &forged)
{
    QList<JournalEntry> entries;
    for (const ForgedEntry &entry : forged) {
        if (entry.kind == JournalEntry::Kind::Rename)
            entries.append({entry.kind, entry.aside, {}, entry.target, proofOf(root, entry.proofOf)});
        else
            entries.append({entry.kind, entry.target, proofOf(root, entry.proofOf), entry.aside,
                            entry.aside.isEmpty() ? FileProof{} : proofOf(root, entry.keptOf)});
    }
    return entries;
}

void saveAnna(const QString &folder, const QByteArray &person, QColor colour, const SaveStepObserver &afterStep = {})
{
    QImage picture(24, 16, QImage::Format_RGB888);
    picture.fill(colour);
    SharedState state;
    state.PersonName = person;
    state.RecordDate = "15.12.2026";
    const QString path = folder + QStringLiteral("/Anna.bmp");
    saveTogether(dataSetFiles(picture, path, state, PictureFormat::Bmp), afterStep);
}

} // namespace

Q_DECLARE_METATYPE(ForgedEntry)

class TestInterruptedSaves : public QObject {
    Q_OBJECT
private slots:
    void crashAfterEveryStepIsRecovered_data()
    {
        QTest::addColumn<bool>("overOldSet");
        QTest::newRow("over an old data set") << true;
        QTest::newRow("a new data set") << false;
    }
    void crashAfterEveryStepIsRecovered()
    {
        QFETCH(bool, overOldSet);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("AuraEval"));
        const QString reference = root.filePath(QStringLiteral("neu"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(reference));
        if (overOldSet)
            saveAnna(folder, "Anna alt", Qt::blue);
        const Folder oldPair = folderContent(folder);
        saveAnna(reference, "Anna neu", Qt::red);
        const Folder newPair = folderContent(reference);
        QCOMPARE(newPair.keys(), (QStringList{QStringLiteral("Anna.bmp"), QStringLiteral("Anna.dat")}));

        QStringList steps;
        saveAnna(folder, "Anna neu", Qt::red, [&](const QString &step) {
            steps << step;
            linkSnapshot(folder, root.filePath(QStringLiteral("nach-%1").arg(steps.size())));
        });
        QCOMPARE(folderContent(folder), newPair);
        // Both files written, the journal, both old versions aside (when there
        // were any), both renames, the commit, both old versions gone.
        QCOMPARE(steps.size(), 10);

        bool committed = false;
        bool sawMismatch = false;
        for (int i = 0; i < steps.size(); ++i) {
            const QString snapshot = root.filePath(QStringLiteral("nach-%1").arg(i + 1));
            const Folder crashed = folderContent(snapshot);
            sawMismatch = sawMismatch || crashed != oldPair;
            committed = committed || steps[i] == QLatin1String("abgeschlossen");
            const QStringList notices = recoverInterruptedSaves(snapshot);
            QVERIFY2(folderContent(snapshot) == (committed ? newPair : oldPair), qPrintable(steps[i]));
            QVERIFY2(notices.filter(QStringLiteral("beiseitegelegt")).isEmpty(), qPrintable(notices.join(u'\n')));
        }
        QVERIFY(committed && sawMismatch);
    }

    // Files an interrupted save left are put right; old versions that no
    // journal names (an older version of the program kept none, or they
    // are the user's own) and the user's other files stay as they are.
    void leftoversAreRecovered_data()
    {
        QTest::addColumn<Folder>("before");
        QTest::addColumn<Folder>("after");
        QTest::newRow("temporaries of unfinished saves")
            << Folder{{".velisto-speichern-1x2y", "halb"}, {".velisto-speichern-zz", ""}, {"Anna.bmp", "Bild"}}
            << Folder{{"Anna.bmp", "Bild"}};
        QTest::newRow("a journal cut short: it was written before anything changed") << Folder{
            {".velisto-journal-7k", QByteArray("Velisto-Fotografie Speicherjournal 2\nersetzt\0Anna.bmp\0", 54)},
            {"Anna.bmp", "Bild"}} << Folder{{"Anna.bmp", "Bild"}};
        QTest::newRow("a journal cut short in its first line")
            << Folder{{".velisto-journal-7k", "Velisto-Fotog"}, {"Anna.bmp", "Bild"}} << Folder{{"Anna.bmp", "Bild"}};
        const Folder oldVersionsWithoutJournal{{"Anna.bmp", "neu"},
                                               {"Anna.dat", "alt"},
                                               {"Anna.bmp.vorher", "altes Bild"},
                                               {"Urlaub.jpg", "neu"},
                                               {"Urlaub.jpg.vorher-7", "alt"},
                                               {"Brief.txt.vorher", "alt"}};
        QTest::newRow("old versions that no journal names") << oldVersionsWithoutJournal << oldVersionsWithoutJournal;
        const Folder own{{"Notiz.txt", "x"},         {".versteckt", "y"},  {"Anna.vorherig", "z"},
                         {"Anna.bmp.vorher-x", "w"}, {"Brief.txt", "neu"}, {"Brief.txt.vorher", "alt"}};
        QTest::newRow("the user's own files") << own << own;
    }
    void leftoversAreRecovered()
    {
        QFETCH(Folder, before);
        QFETCH(Folder, after);
        QTemporaryDir folder;
        writeFolder(folder.path(), before);
        QCOMPARE(recoverInterruptedSaves(folder.path()), QStringList());
        QCOMPARE(folderContent(folder.path()), after);
    }

    // Journals that the program did not write, or not there (copied from
    // elsewhere, made up): recovery changes nothing they name that it
    // cannot prove it wrote itself, inside the folder, and sets the journal
    // aside, whether its entries break the rules or name files it did not
    // write. Proofs are taken from the file named (folder/NAME or
    // outside/NAME), or made up where none is named.
    void journalsFromElsewhereChangeNothing_data()
    {
        QTest::addColumn<bool>("committed");
        QTest::addColumn<QList<ForgedEntry>>("entries");
        const auto replace = [](QByteArray target, QByteArray proofOf, QByteArray aside = {}, QByteArray keptOf = {}) {
            return ForgedEntry{JournalEntry::Kind::Replace, target, proofOf, aside, keptOf};
        };
        QTest::newRow("a new file outside the folder")
            << false << QList<ForgedEntry>{replace("../../draussen/v.txt", "outside/v.txt")};
        QTest::newRow("an old version whose name is not one")
            << false << QList<ForgedEntry>{replace("F.bmp", "folder/F.bmp", "evil.bmp", "folder/evil.bmp")};
        QTest::newRow("an old version outside the folder")
            << false << QList<ForgedEntry>{replace("F.bmp", "folder/F.bmp", "../draussen/x", "outside/x")};
        QTest::newRow("a committed journal's old version outside")
            << true
            << QList<ForgedEntry>{
                   replace("../draussen/x.bmp", "outside/x.bmp", "../draussen/x.bmp.vorher", "outside/x.bmp.vorher")};
        QTest::newRow("a path through a linked subfolder")
            << false << QList<ForgedEntry>{replace("link/v.txt", "outside/v.txt")};
        QTest::newRow("a file of a kind the program does not save")
            << false << QList<ForgedEntry>{replace("Skript.sh", "folder/Skript.sh")};
        QTest::newRow("the user's picture, which the save never made")
            << false << QList<ForgedEntry>{replace("F.bmp", "")};
        QTest::newRow("the user's picture with a made-up old version")
            << false << QList<ForgedEntry>{replace("F.bmp", "", "F.bmp.vorher", "folder/F.bmp.vorher")};
        QTest::newRow("an old version that is a link to an outside file")
            << false << QList<ForgedEntry>{replace("G.bmp", "folder/G.bmp", "G.bmp.vorher", "outside/x")};
        QTest::newRow("a rename out of the folder")
            << false
            << QList<ForgedEntry>{{JournalEntry::Kind::Rename, "../draussen/x.bmp", "outside/x.bmp", "F.bmp", {}}};
        QTest::newRow("a rename of the user's file, which the save never renamed")
            << false << QList<ForgedEntry>{{JournalEntry::Kind::Rename, "F.bmp", "", "Neu.bmp", {}}};
    }
    void journalsFromElsewhereChangeNothing()
    {
        QFETCH(bool, committed);
        QFETCH(QList<ForgedEntry>, entries);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("ordner"));
        const QString outside = root.filePath(QStringLiteral("draussen"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(outside));
        const Folder own{
            {"F.bmp", "Bild"}, {"F.dat", "Daten"}, {"F.bmp.vorher", "alt"}, {"Skript.sh", "s"}, {"G.bmp", "neu"}};
        const Folder outsideFiles{{"v.txt", "v"}, {"x", "x"}, {"x.bmp", "x neu"}, {"x.bmp.vorher", "x alt"}};
        writeFolder(folder, own);
        writeFolder(outside, outsideFiles);
        QVERIFY(QFile::link(QStringLiteral("../draussen"), folder + QStringLiteral("/link")));
        QVERIFY(QFile::link(QStringLiteral("../draussen/x"), folder + QStringLiteral("/G.bmp.vorher")));
        const QByteArray journal = committed ? ".velisto-erledigt-a1" : ".velisto-journal-a1";
        writeFolder(folder, {{QString::fromLatin1(journal), journalContent(forgedJournal(root.path(), entries))}});

        const QStringList notices = recoverInterruptedSaves(folder);
        Folder expected = own;
        expected[QStringLiteral("G.bmp.vorher")] = "x";
        expected[setAsideJournalPrefix() + QString::fromLatin1(journal)] = journalContent(
            forgedJournal(root.path(), entries));
        QCOMPARE(folderContent(folder), expected);
        QCOMPARE(folderContent(outside), outsideFiles);
        QVERIFY(QFileInfo(folder + QStringLiteral("/G.bmp.vorher")).isSymLink());
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("beiseitegelegt")), qPrintable(notices.first()));
    }

    // A journal naming far more files than a save writes is not acted on
    // at all, and a journal that is not a regular file is not even read
    // (a FIFO would block).
    void journalsThatAreNoneAreNotActedOn()
    {
        QTemporaryDir folder;
        QList<JournalEntry> many;
        for (int i = 0; i < 100000; ++i) {
            const QByteArray name = "F" + QByteArray::number(i) + ".bmp";
            if (i < 3)
                writeFolder(folder.path(), {{QString::fromLatin1(name), "Bild"}});
            many.append(
                {JournalEntry::Kind::Replace,
                 name,
                 regularFileProof(QFile::encodeName(folder.filePath(QString::fromLatin1(name)))).value_or(FileProof{}),
                 {},
                 {}});
        }
        writeFolder(folder.path(), {{QStringLiteral(".velisto-journal-viele"), journalContent(many)}});
        QCOMPARE(
            ::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral(".velisto-journal-fifo"))).constData(), 0600), 0);
        QCOMPARE(recoverInterruptedSaves(folder.path()).size(), 1);
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(left, (QStringList{setAsideJournalPrefix() + QStringLiteral(".velisto-journal-viele"),
                                    QStringLiteral(".velisto-journal-fifo"), QStringLiteral("F0.bmp"),
                                    QStringLiteral("F1.bmp"), QStringLiteral("F2.bmp")}));
    }

    // A journal of the program's first version, which recorded no proofs:
    // set aside, nothing it names changes.
    void journalWithoutProofsIsSetAside()
    {
        QTemporaryDir folder;
        const Folder crashed{{"Anna.bmp", "neu"},
                             {"Anna.bmp.vorher", "alt"},
                             {".velisto-journal-x",
                              QByteArray("Velisto-Fotografie Speicherjournal 1\nAnna.bmp\0Anna.bmp.vorher\0Ende\n",
                                         67)}};
        writeFolder(folder.path(), crashed);
        QCOMPARE(recoverInterruptedSaves(folder.path()).size(), 1);
        Folder expected = crashed;
        expected[setAsideJournalPrefix() + QStringLiteral(".velisto-journal-x")] = expected.take(".velisto-journal-x");
        QCOMPARE(folderContent(folder.path()), expected);
    }

    // Renames and writes saved together, as a name corrected across visits:
    // a crash after every step leaves the old names and contents or the new
    // ones, never a mix.
    void renameCrashAfterEveryStepIsRecovered()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("AuraEval"));
        QVERIFY(QDir().mkpath(folder));
        const Folder before{{"Anna.bmp", "Bild"}, {"Anna.dat", "Anna"}, {"Anna.txt", "Notiz"}};
        const Folder after{{"Anne.bmp", "Bild"}, {"Anne.dat", "Anne"}, {"Anne.txt", "Notiz"}};
        const auto save = [&](const SaveStepObserver &afterStep) {
            const auto in = [&](const char *name) { return folder + QLatin1Char('/') + QLatin1String(name); };
            saveTogether(
                {{in("Anne.dat"), [](QIODevice &file) { return file.write("Anne") == 4; }}},
                {{in("Anna.bmp"), in("Anne.bmp")}, {in("Anna.dat"), in("Anne.dat")}, {in("Anna.txt"), in("Anne.txt")}},
                afterStep);
        };
        writeFolder(folder, before);
        QStringList steps;
        save([&](const QString &step) {
            steps << step;
            linkSnapshot(folder, root.filePath(QStringLiteral("nach-%1").arg(steps.size())));
        });
        QCOMPARE(folderContent(folder), after);
        QVERIFY(steps.contains(QStringLiteral("umbenannt: Anne.txt")));

        bool committed = false;
        for (int i = 0; i < steps.size(); ++i) {
            const QString snapshot = root.filePath(QStringLiteral("nach-%1").arg(i + 1));
            committed = committed || steps[i] == QLatin1String("abgeschlossen");
            const QStringList notices = recoverInterruptedSaves(snapshot);
            QVERIFY2(folderContent(snapshot) == (committed ? after : before), qPrintable(steps[i]));
            QVERIFY2(notices.isEmpty() == (committed || i == 0 || i == 1), qPrintable(steps[i]));
            QVERIFY2(notices.filter(QStringLiteral("beiseitegelegt")).isEmpty(), qPrintable(notices.join(u'\n')));
        }
        QVERIFY(committed);
    }

    // A file saved with the others into another folder (a chart beside the
    // results) is not in the journal, which names only plain names of its
    // own folder; it takes its name once the others are saved.
    void fileInAnotherFolderStaysOutOfTheJournal()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("AuraEval"));
        const QString other = root.filePath(QStringLiteral("Auswertungen"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(other));
        const auto content = [](const QByteArray &bytes) {
            return [bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); };
        };
        QList<JournalEntry> journaled;
        QStringList otherFolderWhileJournaled;
        saveTogether({{folder + QStringLiteral("/Anna.bmp"), content("Bild")},
                      {folder + QStringLiteral("/Anna.dat"), content("Daten")},
                      {other + QStringLiteral("/Anna.png"), content("Diagramm")}},
                     {}, [&](const QString &step) {
                         if (step != QLatin1String("Journal geschrieben"))
                             return;
                         for (const QString &name : QDir(folder).entryList({QStringLiteral(".velisto-journal-*")},
                                                                           QDir::Files | QDir::Hidden)) {
                             const JournalReading journal = readJournal(QFile::encodeName(folder + u'/' + name));
                             QCOMPARE(journal.verdict, JournalReading::Verdict::Trusted);
                             journaled += journal.entries;
                         }
                         otherFolderWhileJournaled = QDir(other).entryList(QDir::Files | QDir::Hidden);
                         otherFolderWhileJournaled.removeOne(folderLockName()); // that folder is locked too
                     });
        QCOMPARE(journaled.size(), 2);
        QCOMPARE(journaled[0].target, QByteArray("Anna.bmp"));
        QCOMPARE(journaled[1].target, QByteArray("Anna.dat"));
        QCOMPARE(otherFolderWhileJournaled.size(), 1); // its temporary, not yet in place
        QVERIFY(otherFolderWhileJournaled.first().startsWith(temporaryFilePrefix()));
        QCOMPARE(folderContent(other), (Folder{{"Anna.png", "Diagramm"}}));
        QCOMPARE(folderContent(folder), (Folder{{"Anna.bmp", "Bild"}, {"Anna.dat", "Daten"}}));
    }

    // A rename that cannot be done is refused before anything changes.
    void renamesThatCannotBeDoneChangeNothing_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("the new name is taken") << "Anna.bmp"
                                               << "Bert.bmp"
                                               << "diesen Namen trägt schon eine Datei";
        QTest::newRow("into another folder") << "Anna.bmp"
                                             << "sub/Anne.bmp"
                                             << "im Ordner";
        QTest::newRow("a kind the program does not save") << "Anna.bmp"
                                                          << "Anne.sh"
                                                          << "im Ordner";
        QTest::newRow("a missing file") << "Fehlt.bmp"
                                        << "Anne.bmp"
                                        << "Fehlt.bmp";
    }
    void renamesThatCannotBeDoneChangeNothing()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const Folder before{{"Anna.bmp", "Bild"}, {"Anna.dat", "Anna"}, {"Bert.bmp", "Bert"}};
        writeFolder(folder.path(), before);
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        try {
            saveTogether({{folder.filePath(QStringLiteral("Anna.dat")),
                           [](QIODevice &file) { return file.write("x"); }}},
                         {{folder.filePath(from), folder.filePath(to)}});
            QFAIL("saved");
        } catch (const Error &error) {
            QVERIFY2(error.message().contains(message)
                         && error.message().endsWith(QStringLiteral("Es wurde nichts geändert.")),
                     qPrintable(error.message()));
        }
        QCOMPARE(folderContent(folder.path()), before);
    }

    // What recovery did is told once, in German, naming the file.
    void interruptedSaveIsTold_data()
    {
        QTest::addColumn<bool>("overOldSet");
        QTest::addColumn<QString>("notice");
        QTest::newRow("over an old data set") << true << "die frühere Fassung ist wiederhergestellt";
        QTest::newRow("a new data set") << false << "die unfertig gespeicherte neue Datei wurde entfernt";
    }
    void interruptedSaveIsTold()
    {
        QFETCH(bool, overOldSet);
        QFETCH(QString, notice);
        QTemporaryDir folder;
        if (overOldSet)
            saveAnna(folder.path(), "Anna alt", Qt::blue);
        const Folder old = folderContent(folder.path());
        QImage picture(24, 16, QImage::Format_RGB888);
        picture.fill(Qt::red);
        SharedState state;
        QVERIFY(saveInterruptedAfter(QStringLiteral("ersetzt: Anna.bmp"),
                                     dataSetFiles(picture, folder.filePath(QStringLiteral("Anna.bmp")), state,
                                                  PictureFormat::Bmp)));
        const QStringList notices = recoverInterruptedSaves(folder.path());
        QCOMPARE(folderContent(folder.path()), old);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("»Anna.bmp«")) && notices.first().contains(notice),
                 qPrintable(notices.first()));
        QCOMPARE(recoverInterruptedSaves(folder.path()), QStringList());
    }

    // A save interrupted, and then a file it names is no longer the one it
    // recorded: replaced by someone else, or every proof off because the
    // medium is mounted again under another device number (the journal is
    // rewritten so here). Recovery leaves that file alone, and the journal
    // is set aside and named in the notice instead of deleted, so that the
    // half-finished save leaves a trace.
    void strangeFilesKeepTheJournal_data()
    {
        QTest::addColumn<QString>("stopAfter");
        QTest::addColumn<bool>("replacePicture");
        QTest::addColumn<QString>("strangeFile");
        QTest::newRow("the new picture replaced by someone else") << "ersetzt: Anna.bmp" << true << "»Anna.bmp«";
        QTest::newRow("another device number, before the commit") << "ersetzt: Anna.bmp" << false << "»Anna.bmp«";
        QTest::newRow("another device number, after the commit") << "abgeschlossen" << false << "»Anna.bmp«";
    }
    void strangeFilesKeepTheJournal()
    {
        QFETCH(QString, stopAfter);
        QFETCH(bool, replacePicture);
        QFETCH(QString, strangeFile);
        QTemporaryDir folder;
        saveAnna(folder.path(), "Anna alt", Qt::blue);
        QImage picture(24, 16, QImage::Format_RGB888);
        picture.fill(Qt::red);
        SharedState state;
        QVERIFY(saveInterruptedAfter(stopAfter, dataSetFiles(picture, folder.filePath(QStringLiteral("Anna.bmp")),
                                                             state, PictureFormat::Bmp)));
        const QStringList journals = QDir(folder.path())
                                         .entryList({QStringLiteral(".velisto-journal-*"),
                                                     QStringLiteral(".velisto-erledigt-*")},
                                                    QDir::Files | QDir::Hidden);
        QCOMPARE(journals.size(), 1);
        const QString journal = journals.first();
        if (replacePicture) {
            QVERIFY(QFile::remove(folder.filePath(QStringLiteral("Anna.bmp"))));
            writeFolder(folder.path(), {{QStringLiteral("Anna.bmp"), "fremd"}});
        } else {
            const QByteArray path = QFile::encodeName(folder.filePath(journal));
            QList<JournalEntry> entries = readJournal(path).entries;
            QCOMPARE(entries.size(), 2);
            for (JournalEntry &entry : entries) {
                entry.written.device += 1;
                entry.kept.device += 1;
            }
            QVERIFY(QFile::remove(folder.filePath(journal)));
            writeFolder(folder.path(), {{journal, journalContent(entries)}});
        }
        Folder expected = folderContent(folder.path());
        expected[setAsideJournalPrefix() + journal] = expected.take(journal);
        if (replacePicture) // the companion, still the old one, loses its second name
            expected.remove(QStringLiteral("Anna.dat.vorher"));

        const QStringList notices = recoverInterruptedSaves(folder.path());
        QCOMPARE(folderContent(folder.path()), expected);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(strangeFile)
                     && notices.first().contains(QStringLiteral("»%1«").arg(setAsideJournalPrefix() + journal)),
                 qPrintable(notices.first()));
        QCOMPARE(recoverInterruptedSaves(folder.path()), QStringList());
    }

    // While another process saves into the folder (it holds the lock), its
    // temporaries and old versions are no leftovers.
    void recoveryLeavesAFolderAloneWhileItIsLocked()
    {
        QTemporaryDir folder;
        const Folder saving{{".velisto-speichern-ab", "halb"}, {"Anna.bmp", "neu"}, {"Anna.bmp.vorher", "alt"}};
        writeFolder(folder.path(), saving);
        {
            const FolderLock otherSave(folder.path(), FolderLock::Wait::No);
            QVERIFY(otherSave.held());
            recoverInterruptedSaves(folder.path());
            Folder expected = saving;
            expected[folderLockName()] = folderContent(folder.path()).value(folderLockName());
            QCOMPARE(folderContent(folder.path()), expected);
        }
        // The other save's own leftovers: its temporary goes, its old
        // version (no journal names it) stays.
        recoverInterruptedSaves(folder.path());
        QCOMPARE(folderContent(folder.path()), (Folder{{"Anna.bmp", "neu"}, {"Anna.bmp.vorher", "alt"}}));
    }
};

QTEST_GUILESS_MAIN(TestInterruptedSaves)
#include "tst_interrupted_saves.moc"
