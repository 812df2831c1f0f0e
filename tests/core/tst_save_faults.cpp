// Saves that fail part-way, as on a full disk: the save runs in a child
// process whose files may not grow past a limit (RLIMIT_FSIZE). The old file
// stays whole, no temporary file is left behind, and a German message says
// what went wrong.
#include "dataset_file.h"
#include "error.h"
#include "picture_io.h"
#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velisto;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
        const SharedState state = stateWithLongTexts(root.path());
        QImage large(kind == 3 ? 40 : 200, kind == 3 ? 40 : 100, QImage::Format_RGB888);
        large.fill(Qt::darkYellow);
        auto save = [&] {
            if (kind == 0)
                Speichern(state);
            else if (kind == 1)
                EvalSpeichern(picture, state);
            else
                savePictureBmp(large, picture);
        };
        QCOMPARE(saveWithFileSizeLimit(2000, save), QStringLiteral("Die Datei wird zu groß für den Datenträger"));
        QCOMPARE(readAll(target), old);
        QCOMPARE(QDir(root.filePath(QStringLiteral("data"))).entryList(QDir::Files), QStringList{QFileInfo(target).fileName()});
        // Without the limit the same save goes through.
        QCOMPARE(saveWithFileSizeLimit(RLIM_INFINITY, save), QStringLiteral("OK"));
        QVERIFY(readAll(target).size() > 2000);
    }
};

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_save_faults.moc"
