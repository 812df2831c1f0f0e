// A data set whose save is interrupted (a crash, a kill, a power cut) is
// put right by the recovery: the picture and its companion match again,
// old or new, and nothing the save made is left behind. The crash is shown
// by the folder as it is after each step of the save, taken with hard
// links (the save never changes a file it has written, so the links keep
// that moment), then recovered.
#include "data_sets/data_set_file.h"
#include "files/folder_lock.h"
#include "files/save_file.h"
#include "files/save_recovery.h"
#include "pictures/picture_io.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace velisto;

namespace {

using Folder = QMap<QString, QByteArray>; // file name -> content, hidden files included

Folder folderContent(const QString &path)
{
    Folder content;
    const QDir folder(path);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            content[name] = file.readAll();
    }
    return content;
}

void writeFolder(const QString &path, const Folder &content)
{
    for (auto file = content.cbegin(); file != content.cend(); ++file) {
        QFile out(path + QLatin1Char('/') + file.key());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.value());
    }
}

// The folder's entries as a crash at this moment would leave them. The lock
// file is left out: a dead process's lock is taken over anyway.
void linkSnapshot(const QString &from, const QString &to)
{
    QVERIFY(QDir().mkpath(to));
    for (const QString &name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        if (name != folderLockName())
            QCOMPARE(::link(QFile::encodeName(from + QLatin1Char('/') + name).constData(),
                            QFile::encodeName(to + QLatin1Char('/') + name).constData()),
                     0);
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
            recoverInterruptedSaves(snapshot);
            QVERIFY2(folderContent(snapshot) == (committed ? newPair : oldPair), qPrintable(steps[i]));
        }
        QVERIFY(committed && sawMismatch);
    }

    // Files an interrupted save left (in an older version of the program
    // too, which kept no journal) are put right; other files stay.
    void leftoversAreRecovered_data()
    {
        QTest::addColumn<Folder>("before");
        QTest::addColumn<Folder>("after");
        QTest::newRow("new picture beside the old companion and the old picture aside")
            << Folder{{"Anna.bmp", "neu"}, {"Anna.dat", "alt"}, {"Anna.bmp.vorher", "altes Bild"}}
            << Folder{{"Anna.bmp", "altes Bild"}, {"Anna.dat", "alt"}};
        QTest::newRow("the old picture moved aside, no picture")
            << Folder{{"Anna.dat", "alt"}, {"Anna.bmp.vorher", "altes Bild"}}
            << Folder{{"Anna.bmp", "altes Bild"}, {"Anna.dat", "alt"}};
        QTest::newRow("old versions of two interrupted saves: the later one goes back")
            << Folder{{"Anna.bmp", "neu"}, {"Anna.bmp.vorher", "erste"}, {"Anna.bmp.vorher-2", "zweite"}}
            << Folder{{"Anna.bmp", "zweite"}};
        QTest::newRow("temporaries of unfinished saves")
            << Folder{{".velisto-speichern-1x2y", "halb"}, {".velisto-speichern-zz", ""}, {"Anna.bmp", "Bild"}}
            << Folder{{"Anna.bmp", "Bild"}};
        QTest::newRow("a journal cut short: it was written before anything changed")
            << Folder{{".velisto-journal-7k", QByteArray("Velisto-Fotografie Speicherjournal 1\nAnna.bmp\0\0", 47)},
                      {"Anna.bmp", "Bild"}}
            << Folder{{"Anna.bmp", "Bild"}};
        QTest::newRow("the user's own files")
            << Folder{{"Notiz.txt", "x"},         {".versteckt", "y"},  {"Anna.vorherig", "z"},
                      {"Anna.bmp.vorher-x", "w"}, {"Brief.txt", "neu"}, {"Brief.txt.vorher", "alt"}}
            << Folder{{"Notiz.txt", "x"},         {".versteckt", "y"},  {"Anna.vorherig", "z"},
                      {"Anna.bmp.vorher-x", "w"}, {"Brief.txt", "neu"}, {"Brief.txt.vorher", "alt"}};
    }
    void leftoversAreRecovered()
    {
        QFETCH(Folder, before);
        QFETCH(Folder, after);
        QTemporaryDir folder;
        writeFolder(folder.path(), before);
        recoverInterruptedSaves(folder.path());
        QCOMPARE(folderContent(folder.path()), after);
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
        recoverInterruptedSaves(folder.path());
        QCOMPARE(folderContent(folder.path()), (Folder{{"Anna.bmp", "alt"}}));
    }
};

QTEST_GUILESS_MAIN(TestInterruptedSaves)
#include "tst_interrupted_saves.moc"
