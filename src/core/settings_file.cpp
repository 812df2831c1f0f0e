/*
 * Loads and saves the settings as a text file in which a value is known only by its line number.
 * Laden picks the lines by position and Speichern appends them in the same order, so a change to
 * one needs the same change in the other.
 */
#include "settings_file.h"

#include "arithmetic.h"
#include "data_root.h"
#include "text_file.h"

#include <QFileInfo>

namespace velisto {
namespace {

// Line numbers (1-based) of the file's fields.
constexpr int kFirstColourLine = 2;
constexpr int kLine9 = 9;
constexpr int kSetNumberLine = 10;
constexpr int kFirstSetLine = 11;

void keepSetNumberValid(SharedState &state)
{
    // A stored 0 or 8 becomes 1, as there are seven sets.
    if (state.QuestionSetNo < 1 || state.QuestionSetNo > kQuestionSetCount)
        state.QuestionSetNo = 1;
}

// Keeps QuestionSetNo in 1..7 however the load ends, also on an error.
struct SetNumberGuard {
    SharedState &state;
    ~SetNumberGuard() { keepSetNumberValid(state); }
};

} // namespace

QString settingsFilePath(const QString &appDir)
{
    // Holds text lines, despite the ending of its name.
    return dataFilePath(appDir, QStringLiteral("bild8.bmp"));
}

bool Laden(SharedState &state)
{
    // Declared before anything can return or throw, so its destructor runs on every way out.
    SetNumberGuard guard{state};
    const QString path = settingsFilePath(state.AppDir);
    if (!QFileInfo(path).isFile())
        return false;

    const QList<QByteArray> lines = readTextLines(path);
    // A line past the end of a short file reads as empty, so its field is overwritten and does not
    // keep its old value.
    auto line = [&lines](int number) { return number <= lines.size() ? lines[number - 1] : QByteArray(); };

    state.PhotoFileName = line(1);
    for (int k = 1; k <= kChakraCount; ++k)
        state.ChakraColor[k] = parseInteger(line(kFirstColourLine + k - 1));
    state.SettingsLine9 = line(kLine9);
    state.QuestionSetNo = Low8(parseInteger(line(kSetNumberLine)));
    int number = kFirstSetLine;
    for (int s = 1; s <= kQuestionSetCount; ++s) {
        for (int k = 1; k <= kChakraCount; ++k)
            state.QuestionSets[s].Questions[k] = line(number++);
        state.QuestionSets[s].Title = line(number++);
    }
    return true;
}

void Speichern(const SharedState &state)
{
    QList<QByteArray> lines;
    lines.reserve(kSettingsLineCount);
    lines.append(state.PhotoDialogFileName);
    for (int k = 1; k <= kChakraCount; ++k)
        lines.append(QByteArray::number(state.ChakraColor[k]));
    lines.append(state.SettingsLine9);
    lines.append(QByteArray::number(state.QuestionSetNo));
    for (int s = 1; s <= kQuestionSetCount; ++s) {
        for (int k = 1; k <= kChakraCount; ++k)
            lines.append(state.QuestionSets[s].Questions[k]);
        lines.append(state.QuestionSets[s].Title);
    }
    writeTextLines(settingsFilePath(state.AppDir), lines);
}

} // namespace velisto
