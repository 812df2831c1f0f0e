/*
 * Turns the texts for eight subjects in three value bands into the lines of a text file and back.
 * Reading passes the file's lines to parseChakraMeanings, which lets readHeading decide where each
 * text starts; writing goes through chakraMeaningsLines, which builds its headings from the same
 * two name functions, so both directions stay in step. Because headings and texts share one file,
 * saveChakraMeanings also uses readHeading, to refuse a text that would be split on the next load.
 */
#include "handout/chakra_meanings.h"

#include "base/data_root.h"
#include "base/error.h"
#include "base/windows1252.h"
#include "files/text_file.h"

#include <QFileInfo>

namespace velisto {
namespace {

// The subject and band a heading line names, or false for any other line.
bool readHeading(const QByteArray &line, int &subject, ValueBand &band)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return false;
    // simplified() folds inner blanks, so "[ 3   hoch ]" gives the two words 3 and hoch and counts
    // as a heading; upper and lower case must match.
    const QList<QByteArray> words = trimmed.mid(1, trimmed.size() - 2).simplified().split(' ');
    if (words.size() != 2)
        return false;
    for (int s = 1; s <= kOverallMeaning; ++s) {
        for (int b = 0; b < kBandCount; ++b) {
            if (words[0] == meaningSubjectName(s).toLatin1() && words[1] == bandName(ValueBand(b)).toLatin1()) {
                subject = s;
                band = ValueBand(b);
                return true;
            }
        }
    }
    return false;
}

} // namespace

ValueBand valueBand(int percent)
{
    // 33 is Low, 34 and 66 are Middle, 67 is High; values outside 0 to 100 fall into the outer
    // bands.
    if (percent < 34)
        return ValueBand::Low;
    return percent <= 66 ? ValueBand::Middle : ValueBand::High;
}

QString bandName(ValueBand band)
{
    switch (band) {
    case ValueBand::Low: return QStringLiteral("niedrig");
    case ValueBand::Middle: return QStringLiteral("mittel");
    case ValueBand::High: break;
    }
    return QStringLiteral("hoch");
}

QString meaningSubjectName(int subject)
{
    return subject == kOverallMeaning ? QStringLiteral("Gesamt") : QString::number(subject);
}

QString chakraMeaningsPath(const QString &appDir) { return dataFilePath(appDir, QStringLiteral("Deutung.txt")); }

ChakraMeanings parseChakraMeanings(const QList<QByteArray> &lines)
{
    ChakraMeanings meanings;
    // Where the current text goes; null until the first heading. It points into the fixed array in
    // meanings, so it stays valid through the loop.
    QByteArray *text = nullptr;
    QList<QByteArray> textLines;
    auto finish = [&text, &textLines] {
        while (!textLines.isEmpty() && textLines.constLast().trimmed().isEmpty())
            textLines.removeLast();
        if (text)
            *text = textLines.join('\n');
        textLines.clear();
    };
    for (const QByteArray &line : lines) {
        int subject = 0;
        ValueBand band = ValueBand::Low;
        if (readHeading(line, subject, band)) {
            // The collected lines belong to the previous heading, so they are stored before text
            // moves on. Storing assigns rather than appends, so a repeated heading replaces the
            // earlier text, even with an empty one.
            finish();
            text = &meanings.texts[subject][int(band)];
        } else if (text) {
            textLines << line;
        }
    }
    // The last text has no heading after it that would store it.
    finish();
    return meanings;
}

QList<QByteArray> chakraMeaningsLines(const ChakraMeanings &meanings)
{
    QList<QByteArray> lines;
    for (int subject = 1; subject <= kOverallMeaning; ++subject) {
        for (int band = 0; band < kBandCount; ++band) {
            lines << (QStringLiteral("[%1 %2]").arg(meaningSubjectName(subject), bandName(ValueBand(band)))).toLatin1();
            const QByteArray &text = meanings.texts[subject][band];
            // Splitting an empty text would give one empty line, so only its heading is written.
            if (!text.isEmpty())
                lines << text.split('\n');
        }
    }
    return lines;
}

ChakraMeanings readChakraMeanings(const QString &appDir)
{
    const QString path = chakraMeaningsPath(appDir);
    if (!QFileInfo(path).isFile())
        return ChakraMeanings();
    return parseChakraMeanings(readTextLines(path));
}

void saveChakraMeanings(const QString &appDir, const ChakraMeanings &meanings)
{
    // All texts are checked before the write, so a refused one leaves the file untouched.
    for (int subject = 1; subject <= kOverallMeaning; ++subject) {
        for (int band = 0; band < kBandCount; ++band) {
            for (const QByteArray &line : meanings.texts[subject][band].split('\n')) {
                int named = 0;
                ValueBand namedBand = ValueBand::Low;
                if (readHeading(line, named, namedBand))
                    throw Error(QStringLiteral("Die Zeile „%1“ im Text %2 %3 sähe in der Datei wie der Anfang eines "
                                               "anderen Textes aus. Bitte schreiben Sie sie anders.")
                                    .arg(fromWindows1252(line.trimmed()), meaningSubjectName(subject),
                                         bandName(ValueBand(band))));
            }
        }
    }
    writeTextLines(chakraMeaningsPath(appDir), chakraMeaningsLines(meanings));
}

} // namespace velisto
