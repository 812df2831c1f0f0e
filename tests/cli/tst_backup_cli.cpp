// velisto-render --backup and --restore run as a scheduled job runs them:
// in the C locale, the password from a file, the result in the exit code.
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct RunResult {
    int exitCode = -1;
    QString errorOutput;
    QString output;
};

// Runs velisto-render in folder as cron would: with the C locale.
RunResult runRender(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELISTO_RENDER_PATH), arguments);
    RunResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.errorOutput = QString::fromUtf8(process.readAllStandardError());
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    return result;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QMap<QString, QByteArray> filesBelow(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(root).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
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
        QTest::newRow("Passwortdatei mit CR LF") << QByteArray("geheim\r\nzweite Zeile\r\n");
    }
    void backsUpAndRestores()
    {
        QFETCH(QByteArray, passwordFile);
        QTemporaryDir dir;
        writeFile(dir.filePath("Praxis/data/bild8.bmp"), "255\r\n");
        writeFile(dir.filePath("Praxis/AuraEval/Jürgen Müller010320260930.dat"), "Jürgen Müller\r\n");
        QStringList password;
        if (!passwordFile.isEmpty()) {
            writeFile(dir.filePath("passwort"), passwordFile);
            password << QStringLiteral("--password-file") << QStringLiteral("passwort");
        }
        const RunResult backup = runRender(dir.path(), QStringList{"--backup", "Sicherung.zip", "--data-root", "Praxis"}
                                                           + password);
        QCOMPARE(backup.errorOutput, QString());
        QCOMPARE(backup.exitCode, 0);
        QVERIFY2(backup.output.startsWith(QStringLiteral("Gesichert: 2 Dateien, 0,0 MB aus ")),
                 qPrintable(backup.output));

        const RunResult restore = runRender(dir.path(), QStringList{"--restore", "Sicherung.zip", "Neu"} + password);
        QCOMPARE(restore.errorOutput, QString());
        QCOMPARE(restore.exitCode, 0);
        QCOMPARE(restore.output, QStringLiteral("Wiederhergestellt und geprüft: 2 Dateien, 0,0 MB in Neu.\n"));
        QCOMPARE(filesBelow(dir.filePath("Neu")), filesBelow(dir.filePath("Praxis")));
    }

    void failsWithAMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("falsches Passwort")
            << QStringList{"--restore", "Sicherung.zip", "Neu", "--password-file", "falsch"} << 1
            << "Das Passwort ist falsch";
        QTest::newRow("Passwort fehlt") << QStringList{"--restore", "Sicherung.zip", "Neu"} << 1
                                        << "sie braucht ihr Passwort";
        QTest::newRow("Ordner nicht leer")
            << QStringList{"--restore", "Sicherung.zip", "Praxis", "--password-file", "richtig"} << 1
            << "ist nicht leer";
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
        writeFile(dir.filePath("Praxis/data/bild8.bmp"), "255\r\n");
        writeFile(dir.filePath("richtig"), "richtig\n");
        writeFile(dir.filePath("falsch"), "falsch\n");
        writeFile(dir.filePath("leer"), "\n");
        QCOMPARE(runRender(dir.path(),
                           {"--backup", "Sicherung.zip", "--data-root", "Praxis", "--password-file", "richtig"})
                     .exitCode,
                 0);
        const RunResult run = runRender(dir.path(), arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.errorOutput.contains(message), qPrintable(run.errorOutput));
        QVERIFY(!QFileInfo::exists(dir.filePath("Neu")));
        QVERIFY(!QFileInfo::exists(dir.filePath("B.zip")));
    }
};

QTEST_GUILESS_MAIN(TestBackupCli)
#include "tst_backup_cli.moc"
