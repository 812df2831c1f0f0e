// The picker's "Sichern …" and "Wiederherstellen …" through the dialogs a
// user answers: a backup with a password or without, its restore into a new
// folder, and the boxes that refuse a wrong password or a folder in use.
#include "picker/data_set_picker.h"
#include "pictures/thumbnail_loader.h"
#include "support/file_tree.h"
#include "support/scripted_dialogs.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace velisto;

// Every test starts from the small data root that init writes and from fresh scripted dialogs.
// Answers are queued before a button is clicked, because the results are checked straight after
// the click. What the dialogs recorded (errors, informations, password purposes) and the files on
// disk are then compared.
class TestDataRootBackupCommands : public QObject {
    Q_OBJECT
private:
    // One temporary folder serves all tests of the run, so cleanup has to empty it between them.
    QTemporaryDir m_dir;
    QString m_root;
    QString m_archive;
    QString m_target;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<ThumbnailLoader> m_thumbnails;
    // Declared after the dialogs and the loader it is handed by reference, so that on destruction
    // the picker goes first.
    std::unique_ptr<DataSetPicker> m_picker;

    // A second call replaces the picker; the new one is built before the old one is destroyed. An
    // empty data root is a valid argument and stands for a picker without one.
    DataSetPicker &open(const QString &dataRoot)
    {
        DataSetChoice choice{QStringLiteral("Datensatz laden"), m_root + QStringLiteral("/AuraEval"),
                             QStringLiteral("Bitmap-Dateien (*.bmp)")};
        choice.dataRoot = dataRoot;
        m_picker = std::make_unique<DataSetPicker>(nullptr, *m_dialogs, *m_thumbnails, choice);
        m_picker->show();
        return *m_picker;
    }

    // "Sichern …" answered with the archive and the password (none: empty).
    void backUp(const QByteArray &password)
    {
        m_dialogs->fileAnswers.enqueue(m_archive);
        m_dialogs->passwordAnswers.enqueue(password);
        if (password.isEmpty())
            m_dialogs->questionAnswers.enqueue(true); // without a password: yes, all the same
        QTest::mouseClick(m_picker->backupButton, Qt::LeftButton);
        // The queued yes must have been used up. One left over would answer the restore's question
        // about starting the program later on.
        QCOMPARE(m_dialogs->questionAnswers.size(), 0);
    }

private slots:
    // Runs before each data row too. The archive is only a path here, while the target folder
    // really exists and is empty.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.filePath(QStringLiteral("Praxis"));
        m_archive = m_dir.filePath(QStringLiteral("Sicherung.zip"));
        m_target = m_dir.filePath(QStringLiteral("Neu"));
        writeFileMakingFolders(m_root + QStringLiteral("/data/bild8.bmp"), "255\r\n");
        // The file name is Unicode but the content is Latin-1, where \xfc is the ü; the escape
        // ends at the l, which is no hex digit. With bild8.bmp this makes two files of 18 bytes
        // together, which the backup later reports as "2 Dateien, 0,0 MB".
        writeFileMakingFolders(m_root + QStringLiteral("/AuraEval/Anna Müller010320260930.dat"), "Anna M\xfcller\r\n");
        QDir().mkpath(m_target);
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_thumbnails = std::make_unique<ThumbnailLoader>(m_dir.filePath(QStringLiteral("thumbnails")));
    }
    // The picker goes before the loader it was given. The loop then removes the data root, the
    // archive and the target, since a left archive would make the next test's check for its
    // absence fail.
    void cleanup()
    {
        m_picker.reset();
        m_thumbnails.reset();
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFileInfo(m_dir.filePath(name)).isDir() ? (void)QDir(m_dir.filePath(name)).removeRecursively()
                                                    : (void)QFile::remove(m_dir.filePath(name));
    }

    void offeredOnlyWithADataRoot()
    {
        open(QString());
        // isVisibleTo asks whether the button would show if the picker does, so the answer does
        // not depend on the window being on screen yet.
        QVERIFY(!m_picker->backupButton->isVisibleTo(m_picker.get()));
        QVERIFY(!m_picker->restoreButton->isVisibleTo(m_picker.get()));
        open(m_root);
        QVERIFY(m_picker->backupButton->isVisibleTo(m_picker.get()));
        QVERIFY(m_picker->restoreButton->isVisibleTo(m_picker.get()));
    }

    void backsUpAndRestores_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("mit Passwort") << QByteArray("geheim");
        QTest::newRow("ohne Passwort") << QByteArray();
    }
    // Backs the root up, restores the archive into the empty target and compares both folders file
    // by file. The same dialogs serve both halves, so the password purposes add up over them.
    void backsUpAndRestores()
    {
        QFETCH(QByteArray, password);
        open(m_root);
        backUp(password);
        QCOMPARE(m_dialogs->errors, QStringList());
        QCOMPARE(m_dialogs->passwordPurposes, QList<PasswordPurpose>{PasswordPurpose::NewBackup});
        // Questions are recorded among the informations as well: without a password there is the
        // question and the final message, with one only the message.
        QCOMPARE(m_dialogs->informations.size(), password.isEmpty() ? 2 : 1);
        if (password.isEmpty())
            QVERIFY(m_dialogs->informations.first().startsWith(QStringLiteral("Ohne Passwort sichern?")));
        QVERIFY2(m_dialogs->informations.last().startsWith(
                     QStringLiteral("Die Sicherung ist fertig, jede Datei wurde "
                                    "nachgelesen und geprüft: 2 Dateien, 0,0 MB")),
                 qPrintable(m_dialogs->informations.last()));
        QVERIFY(QFileInfo(m_archive).isFile());

        // Emptied so that the count below covers the restore alone.
        m_dialogs->informations.clear();
        m_dialogs->fileAnswers.enqueue(m_archive);
        if (!password.isEmpty())
            m_dialogs->passwordAnswers.enqueue(password);
        m_dialogs->folderAnswers.enqueue(m_target);
        m_dialogs->questionAnswers.enqueue(false); // not started there
        QTest::mouseClick(m_picker->restoreButton, Qt::LeftButton);
        QCOMPARE(m_dialogs->errors, QStringList());
        // An archive without a password is restored without asking for one: the list stays at the
        // one entry of the backup. With a password the restore adds the second.
        QCOMPARE(m_dialogs->passwordPurposes.size(), password.isEmpty() ? 1 : 2);
        QCOMPARE(m_dialogs->informations.size(), 1);
        QVERIFY2(m_dialogs->informations.first().contains(QStringLiteral("Soll das Programm jetzt mit diesem "
                                                                         "Datenordner gestartet werden?")),
                 qPrintable(m_dialogs->informations.first()));
        QCOMPARE(filesBelow(m_target), filesBelow(m_root));
    }

    void anAnswerStopsIt_data()
    {
        // An absent value and an empty one differ: the first cancels the password box, the second
        // confirms it with nothing typed, which leads to the question.
        QTest::addColumn<std::optional<QByteArray>>("password"); // nothing: the box is cancelled
        QTest::addColumn<bool>("withoutPassword");               // the answer to "Ohne Passwort sichern?"
        QTest::newRow("Passwort abgebrochen") << std::optional<QByteArray>() << true;
        QTest::newRow("ohne Passwort: Nein") << std::optional<QByteArray>(QByteArray()) << false;
    }
    void anAnswerStopsIt()
    {
        QFETCH(std::optional<QByteArray>, password);
        QFETCH(bool, withoutPassword);
        open(m_root);
        m_dialogs->fileAnswers.enqueue(m_archive);
        m_dialogs->passwordAnswers.enqueue(password);
        // In the cancelled row the yes is a trap: if the question came up after all, the backup
        // would go ahead and the archive would exist.
        m_dialogs->questionAnswers.enqueue(withoutPassword);
        QTest::mouseClick(m_picker->backupButton, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(m_archive));
        QCOMPARE(m_dialogs->errors, QStringList());
    }

    void restoreRefusals_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<bool>("folderInUse");
        QTest::addColumn<QString>("message");
        QTest::newRow("falsches Passwort") << QByteArray("falsch") << false << "Das Passwort ist falsch";
        QTest::newRow("Ordner nicht leer") << QByteArray("geheim") << true << "ist nicht leer";
    }
    // Makes a good archive with "geheim" first, so that the row's password or the used folder is
    // the one reason for the refusal.
    void restoreRefusals()
    {
        QFETCH(QByteArray, typed);
        QFETCH(bool, folderInUse);
        QFETCH(QString, message);
        open(m_root);
        backUp("geheim");
        if (folderInUse)
            writeFileMakingFolders(m_target + QStringLiteral("/data/bild8.bmp"), "alt");
        // Taken after the row's own file is written, so the comparison shows that the refused
        // restore neither changed nor added a file.
        const QMap<QByteArray, QByteArray> before = filesBelow(m_target);
        m_dialogs->fileAnswers.enqueue(m_archive);
        m_dialogs->passwordAnswers.enqueue(typed);
        m_dialogs->folderAnswers.enqueue(m_target);
        QTest::mouseClick(m_picker->restoreButton, Qt::LeftButton);
        QCOMPARE(m_dialogs->errors.size(), 1);
        QVERIFY2(m_dialogs->errors.first().contains(message), qPrintable(m_dialogs->errors.first()));
        QCOMPARE(filesBelow(m_target), before);
        // Counts folders and hidden entries too, so an empty folder or a hidden temporary file
        // left by the refused restore would show. The one entry allowed is the "data" folder made
        // above.
        QCOMPARE(QDir(m_target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
                 folderInUse ? 1 : 0);
    }
};

// Makes the QApplication the widgets need and runs the private slots. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDataRootBackupCommands)
#include "tst_data_root_backup_commands.moc"
