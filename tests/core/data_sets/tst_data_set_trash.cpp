// A data set goes into the desktop's trash with its companion, or stays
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

using namespace velisto;

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestDataSetTrash : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_home;
    QString m_folder;
    QString m_trash;

private slots:
    void init()
    {
        // A home of our own, so the trash is its trash, on the data's disk.
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
        QDir().mkpath(m_home.path() + QStringLiteral("/.local/share"));
        m_trash = m_home.path() + QStringLiteral("/.local/share/Trash");
        QDir(m_trash).removeRecursively();
        m_folder = m_home.path() + QStringLiteral("/AuraEval");
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    void pictureAndCompanionGoTogether_data()
    {
        QTest::addColumn<bool>("withCompanion");
        QTest::addColumn<QStringList>("trashed");
        QTest::newRow("with companion") << true << QStringList({"Anna M\u00fcller.bmp", "Anna M\u00fcller.dat"});
        QTest::newRow("picture alone") << false << QStringList({"Anna M\u00fcller.bmp"});
    }
    void pictureAndCompanionGoTogether()
    {
        QFETCH(bool, withCompanion);
        QFETCH(QStringList, trashed);
        const QString picture = m_folder + QStringLiteral("/Anna Müller.bmp");
        writeFile(picture, "BM picture");
        if (withCompanion)
            writeFile(m_folder + QStringLiteral("/Anna Müller.dat"), "Anna\r\n");
        writeFile(m_folder + QStringLiteral("/Berta.bmp"), "BM other");

        moveDataSetToTrash(picture);
        QCOMPARE(entries(m_folder), QStringList({"Berta.bmp"}));
        QCOMPARE(entries(m_trash + QStringLiteral("/files")), trashed);
        QCOMPARE(entries(m_trash + QStringLiteral("/info")).size(), trashed.size());
        QFile moved(m_trash + QStringLiteral("/files/Anna Müller.bmp"));
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), QByteArray("BM picture"));
    }

    void companionThatCannotMoveKeepsTheSetWhole()
    {
        const QString picture = m_folder + QStringLiteral("/Anna.bmp");
        const QString companion = m_folder + QStringLiteral("/Anna.dat");
        writeFile(picture, "BM picture");
        writeFile(companion, "Anna\r\n");
        // An immutable companion cannot be renamed, not even by root.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), companion}) != 0)
            QSKIP("chattr +i is not available here");
        QString message;
        try {
            moveDataSetToTrash(picture);
        } catch (const Error &error) {
            message = error.message();
        }
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), companion});
        QCOMPARE(message, QStringLiteral("Die Datendatei %1 konnte nicht in den Papierkorb verschoben werden; der "
                                         "Datensatz bleibt, wo er ist.")
                              .arg(companion));
        QCOMPARE(entries(m_folder), QStringList({"Anna.bmp", "Anna.dat"}));
        QCOMPARE(entries(m_trash + QStringLiteral("/files")), QStringList());
        QCOMPARE(entries(m_trash + QStringLiteral("/info")), QStringList());
    }

    // A fresh account without ~/.local/share: the trash is made there.
    void missingDataHomeIsMade()
    {
        QDir(m_home.path() + QStringLiteral("/.local")).removeRecursively();
        const QString picture = m_folder + QStringLiteral("/Anna.bmp");
        writeFile(picture, "BM picture");
        writeFile(m_folder + QStringLiteral("/Anna.dat"), "Anna\r\n");
        moveDataSetToTrash(picture);
        QCOMPARE(entries(m_trash + QStringLiteral("/files")), QStringList({"Anna.bmp", "Anna.dat"}));
    }

    // No trash can be made at all: Qt would put the files into "files" below
    // the current directory and call that success; they stay where they are.
    void noTrashAnywhereLeavesEverything()
    {
        writeFile(m_home.path() + QStringLiteral("/plain file"), "x");
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/plain file/share")).toLocal8Bit());
        const QString previous = QDir::currentPath();
        QDir::setCurrent(m_home.path());
        const QString picture = m_folder + QStringLiteral("/Anna.bmp");
        writeFile(picture, "BM picture");
        writeFile(m_folder + QStringLiteral("/Anna.dat"), "Anna\r\n");
        QString message;
        try {
            moveDataSetToTrash(picture);
        } catch (const Error &error) {
            message = error.message();
        }
        QDir::setCurrent(previous);
        QCOMPARE(message, QStringLiteral("Das Bild %1 konnte nicht in den Papierkorb verschoben werden; der "
                                         "Datensatz bleibt, wo er ist.")
                              .arg(picture));
        QCOMPARE(entries(m_folder), QStringList({"Anna.bmp", "Anna.dat"}));
        QVERIFY(!QFileInfo::exists(m_home.path() + QStringLiteral("/files")));
        QVERIFY(!QFileInfo::exists(m_home.path() + QStringLiteral("/info")));
    }

    void pictureThatCannotMoveLeavesEverything()
    {
        const QString picture = m_folder + QStringLiteral("/Anna.bmp");
        writeFile(picture, "BM picture");
        writeFile(m_folder + QStringLiteral("/Anna.dat"), "Anna\r\n");
        ReadOnlyFolder readOnly(m_folder);
        if (!readOnly.active())
            QSKIP("the folder cannot be made read-only here");
        QVERIFY_THROWS_EXCEPTION(Error, moveDataSetToTrash(picture));
        QCOMPARE(entries(m_folder), QStringList({"Anna.bmp", "Anna.dat"}));
        QCOMPARE(entries(m_trash + QStringLiteral("/files")), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDataSetTrash)
#include "tst_data_set_trash.moc"
