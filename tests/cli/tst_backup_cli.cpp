// velisto-render --backup and --restore run as a scheduled job runs them:
// in the C locale, the password from a file, the result in the exit code.
#include "support/file_tree.h"
#include "support/render_program.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velisto;

namespace {

// As cron runs it: in the C locale.
RenderRun runAsCron(const QString &folder, const QStringList &arguments)
{
    // Starts from the caller's environment so that paths and the like stay intact; LC_ALL then
    // overrides LANG and the single LC_ settings. The German texts and the umlauts in file names
    // must come through even so.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return runRender(folder, arguments, environment);
}

} // namespace

class TestBackupCli : public QObject {
    Q_OBJECT
private slots:
    void backsUpAndRestores_data()
    {
        QTest::addColumn<QByteArray>("passwordFile"); // empty: none
        QTest::newRow("ohne Passwort") << QByteArray();
        QTest::newRow("Passwortdatei") << QByteArray("geheim Jürgen\n");
        // Line ends and a second line must not disturb the round trip. Both runs read the same
        // file, so what is checked is that they agree on the password, not which part of the file
        // they take.
        QTest::newRow("Passwortdatei mit CR LF") << QByteArray("geheim\r\nzweite Zeile\r\n");
    }
    void backsUpAndRestores()
    {
        QFETCH(QByteArray, passwordFile);
        QTemporaryDir dir;
        writeFileMakingFolders(dir.filePath("Praxis/data/bild8.bmp"), "255\r\n");
        writeFileMakingFolders(dir.filePath("Praxis/AuraEval/Jürgen Müller010320260930.dat"), "Jürgen Müller\r\n");
        QStringList password;
        if (!passwordFile.isEmpty()) {
            writeFileMakingFolders(dir.filePath("passwort"), passwordFile);
            password << QStringLiteral("--password-file") << QStringLiteral("passwort");
        }
        // The relative names work because the program runs with dir as its working folder.
        const RenderRun backup = runAsCron(dir.path(), QStringList{"--backup", "Sicherung.zip", "--data-root", "Praxis"}
                                                           + password);
        QCOMPARE(backup.errorOutput, QString());
        QCOMPARE(backup.exitCode, 0);
        // Only the beginning is compared because the line goes on with the source folder. Two
        // files of a few bytes round to 0,0 MB.
        QVERIFY2(backup.output.startsWith(QStringLiteral("Gesichert: 2 Dateien, 0,0 MB aus ")),
                 qPrintable(backup.output));

        const RenderRun restore = runAsCron(dir.path(), QStringList{"--restore", "Sicherung.zip", "Neu"} + password);
        QCOMPARE(restore.errorOutput, QString());
        QCOMPARE(restore.exitCode, 0);
        QCOMPARE(restore.output, QStringLiteral("Wiederhergestellt und geprüft: 2 Dateien, 0,0 MB in Neu.\n"));
        // Compares the restored tree with the source, including the file name with umlauts.
        QCOMPARE(filesBelow(dir.filePath("Neu")), filesBelow(dir.filePath("Praxis")));
    }

    void failsWithAMessage_data()
    {
        // Exit code 1 stands for a run that failed, 2 for arguments that do not fit together.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("falsches Passwort")
            << QStringList{"--restore", "Sicherung.zip", "Neu", "--password-file", "falsch"} << 1
            << "Das Passwort ist falsch";
        QTest::newRow("Passwort fehlt") << QStringList{"--restore", "Sicherung.zip", "Neu"} << 1
                                        << "sie braucht ihr Passwort";
        // The password is right here, so the folder that already holds files is the one reason
        // left to refuse.
        QTest::newRow("Ordner nicht leer")
            << QStringList{"--restore", "Sicherung.zip", "Praxis", "--password-file", "richtig"} << 1
            << "ist nicht leer";
        // The file leer holds a single line end, so it is not zero bytes long and yet gives no
        // password.
        QTest::newRow("leere Passwortdatei")
            << QStringList{"--backup", "B.zip", "--password-file", "leer"} << 1 << "ist leer";
        QTest::newRow("ohne Ordner") << QStringList{"--restore", "Sicherung.zip"} << 2 << "genau einen neuen";
        QTest::newRow("mit Malangaben") << QStringList{"--backup", "B.zip", "--random"} << 2 << "ohne --random";
    }
    void failsWithAMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        writeFileMakingFolders(dir.filePath("Praxis/data/bild8.bmp"), "255\r\n");
        writeFileMakingFolders(dir.filePath("richtig"), "richtig\n");
        writeFileMakingFolders(dir.filePath("falsch"), "falsch\n");
        writeFileMakingFolders(dir.filePath("leer"), "\n");
        // Each row gets a valid encrypted backup first, including rows that never open it, so the
        // restore rows fail for the stated reason and not for want of an archive.
        QCOMPARE(runAsCron(dir.path(),
                           {"--backup", "Sicherung.zip", "--data-root", "Praxis", "--password-file", "richtig"})
                     .exitCode,
                 0);
        const RenderRun run = runAsCron(dir.path(), arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.errorOutput.contains(message), qPrintable(run.errorOutput));
        // A refused run must leave neither a half-filled target folder nor a started archive.
        QVERIFY(!QFileInfo::exists(dir.filePath("Neu")));
        QVERIFY(!QFileInfo::exists(dir.filePath("B.zip")));
    }
};

// The tests only start another program and compare files, so a core application without a display
// is enough.
QTEST_GUILESS_MAIN(TestBackupCli)
#include "tst_backup_cli.moc"
