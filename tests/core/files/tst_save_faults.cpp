// Saves that fail part-way, as on a full disk: the save runs in a child
// process whose files may not grow past a limit (RLIMIT_FSIZE). The old file
// stays whole, no temporary file is left behind, and a German message says
// what went wrong.
#include "base/error.h"
#include "data_sets/data_set_file.h"
#include "files/save_file.h"
#include "files/settings_file.h"
#include "pictures/picture_io.h"
#include "support/file_tree.h"
#include "support/picture_compare.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velisto;

namespace {

// Runs the save in a child process limited to files of `limit` bytes and
// returns the message of the Error it threw, "OK" when it did not throw.
QString saveWithFileSizeLimit(rlim_t limit, const std::function<void()> &save)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        QByteArray answer = "OK";
        try {
            save();
        } catch (const Error &error) {
            answer = error.message().toUtf8();
        }
        (void)!::write(channel[1], answer.constData(), static_cast<size_t>(answer.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return QStringLiteral("child ended abnormally");
    return QString::fromUtf8(answer);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// Sets the immutable attribute on a file for the scope (root only): it can
// then be neither replaced nor renamed nor linked.
class Immutable {
public:
    explicit Immutable(const QString &path) : m_path(path) { m_active = !path.isEmpty() && setAttribute(true); }
    ~Immutable()
    {
        if (m_active)
            setAttribute(false);
    }
    bool active() const { return m_active; }

private:
    bool setAttribute(bool on)
    {
        const int descriptor = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (descriptor < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(descriptor);
        return done;
    }
    QString m_path;
    bool m_active = false;
};

SharedState stateWithLongTexts(const QString &appDir)
{
    SharedState state;
    state.AppDir = appDir;
    state.PersonName = QByteArray(3000, 'N');
    for (int s = 1; s <= kQuestionSetCount; ++s)
        state.QuestionSets[s].Title = QByteArray(500, 'T');
    for (int k = 1; k <= kChakraCount; ++k)
        state.ChakraText[k] = QByteArray(500, 'F');
    return state;
}

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("settings") << 0;
        QTest::newRow("data set") << 1;
        QTest::newRow("picture") << 2;
        QTest::newRow("small picture, all in the write buffer") << 3;
        QTest::newRow("a writer that goes on after a failed write") << 4;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, kind);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        const QString picture = root.filePath(QStringLiteral("data/Anna.bmp"));
        const QString target = kind == 0 ? settingsFilePath(root.path()) : kind == 1 ? companionName(picture) : picture;
        // (40 x 40 pixels make a 4854-byte file: above the limit, below Qt's write buffer.)
        const QByteArray old = "die bisherige Datei, 0123456789\r\n";
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        SharedState state = stateWithLongTexts(root.path());
        QImage large(kind == 3 ? 40 : 200, kind == 3 ? 40 : 100, QImage::Format_RGB888);
        large.fill(Qt::darkYellow);
        auto save = [&] {
            if (kind == 0)
                Speichern(state);
            else if (kind == 1)
                EvalSpeichern(picture, state);
            else if (kind == 4)
                saveThroughTemporary(picture, [](QIODevice &file) {
                    file.write(QByteArray(3000, 'x'));
                    file.write("ignored failure");
                    return true;
                });
            else
                savePictureBmp(large, picture);
        };
        QCOMPARE(saveWithFileSizeLimit(2000, save),
                 QStringLiteral("Die Datei %1 wird zu groß für den Datenträger").arg(target));
        QCOMPARE(fileBytes(target), old);
        QCOMPARE(QDir(root.filePath(QStringLiteral("data"))).entryList(QDir::Files),
                 QStringList{QFileInfo(target).fileName()});
        // Without the limit the same save goes through.
        QCOMPARE(saveWithFileSizeLimit(RLIM_INFINITY, save), QStringLiteral("OK"));
        QVERIFY(fileBytes(target).size() > 2000);
    }

    // A data set over an old one is replaced whole or not at all: when the
    // companion cannot be written (the disk full after the picture) or not
    // put in place (an immutable old companion, a folder in its place), the
    // old picture and companion stay as they were, no temporary or old
    // version is left, and the message says that nothing changed.
    void dataSetSavedWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("disk full after the picture") << "full";
        QTest::newRow("old companion immutable") << "immutable";
        QTest::newRow("a folder in the companion's place") << "folder";
    }
    void dataSetSavedWholeOrNotAtAll()
    {
        QFETCH(QString, fault);
        QTemporaryDir root;
        const QString picture = root.filePath(QStringLiteral("Anna.bmp"));
        const QString companion = companionName(picture);
        const QByteArray oldPicture = "das bisherige Bild";
        const QByteArray oldCompanion = "die bisherigen Daten";
        writeFile(picture, oldPicture);
        if (fault == QLatin1String("folder"))
            QVERIFY(QDir(root.path()).mkdir(QStringLiteral("Anna.dat")));
        else
            writeFile(companion, oldCompanion);
        Immutable immutable(fault == QLatin1String("immutable") ? companion : QString());
        if (fault == QLatin1String("immutable") && !immutable.active())
            QSKIP("making a file immutable needs root and a file system with that attribute");

        const SharedState state = stateWithLongTexts(root.path()); // a companion of about 7 KB
        QImage aura(20, 10, QImage::Format_RGB888);                // a picture of 654 bytes
        aura.fill(Qt::darkYellow);
        const QString message = saveWithFileSizeLimit(fault == QLatin1String("full") ? 2000 : RLIM_INFINITY,
                                                      [&] { saveDataSet(aura, picture, state); });
        const QString cause = fault == QLatin1String("full")
                                  ? QStringLiteral("Die Datei %1 wird zu groß für den Datenträger.").arg(companion)
                              : fault == QLatin1String("immutable")
                                  ? QStringLiteral("Dateizugriff verweigert: %1.").arg(companion)
                                  : QStringLiteral("%1 ist ein Ordner, keine Datei.").arg(companion);
        // The cause ends with its full stop before the next sentence, once.
        QCOMPARE(message, cause + QStringLiteral(" Es wurde nichts geändert."));
        QCOMPARE(fileBytes(picture), oldPicture);
        if (fault != QLatin1String("folder"))
            QCOMPARE(fileBytes(companion), oldCompanion);
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("Anna.bmp"), QStringLiteral("Anna.dat")}));
    }

    // Without a fault the same save replaces both and leaves nothing else.
    void dataSetReplacesBoth()
    {
        QTemporaryDir root;
        const QString picture = root.filePath(QStringLiteral("Anna.bmp"));
        writeFile(picture, "das bisherige Bild");
        writeFile(companionName(picture), "die bisherigen Daten");
        const SharedState state = stateWithLongTexts(root.path());
        QImage aura(20, 10, QImage::Format_RGB888);
        aura.fill(Qt::darkYellow);
        saveDataSet(aura, picture, state);
        COMPARE_PICTURES(loadPicture(picture), aura);
        SharedState reread;
        QVERIFY(EvalLaden(picture, reread));
        QCOMPARE(reread.PersonName, state.PersonName);
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("Anna.bmp"), QStringLiteral("Anna.dat")}));
    }

    // A settings file that failed to load is kept in a copy before the first
    // save over it; when the copy cannot be written, the save stops and the
    // damaged file stays as it was.
    void damagedSettingsCopyFailsOnFullDisk()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        const QString path = settingsFilePath(root.path());
        const QByteArray damaged = "foto.jpg\r\n" + QByteArray(3000, '7') + "x\r\n";
        writeFile(path, damaged);
        SharedState state;
        state.AppDir = root.path();
        QVERIFY_THROWS_EXCEPTION(Error, Laden(state));
        QCOMPARE(saveWithFileSizeLimit(2000, [&] { Speichern(state); }),
                 QStringLiteral("Die Datei %1.beschaedigt-1 wird zu groß für den Datenträger").arg(path));
        QCOMPARE(fileBytes(path), damaged);
        QCOMPARE(QDir(root.filePath(QStringLiteral("data")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("bild8.bmp")});
    }
};

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_save_faults.moc"
