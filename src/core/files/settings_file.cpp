#include "files/settings_file.h"

#include "base/arithmetic.h"
#include "base/data_root.h"
#include "base/error.h"
#include "files/file_errors.h"
#include "files/file_reading.h"
#include "files/save_file.h"
#include "files/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace velisto {
namespace {

// Line numbers (1-based) of the file's fields.
constexpr int kFirstColourLine = 2;
constexpr int kLine9 = 9;
constexpr int kSetNumberLine = 10;
constexpr int kFirstSetLine = 11;

void keepSetNumberValid(SharedState &state)
{
    if (state.QuestionSetNo < 1 || state.QuestionSetNo > kQuestionSetCount)
        state.QuestionSetNo = 1;
}

// Keeps QuestionSetNo in 1..7 however the load ends, also on an error.
struct SetNumberGuard {
    SharedState &state;
    ~SetNumberGuard() { keepSetNumberValid(state); }
};

// The message of a failed load: the file, the line and what is wrong there,
// and what becomes of the file's content.
QString settingsLoadMessage(const SharedState &state, int line, const QString &cause)
{
    const QString path = settingsFilePath(state.AppDir);
    QString message = line > 0 ? QStringLiteral("Die Einstellungsdatei %1 ist in Zeile %2 beschädigt: %3")
                                     .arg(QDir::toNativeSeparators(path))
                                     .arg(line)
                                     .arg(asSentence(cause))
                               : QStringLiteral("Die Einstellungsdatei%1 kann nicht gelesen werden. %2")
                                     .arg(namedUnlessInCause(QStringLiteral(" "), path, cause), asSentence(cause));
    if (!state.SettingsFile.keptCopy.isEmpty())
        message += QStringLiteral("\nEin früherer Inhalt ist in %1 aufbewahrt.")
                       .arg(QDir::toNativeSeparators(state.SettingsFile.keptCopy));
    return message
           + QStringLiteral("\nBevor die Einstellungen gespeichert werden, bleibt der jetzige Inhalt der "
                            "Datei in einer Kopie daneben erhalten.");
}

// The cause of a load failure in a file cut short, ending `where`.
QString cutShortCause(const QString &where)
{
    return QStringLiteral("die Datei endet %1; eine vollständige Einstellungsdatei hat %2 Zeilen")
        .arg(where)
        .arg(kSettingsLineCount);
}

// Copies the file's bytes to "NAME.beschaedigt-N", N the first number not
// taken, so that no later copy overwrites an earlier one. Returns the
// copy's path; throws Error when the copy cannot be made.
QString keepCopy(const QString &path)
{
    const QByteArray content = readRegularFile(path, std::numeric_limits<qint64>::max());
    for (int number = 1;; ++number) {
        const QString copy = path + QStringLiteral(".beschaedigt-") + QString::number(number);
        const int descriptor = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                      0666);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0)
            throw Error(fileErrorMessage(copy, errno));
        int failure = writeAll(descriptor, content.constData(), content.size());
        if (::close(descriptor) != 0 && failure == 0)
            failure = errno;
        if (failure != 0) {
            ::unlink(QFile::encodeName(copy).constData());
            throw Error(fileErrorMessage(copy, failure));
        }
        return copy;
    }
}

} // namespace

QString settingsFilePath(const QString &appDir) { return dataFilePath(appDir, QStringLiteral("bild8.bmp")); }

bool Laden(SharedState &state)
{
    SetNumberGuard guard{state};
    const QString path = settingsFilePath(state.AppDir);
    if (!QFileInfo(path).isFile())
        return false;

    int number = 0; // the line being read
    try {
        bool lastLineEnded = true;
        if (!fileHoldsTextLines(path, state.SettingsFile.lines))
            state.SettingsFile.lines = readTextLines(path, &lastLineEnded);
        const QList<QByteArray> &lines = state.SettingsFile.lines;
        // A file that ends before its last line was cut short (a copy or a
        // write broken off): damaged like a bad number, not a file whose
        // missing values are empty. Only the last line may lack its line end.
        auto line = [&lines, &number, lastLineEnded](int wanted) {
            number = wanted;
            if (number > lines.size())
                throw Error(cutShortCause(QStringLiteral("vor dieser Zeile")));
            if (number == lines.size() && !lastLineEnded && number < kSettingsLineCount)
                throw Error(cutShortCause(QStringLiteral("mitten in dieser Zeile")));
            return lines[number - 1];
        };
        state.PhotoFileName = line(1);
        for (int k = 1; k <= kChakraCount; ++k)
            state.ChakraColor[k] = parseInteger(line(kFirstColourLine + k - 1));
        state.SettingsFile.line9 = line(kLine9);
        state.QuestionSetNo = Low8(parseInteger(line(kSetNumberLine)));
        int next = kFirstSetLine;
        for (int s = 1; s <= kQuestionSetCount; ++s) {
            for (int k = 1; k <= kChakraCount; ++k)
                state.QuestionSets[s].Questions[k] = line(next++);
            state.QuestionSets[s].Title = line(next++);
        }
    } catch (const Error &error) {
        state.SettingsFile.loadFailed = true;
        throw Error(settingsLoadMessage(state, number, error.message()));
    }
    state.SettingsFile.loadFailed = false;
    return true;
}

QString Speichern(SharedState &state)
{
    QList<QByteArray> lines;
    lines.reserve(kSettingsLineCount);
    lines.append(state.PhotoDialogFileName);
    for (int k = 1; k <= kChakraCount; ++k)
        lines.append(QByteArray::number(state.ChakraColor[k]));
    lines.append(state.SettingsFile.line9);
    lines.append(QByteArray::number(state.QuestionSetNo));
    for (int s = 1; s <= kQuestionSetCount; ++s) {
        for (int k = 1; k <= kChakraCount; ++k)
            lines.append(state.QuestionSets[s].Questions[k]);
        lines.append(state.QuestionSets[s].Title);
    }
    const QString path = settingsFilePath(state.AppDir);
    QString keptCopy;
    if (state.SettingsFile.loadFailed && QFileInfo(path).isFile())
        keptCopy = keepCopy(path);
    writeTextLines(path, lines);
    state.SettingsFile.lines = lines;
    if (!keptCopy.isEmpty())
        state.SettingsFile.keptCopy = keptCopy;
    state.SettingsFile.loadFailed = false;
    return keptCopy;
}

} // namespace velisto
