// Backing up the whole data root and restoring it: every file comes back
// byte for byte, sealed archives hide the names, and damaged, wrongly opened
// or hostile archives are refused without leaving anything half written.
#include "backup/data_root_backup.h"
#include "backup/data_root_restore.h"
#include "base/error.h"
#include "support/error_of.h"
#include "support/file_tree.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <archive.h>
#include <archive_entry.h>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velisto;

namespace {

SecretBytes secret(const char *text) { return SecretBytes(QByteArray(text)); }

// A small data root: settings, a text, a data set, an empty file and a
// folder of photographs; a lock file of a save in progress beside them.
void makeDataRoot(const QString &root)
{
    writeFileMakingFolders(root + "/data/bild8.bmp", "255\r\n65280\r\n");
    writeFileMakingFolders(root + "/data/Hilfe1.txt", "Hilfe\r\n");
    QByteArray picture(300000, 0);
    QRandomGenerator noise(35);
    for (char &byte : picture)
        byte = char(noise.bounded(256)); // not deflated away: a flipped byte lands in it
    writeFileMakingFolders(root + "/AuraEval/Anna Müller010320260930.bmp", picture);
    writeFileMakingFolders(root + "/AuraEval/Anna Müller010320260930.dat", "Anna Müller\r\n");
    writeFileMakingFolders(root + "/Fotos/gentleman.bmp", QByteArray(1000, 'F'));
    writeFileMakingFolders(root + "/AuraEval/.velisto-sperre", "12345\n");
    writeFileMakingFolders(root + "/AuraEval/leer.txt", QByteArray());
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// A ZIP archive as another program might have made it, with one entry of
// the given kind and name.
void writeForeignZip(const QString &path, const QByteArray &name, int fileType)
{
    archive *zip = archive_write_new();
    archive_write_set_format_zip(zip);
    QCOMPARE(archive_write_open_filename(zip, QFile::encodeName(path).constData()), ARCHIVE_OK);
    archive_entry *entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.constData());
    archive_entry_set_filetype(entry, unsigned(fileType));
    archive_entry_set_perm(entry, 0644);
    if (fileType == AE_IFLNK)
        archive_entry_set_symlink(entry, "/etc/passwd");
    archive_entry_set_size(entry, fileType == AE_IFREG ? 1 : 0);
    QCOMPARE(archive_write_header(zip, entry), ARCHIVE_OK);
    if (fileType == AE_IFREG)
        archive_write_data(zip, "x", 1);
    archive_entry_free(entry);
    archive_write_close(zip);
    archive_write_free(zip);
}

} // namespace

class TestDataRootBackup : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.filePath("Praxis");
        m_archive = m_dir.filePath("Sicherung.zip");
        m_target = m_dir.filePath("Neu");
        makeDataRoot(m_root);
    }
    void cleanup()
    {
        for (const QString &name : entriesOf(m_dir.path()))
            QFileInfo(m_dir.filePath(name)).isDir() ? (void)QDir(m_dir.filePath(name)).removeRecursively()
                                                    : (void)QFile::remove(m_dir.filePath(name));
    }

    void restoresEveryFile_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("ohne Passwort") << QByteArray();
        QTest::newRow("mit Passwort") << QByteArray("geheim äöü");
    }
    void restoresEveryFile()
    {
        QFETCH(QByteArray, password);
        QList<std::pair<qint64, qint64>> steps;
        const ArchiveSummary backup = backUpDataRoot(m_root, m_archive, SecretBytes(QByteArray(password)),
                                                     [&](qint64 done, qint64 total) {
                                                         steps.append({done, total});
                                                         return true;
                                                     });
        const QMap<QByteArray, QByteArray> expected = backedUpFiles();
        QCOMPARE(backup.files, expected.size());
        QCOMPARE(backup.archiveBytes, QFileInfo(m_archive).size());
        QVERIFY(backup.dataBytes > 300000);
        QCOMPARE(steps.last().first, steps.last().second);

        QFile archive(m_archive);
        QVERIFY(archive.open(QIODevice::ReadOnly));
        // Sealed, not even the clients' names can be read.
        QCOMPARE(archive.readAll().contains("Anna M"), password.isEmpty());

        const ArchiveSummary restored = restoreDataRoot(m_archive, m_target, SecretBytes(QByteArray(password)));
        QCOMPARE(restored.files, backup.files);
        QCOMPARE(restored.dataBytes, backup.dataBytes);
        QCOMPARE(filesBelow(m_target), expected);
    }

    // A changed byte anywhere is found: by the ZIP's own checks, by the
    // checksum list, or by the seal. Nothing of the archive is written.
    void refusesADamagedArchive_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<double>("where"); // the flipped byte's place in the file, as a share of its size
        QTest::newRow("ohne Passwort, Anfang") << QByteArray() << 0.02;
        QTest::newRow("ohne Passwort, Mitte") << QByteArray() << 0.5;
        QTest::newRow("ohne Passwort, Ende") << QByteArray() << 0.99;
        QTest::newRow("mit Passwort, Mitte") << QByteArray("geheim") << 0.5;
        QTest::newRow("mit Passwort, Ende") << QByteArray("geheim") << 0.999;
    }
    void refusesADamagedArchive()
    {
        QFETCH(QByteArray, password);
        QFETCH(double, where);
        backUpDataRoot(m_root, m_archive, SecretBytes(QByteArray(password)));
        QFile archive(m_archive);
        QVERIFY(archive.open(QIODevice::ReadWrite));
        const qint64 at = qint64(double(archive.size()) * where);
        archive.seek(at);
        char byte = 0;
        archive.getChar(&byte);
        archive.seek(at);
        archive.putChar(char(byte ^ 0x10));
        archive.close();

        const QString message = errorOf(
            [&] { restoreDataRoot(m_archive, m_target, SecretBytes(QByteArray(password))); });
        QVERIFY2(message.contains(QStringLiteral("beschädigt")) || message.contains(QStringLiteral("Prüfsumme")),
                 qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("Es wurde nichts wiederhergestellt.")), qPrintable(message));
        QVERIFY(!QFileInfo::exists(m_target));
    }

    void refusesAWrongPassword()
    {
        backUpDataRoot(m_root, m_archive, secret("richtig"));
        QVERIFY(archiveNeedsPassword(m_archive));
        QCOMPARE(errorOf([&] { restoreDataRoot(m_archive, m_target, secret("falsch")); }),
                 QStringLiteral("Das Passwort ist falsch: die Sicherung lässt sich damit nicht öffnen. Es wurde nichts "
                                "wiederhergestellt."));
        QVERIFY(errorOf([&] { restoreDataRoot(m_archive, m_target, SecretBytes()); }).contains("braucht ihr Passwort"));
        QVERIFY(!QFileInfo::exists(m_target));
    }

    // A ZIP from elsewhere is outside input: nothing outside the folder is
    // written, and nothing inside it either.
    void refusesEntriesOutsideTheFolder_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("why");
        QTest::newRow("../x") << QByteArray("../x") << int(AE_IFREG) << "hinausführt";
        QTest::newRow("data/../../x") << QByteArray("data/../../x") << int(AE_IFREG) << "hinausführt";
        QTest::newRow("/x") << QByteArray("/x") << int(AE_IFREG) << "absoluten Pfad";
        QTest::newRow("..\\x") << QByteArray("..\\x") << int(AE_IFREG) << "hinausführt";
        QTest::newRow("Verknüpfung") << QByteArray("data/x") << int(AE_IFLNK) << "eine Verknüpfung";
    }
    void refusesEntriesOutsideTheFolder()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, fileType);
        QFETCH(QString, why);
        writeForeignZip(m_archive, name, fileType);
        QDir().mkpath(m_target);
        const QString message = errorOf([&] { restoreDataRoot(m_archive, m_target, SecretBytes()); });
        QVERIFY2(message.contains(why), qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("Es wurde nichts wiederhergestellt.")), qPrintable(message));
        QCOMPARE(entriesOf(m_target), QStringList());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("x")));
        QVERIFY(!QFileInfo::exists("/x"));
    }

    void refusesAFolderThatIsNotEmpty()
    {
        backUpDataRoot(m_root, m_archive, SecretBytes());
        writeFileMakingFolders(m_target + "/data/bild8.bmp", "alt");
        QVERIFY(errorOf([&] { restoreDataRoot(m_archive, m_target, SecretBytes()); }).contains("ist nicht leer"));
        QCOMPARE(filesBelow(m_target), (QMap<QByteArray, QByteArray>{{"data/bild8.bmp", "alt"}}));
        // Over the data root itself, neither.
        QVERIFY(errorOf([&] { restoreDataRoot(m_archive, m_root, SecretBytes()); }).contains("ist nicht leer"));
        // Nor into a folder whose one file has a name Qt does not list.
        const QString other = m_dir.filePath("Anders");
        QDir().mkpath(other);
        const QByteArray latin1 = QFile::encodeName(other) + "/J\xf6rg.dat";
        ::close(::open(latin1.constData(), O_WRONLY | O_CREAT, 0644));
        QVERIFY(errorOf([&] { restoreDataRoot(m_archive, other, SecretBytes()); }).contains("ist nicht leer"));
        ::unlink(latin1.constData());
    }

    // A restore killed half-way leaves its hidden folder in the chosen
    // folder; the next restore there takes the folder for empty, removes
    // that leftover and restores every file.
    void restoresOverTheLeftoversOfAKilledRestore()
    {
        backUpDataRoot(m_root, m_archive, SecretBytes());
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            restoreDataRoot(m_archive, m_target, SecretBytes(), [](qint64 done, qint64 total) {
                if (done >= total / 2)
                    ::raise(SIGKILL);
                return true;
            });
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const QStringList left = entriesOf(m_target);
        QCOMPARE(left.size(), 1);
        QVERIFY2(left.first().startsWith(".velisto-wiederherstellen-"), qPrintable(left.first()));
        QVERIFY(!filesBelow(m_target).isEmpty());

        QCOMPARE(errorOf([&] { checkRestoreFolder(m_target); }), QString());
        restoreDataRoot(m_archive, m_target, SecretBytes());
        QCOMPARE(filesBelow(m_target), backedUpFiles());
        QVERIFY(!entriesOf(m_target).contains(left.first()));
    }

    // Only what a restore can prove is its own counts as a leftover: a real
    // folder of its hidden folder's name that no running restore holds.
    void leftoversNotProvenTheRestoresStay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("besideUsersFile");
        QTest::newRow("a link to a folder, of the hidden folder's name") << ".velisto-wiederherstellen-Ab12Cd"
                                                                         << "link" << false;
        QTest::newRow("a file of the hidden folder's name") << ".velisto-wiederherstellen-Ab12Cd"
                                                            << "file" << false;
        QTest::newRow("a folder of another name that begins so") << ".velisto-wiederherstellen-meins"
                                                                 << "folder" << false;
        QTest::newRow("a leftover beside the user's file") << ".velisto-wiederherstellen-Ab12Cd"
                                                           << "folder" << true;
    }
    void leftoversNotProvenTheRestoresStay()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, besideUsersFile);
        backUpDataRoot(m_root, m_archive, SecretBytes());
        const QString outside = m_dir.filePath("Fremd");
        writeFileMakingFolders(outside + "/Brief.txt", "fremd");
        QDir().mkpath(m_target);
        const QString path = m_target + '/' + name;
        if (kind == "link")
            QVERIFY(QFile::link(outside, path));
        else if (kind == "file")
            writeFileMakingFolders(path, "eigen");
        else
            writeFileMakingFolders(path + "/data/bild8.bmp", "halb");
        if (besideUsersFile)
            writeFileMakingFolders(m_target + "/Notiz.txt", "eigen");
        const QStringList before = entriesOf(m_target);
        const QMap<QByteArray, QByteArray> filesBefore = filesBelow(m_target);

        QVERIFY(errorOf([&] { restoreDataRoot(m_archive, m_target, SecretBytes()); }).contains("ist nicht leer"));
        QCOMPARE(entriesOf(m_target), before);
        QCOMPARE(filesBelow(m_target), filesBefore);
        QCOMPARE(filesBelow(outside), (QMap<QByteArray, QByteArray>{{"Brief.txt", "fremd"}}));
    }

    // The hidden folder of a restore that is running is no leftover: a
    // second restore into the same folder meanwhile is refused.
    void aRunningRestoresFolderIsNoLeftover()
    {
        backUpDataRoot(m_root, m_archive, SecretBytes());
        QString meanwhile;
        restoreDataRoot(m_archive, m_target, SecretBytes(), [&](qint64 done, qint64 total) {
            if (meanwhile.isNull() && done >= total / 2)
                meanwhile = errorOf([&] { checkRestoreFolder(m_target); });
            return true;
        });
        QVERIFY2(meanwhile.contains("ist nicht leer"), qPrintable(meanwhile));
        QCOMPARE(filesBelow(m_target), backedUpFiles());
    }

    // Cancelled while writing or while reading the archive back before it
    // takes its name: the archive saved before stays as it was.
    void cancellingKeepsTheOldArchive_data()
    {
        QTest::addColumn<double>("cancelAt"); // a share of the whole
        QTest::newRow("beim Schreiben") << 0.25;
        QTest::newRow("beim Nachlesen") << 0.75;
    }
    void cancellingKeepsTheOldArchive()
    {
        QFETCH(double, cancelAt);
        writeFileMakingFolders(m_archive, "die alte Sicherung");
        const QString message = errorOf([&] {
            backUpDataRoot(m_root, m_archive, SecretBytes(),
                           [&](qint64 done, qint64 total) { return double(done) < cancelAt * double(total); });
        });
        QCOMPARE(message, cancelledMessage());
        QCOMPARE(filesBelow(m_dir.path()).value("Sicherung.zip"), QByteArray("die alte Sicherung"));
        QCOMPARE(entriesOf(m_dir.path()), QStringList({"Praxis", "Sicherung.zip"}));
    }

    void cancellingARestoreLeavesNothing()
    {
        backUpDataRoot(m_root, m_archive, secret("geheim"));
        const QString message = errorOf([&] {
            restoreDataRoot(m_archive, m_target, secret("geheim"),
                            [](qint64 done, qint64 total) { return done < total / 2; });
        });
        QCOMPARE(message, cancelledMessage());
        QVERIFY(!QFileInfo::exists(m_target));
    }

    // The archive names files in UTF-8: a Latin-1 name from an old system is
    // named, and nothing is written.
    void refusesANameThatIsNotUtf8()
    {
        const QByteArray latin1 = QFile::encodeName(m_root + "/AuraEval/") + "J\xf6rg.dat";
        ::close(::open(latin1.constData(), O_WRONLY | O_CREAT, 0644));
        QVERIFY(errorOf([&] {
                    backUpDataRoot(m_root, m_archive, SecretBytes());
                }).contains(QStringLiteral("ist kein gültiges UTF-8")));
        QVERIFY(!QFileInfo::exists(m_archive));
        ::unlink(latin1.constData()); // Qt sees no such name to remove
    }

    // An archive inside the data root does not back itself up.
    void leavesTheArchiveItselfOut()
    {
        const QString inside = m_root + "/Sicherung.zip";
        backUpDataRoot(m_root, inside, SecretBytes());
        const ArchiveSummary second = backUpDataRoot(m_root, inside, SecretBytes());
        restoreDataRoot(inside, m_target, SecretBytes());
        QVERIFY(!QFileInfo::exists(m_target + "/Sicherung.zip"));
        QCOMPARE(second.files, filesBelow(m_target).size());
    }

private:
    // The data root's files a backup holds: all but the lock file.
    QMap<QByteArray, QByteArray> backedUpFiles() const
    {
        QMap<QByteArray, QByteArray> files = filesBelow(m_root);
        files.remove("AuraEval/.velisto-sperre");
        return files;
    }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_archive;
    QString m_target;
};

QTEST_GUILESS_MAIN(TestDataRootBackup)
#include "tst_data_root_backup.moc"
