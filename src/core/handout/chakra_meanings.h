#pragma once
// What a chakra's value means: a short text for each chakra and for the
// overall value, in three bands. They live in data/Deutung.txt
// (Windows-1252, CR LF): a line "[N niedrig]", "[N mittel]" or "[N hoch]"
// (N = 1 .. 7 or "Gesamt"), then the text's lines up to the next such line.
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

namespace velisto {

enum class ValueBand { Low, Middle, High };
constexpr int kBandCount = 3;

// niedrig below 34 %, mittel from 34 to 66 %, hoch above 66 %.
ValueBand valueBand(int percent);
// "niedrig", "mittel", "hoch".
QString bandName(ValueBand band);

// The texts are numbered as the chakras, 1 .. 7; the overall value's is 8.
constexpr int kOverallMeaning = 8;
// "1" .. "7", "Gesamt": how the file names the subject.
QString meaningSubjectName(int subject);

struct ChakraMeanings {
    // [subject 1 .. 8][band], Windows-1252, lines joined by "\n".
    std::array<std::array<QByteArray, kBandCount>, kOverallMeaning + 1> texts{};

    QByteArray text(int subject, ValueBand band) const { return texts[subject][int(band)]; }
    bool operator==(const ChakraMeanings &) const = default;
};

// data/Deutung.txt below the data root.
QString chakraMeaningsPath(const QString &appDir);

// The texts of the file's lines: lines before the first heading are passed
// over, a line in brackets that names no subject and band is a line of the
// text before, blank lines at a text's end are left out, and a text given
// twice keeps its last version.
ChakraMeanings parseChakraMeanings(const QList<QByteArray> &lines);
// The file's lines for the texts, every subject and band in order.
QList<QByteArray> chakraMeaningsLines(const ChakraMeanings &meanings);

// The texts the file holds; empty texts without a file. Throws Error when
// it exists but cannot be read.
ChakraMeanings readChakraMeanings(const QString &appDir);
// Writes the texts through the safe save. Throws Error, the old file then
// staying whole, also for a text with a line that would read as a heading.
void saveChakraMeanings(const QString &appDir, const ChakraMeanings &meanings);

} // namespace velisto
