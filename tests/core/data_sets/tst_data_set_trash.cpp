// A data set goes into the desktop's trash with its companion and note, or stays
// whole where it was.
#include "base/error.h"
#include "data_sets/data_set_trash.h"
#include "support/data_set_files.h"
#include "support/read_only_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace velisto;

namespace {

// Lists plain files only, without hidden ones, sorted by name so that a comparison with a literal
// list does not depend on the disk's order. A folder that does not exist gives an empty list, so
// the checks for an empty trash hold whether or not its "files" and "info" folders were ever made.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Each test writes a set into m_folder, calls moveDataSetToTrash() on the picture's path alone,
// and then compares both m_folder and the trash on disk. One temporary home serves all rows, so
// the tests rely on init() to undo what the row before left behind.
class TestDataSetTrash : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_home;
    QString m_folder;
    QString m_trash;

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the files of another.
    void init()
    {
        // A home of our own, so the trash is its trash, on the data's disk.
        QVERIFY(m_home.isValid());
        // Set anew for each row because noTrashLeavesEverythingAndSaysWhy() points XDG_DATA_HOME
        // elsewhere and does not set it back.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
        QDir().mkpath(m_home.path() + QStringLiteral("/.local/share"));
        m_trash = m_home.path() + QStringLiteral("/.local/share/Trash");
        // Files left from an earlier row would be counted by entries() and could clash with the
        // names moved next.
        QDir(m_trash).removeRecursively();
        QFile::remove(m_trash); // a file in its way, left by a failed check
        m_folder = m_home.path() + QStringLiteral("/AuraEval");
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    void pictureAndCompanionGoTogether_data()
    {
        QTest::addColumn<bool>("withCompanion");
        QTest::addColumn<bool>("withNote");
        // The names expected in the trash, in the sorted order that entries() returns.
        QTest::addColumn<QStringList>("trashed");
        QTest::newRow("with companion") << true << false
                                        << QStringList({"Anna M\u00fcller.bmp", "Anna M\u00fcller.dat"});
        QTest::newRow("with companion and note")
            << true << true << QStringList({"Anna M\u00fcller.bmp", "Anna M\u00fcller.dat", "Anna M\u00fcller.txt"});
        QTest::newRow("picture alone") << false << false << QStringList({"Anna M\u00fcller.bmp"});
    }
    void pictureAndCompanionGoTogether()
    {
        QFETCH(bool, withCompanion);
        QFETCH(bool, withNote);
        QFETCH(QStringList, trashed);
        const QString picture = m_folder + QStringLiteral("/Anna Müller.bmp");
        writeFile(picture, "BM picture");
        if (withCompanion)
            writeFile(m_folder + QStringLiteral("/Anna Müller.dat"), "Anna\r\n");
        if (withNote)
            writeFile(m_folder + QStringLiteral("/Anna Müller.txt"), "Notiz");
        // A second picture that belongs to no set under test: it has to stay, which shows that
        // only files of the named set are taken.
        writeFile(m_folder + QStringLiteral("/Berta.bmp"), "BM other");

        moveDataSetToTrash(picture);
        QCOMPARE(entries(m_folder), QStringList({"Berta.bmp"}));
        QCOMPARE(entries(m_trash + QStringLiteral("/files")), trashed);
        // The desktop's trash keeps one description in "info" for each item in "files", so a set
        // of three needs three of them.
        QCOMPARE(entries(m_trash + QStringLiteral("/info")).size(), trashed.size());
        // The name alone would not show that the right bytes arrived. The file is found under its
        // own name because init() emptied the trash, so nothing there could force a different one.
        QFile moved(m_trash + QStringLiteral("/files/Anna Müller.bmp"));
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), QByteArray("BM picture"));
    }

    void memberThatCannotMoveKeepsTheSetWhole_data()
    {
        // "stuck" is the file made immutable, "what" the German subject that the message must
        // begin with for it.
        QTest::addColumn<QString>("stuck");
        QTest::addColumn<QString>("what");
        QTest::newRow("companion") << QStringLiteral("Anna.dat") << QStringLiteral("Die Datendatei");
        // Here the companion is already in the trash when the note fails, so it has to be brought
        // back. The row above fails before that point.
        QTest::newRow("note, after the companion moved") << QStringLiteral("Anna.txt") << QStringLiteral("Die Notiz");
    }
    void memberThatCannotMoveKeepsTheSetWhole()
    {
        QFETCH(QString, stuck);
        QFETCH(QString, what);
        const QString picture = m_folder + QStringLiteral("/Anna.bmp");
        writeFile(picture, "BM picture");
        writeFile(m_folder + QStringLiteral("/Anna.dat"), "Anna\r\n");
        writeFile(m_folder + QStringLiteral("/Anna.txt"), "Notiz");
        // The full path serves twice: as chattr's argument and as the file the message must name.
        const QString member = m_folder + QLatin1Char('/') + stuck;
        // An immutable file cannot be renamed, not even by root.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), member}) != 0)
            QSKIP("chattr +i is not available here");
        // Stays empty if nothing is thrown, so the comparison below also fails when the move
        // wrongly reports success.
        QString message;
        try {
            moveDataSetToTrash(picture);
        } catch (const Error &error) {
            message = error.message();
        }
        // Cleared before the first check, because a failing QCOMPARE leaves the function at once.
        // The file would then stay immutable, and init() could not empty the folder for the next
        // row.
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), member});
        QCOMPARE(message, QStringLiteral("%1 %2 konnte nicht in den Papierkorb verschoben werden; der "
                                         "Datensatz bleibt, wo er ist.")
                              .arg(what, member));
        QCOMPARE(entries(m_folder), QStringList({"Anna.bmp", "Anna.dat", "Anna.txt"}));
        QCOMPARE(entries(m_trash + QStringLiteral("/files")), QStringList());
        // A description left behind would show an item in the trash whose file is back in its
        // folder.
        QCOMPARE(entries(m_trash + QStringLiteral("/info")), QStringList());
    }

    // A fresh account without ~/.local/share: the trash is made there.
    void missingDataHomeIsMade()
    {
        // Undoes the folder init() has just made, while XDG_DATA_HOME still points to it.
        QDir(m_home.path() + QStringLiteral("/.local")).removeRecursively();
        const QString picture = m_folder + QStringLiteral("/Anna.bmp");
        writeFile(picture, "BM picture");
        writeFile(m_folder + QStringLiteral("/Anna.dat"), "Anna\r\n");
        moveDataSetToTrash(picture);
        QCOMPARE(entries(m_trash + QStringLiteral("/files")), QStringList({"Anna.bmp", "Anna.dat"}));
    }

    // No trash can be made: Qt would put the files into "files" below the
    // current directory and call that success; they stay where they are,
    // and the message names what is in the way of the trash.
    void noTrashLeavesEverythingAndSaysWhy_data()
    {
        QTest::addColumn<QString>("dataHome"); // below the home
        QTest::addColumn<QString>("blocked");  // made a file, or read-only when it ends in "/"
        QTest::addColumn<QString>("cause");    // %1: the home
        // The data home lies below something that is a file, so no folder can be made on that
        // path.
        QTest::newRow("a file where the data home should be") << "plain file/share"
                                                              << "plain file"
                                                              << "%1/plain file ist eine Datei, kein Ordner";
        QTest::newRow("a file where the trash should be") << ".local/share"
                                                          << ".local/share/Trash"
                                                          << "%1/.local/share/Trash ist eine Datei, kein Ordner";
        QTest::newRow("a file where the trash's files folder should be")
            << ".local/share"
            << ".local/share/Trash/files"
            << "%1/.local/share/Trash/files ist eine Datei, kein Ordner";
        // The folder "fest" exists but takes no new entries, so "share" cannot be made in it. The
        // message names the folder that could not be made, not the read-only one above it.
        QTest::newRow("data home in a read-only folder") << "fest/share"
                                                         << "fest/"
                                                         << "Dateizugriff verweigert: %1/fest/share";
    }
    void noTrashLeavesEverythingAndSaysWhy()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, blocked);
        QFETCH(QString, cause);
        const QString home = m_home.path();
        qputenv("XDG_DATA_HOME", (home + QLatin1Char('/') + dataHome).toLocal8Bit());
        // Optional because only the row ending in "/" needs it, and so that it can be ended at a
        // chosen point before the clean-up.
        std::optional<ReadOnlyFolder> readOnly;
        if (blocked.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(home + QLatin1Char('/') + blocked));
            readOnly.emplace(home + QLatin1Char('/') + blocked);
            if (!readOnly->active())
                QSKIP("the folder cannot be made read-only here");
        } else {
            // Only the parent is made as a folder. For ".local/share/Trash/files" that is
            // ".local/share/Trash", and "files" itself then becomes a file.
            QVERIFY(QDir().mkpath(QFileInfo(home + QLatin1Char('/') + blocked).path()));
            writeFile(home + QLatin1Char('/') + blocked, "x");
        }
        const QString previous = QDir::currentPath();
        // Stray "files" and "info" folders would appear below the current directory, so it is
        // moved to the home, where the last two checks look for them.
        QDir::setCurrent(home);
        const QString picture = m_folder + QStringLiteral("/Anna.bmp");
        writeFile(picture, "BM picture");
        writeFile(m_folder + QStringLiteral("/Anna.dat"), "Anna\r\n");
        QString message;
        try {
            moveDataSetToTrash(picture);
        } catch (const Error &error) {
            message = error.message();
        }
        // The directory, the folder's rights and the blocking file are put back before any check,
        // since a failed check returns early and would pass them on to later tests.
        QDir::setCurrent(previous);
        readOnly.reset();
        QFile::remove(home + QLatin1Char('/') + blocked);
        // The home goes into the cause first, then the finished cause into the message: for a home
        // /tmp/x the first row gives "/tmp/x/plain file ist eine Datei, kein Ordner" inside the
        // brackets.
        QCOMPARE(message, QStringLiteral("Das Bild %1 konnte nicht in den Papierkorb verschoben werden, denn es "
                                         "lässt sich kein Papierkorb anlegen (%2). Der Datensatz bleibt, wo er ist.")
                              .arg(picture, cause.arg(home)));
        QCOMPARE(entries(m_folder), QStringList({"Anna.bmp", "Anna.dat"}));
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/files")));
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/info")));
    }

    // The opposite case to a missing trash: the trash can be made, but nothing can be taken out of
    // the set's own folder.
    void pictureThatCannotMoveLeavesEverything()
    {
        const QString picture = m_folder + QStringLiteral("/Anna.bmp");
        writeFile(picture, "BM picture");
        writeFile(m_folder + QStringLiteral("/Anna.dat"), "Anna\r\n");
        // Has to come after both files are written, as the folder takes no new ones from here on.
        ReadOnlyFolder readOnly(m_folder);
        if (!readOnly.active())
            QSKIP("the folder cannot be made read-only here");
        QString message;
        try {
            moveDataSetToTrash(picture);
        } catch (const Error &error) {
            message = error.message();
        }
        // The refused access is reported for the folder, because moving a file out changes the
        // folder's entries and not the file.
        QCOMPARE(message, QStringLiteral("Das Bild %1 konnte nicht in den Papierkorb verschoben werden (Dateizugriff "
                                         "verweigert: %2). Der Datensatz bleibt, wo er ist.")
                              .arg(picture, m_folder));
        QCOMPARE(entries(m_folder), QStringList({"Anna.bmp", "Anna.dat"}));
        QCOMPARE(entries(m_trash + QStringLiteral("/files")), QStringList());
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestDataSetTrash)
#include "tst_data_set_trash.moc"
