/*
 * Derives the file names of a data set, writes its companion text and reads it back. dataSetLines
 * and EvalLaden are two halves of one format without labels: a value is known only by its line's
 * position, so both must change together. dataSetFiles collects picture, companion and note for
 * one joint save, which saveDataSet runs with a BMP picture, while EvalSpeichern writes the
 * companion alone.
 */
#include "data_sets/data_set_file.h"

#include "base/arithmetic.h"
#include "base/error.h"
#include "data_sets/visit_note.h"
#include "files/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace velisto {

QString companionName(const QString &imagePath)
{
    // Cutting three characters from "folder/ab" would take the separator too and give "folderdat",
    // a file outside the folder.
    if (QFileInfo(imagePath).fileName().size() < 3)
        return imagePath + QStringLiteral("dat");
    // Three characters go whatever they are, the dot is not looked for: "Anna.jpeg" becomes
    // "Anna.jdat".
    return imagePath.chopped(3) + QStringLiteral("dat");
}

QString dataSetPictureName(const QString &chosen)
{
    const QString name = QFileInfo(chosen).fileName();
    // Where the dot of a three-character extension must be: index 1 in "x.png". In a name under
    // four characters it is negative, which hasExtension tests before it reads the character.
    // "Anna.jpeg" has "j" there and becomes "Anna.jpeg.bmp".
    const qsizetype dot = name.size() - 4;
    const bool hasExtension = dot >= 0 && name.at(dot) == QLatin1Char('.')
                              && std::all_of(name.cbegin() + dot + 1, name.cend(),
                                             [](QChar c) { return c.isLetterOrNumber(); });
    return hasExtension ? chosen : chosen + QStringLiteral(".bmp");
}

QByteArray defaultDataSetName(const SharedState &state)
{
    // The cut comes before the separators are removed, so 10 and 5 count the dots and the colon:
    // "14:05 Uhr" is cut to "14:05", then becomes "1405".
    QByteArray name = state.PersonName + state.RecordDate.left(10).replace('.', "")
                      + state.RecordTime.left(5).replace(':', "");
    // A slash or backslash would point the dialog into another folder.
    return name.replace('/', '-').replace('\\', '-');
}

namespace {

QList<QByteArray> dataSetLines(const SharedState &state)
{
    QList<QByteArray> lines{state.PersonName, state.RecordDate, state.RecordTime};
    for (int p = 0; p < kAuraPointCount; ++p) {
        const Rgb &colour = state.AuraColor[p];
        lines << QByteArray::number(colour.red) << QByteArray::number(colour.green) << QByteArray::number(colour.blue);
    }
    for (int k = 1; k <= kChakraCount; ++k)
        lines << QByteArray::number(state.ChakraIntensity[k]);
    for (int p = 0; p < kAuraPointCount; ++p)
        lines << QByteArray::number(state.AuraPoint[p].X) << QByteArray::number(state.AuraPoint[p].Y);
    for (int k = 1; k <= kChakraCount; ++k)
        lines << state.ChakraText[k];
    return lines;
}

} // namespace

void EvalSpeichern(const QString &imagePath, const SharedState &state)
{
    writeTextLines(companionName(imagePath), dataSetLines(state));
}

QList<FileToSave> dataSetFiles(const QImage &picture, const QString &imagePath, const SharedState &state,
                               PictureFormat format, int jpegQuality)
{
    // Compared without regard to case below, because "Anna.DAT" gets the companion "Anna.dat", the
    // same file where the file system ignores case.
    const QString companion = companionName(imagePath);
    // "Anna.dat" would be its own companion: the text would overwrite the picture.
    if (companion.compare(imagePath, Qt::CaseInsensitive) == 0)
        throw Error(QStringLiteral("Der Name %1 endet auf „dat“: die Datendatei hätte denselben Namen wie das Bild "
                                   "und würde es überschreiben. Bitte wählen Sie einen anderen Namen, zum Beispiel "
                                   "mit „.bmp“ am Ende.")
                        .arg(QDir::toNativeSeparators(imagePath)));
    // The picture's name was chosen by the user; the companion's and the
    // note's are only derived from it and may be links planted in a copied
    // folder. A note typed before the set was saved is written now, and an
    // old set's note under this name goes.
    return QList<FileToSave>{{imagePath, pictureContent(picture, format, jpegQuality)},
                             {companion, textLinesContent(dataSetLines(state)), LinkAtTarget::Refused}}
           + visitNoteFiles(imagePath, state.VisitNote);
}

void saveDataSet(const QImage &picture, const QString &imagePath, const SharedState &state)
{
    saveTogether(dataSetFiles(picture, imagePath, state, PictureFormat::Bmp));
}

bool EvalLaden(const QString &imagePath, SharedState &state)
{
    const QString path = companionName(imagePath);
    // A folder of that name counts as no companion too.
    if (!QFileInfo(path).isFile())
        return false;

    const QList<QByteArray> lines = readTextLines(path);
    int next = 0;
    // Past the end of a short file each call gives an empty text instead of reading outside the
    // list; for a number line that empty text goes to parseInteger.
    auto text = [&]() { return next < lines.size() ? lines[next++] : (++next, QByteArray()); };
    auto number = [&]() { return parseInteger(text()); };

    state.PersonName = text();
    state.RecordDate = text();
    state.RecordTime = text();
    // Each number() call takes the next line, so the reads stay separate statements in the order
    // written; inside one expression their order could be left open.
    for (int p = 0; p < kAuraPointCount; ++p) {
        state.AuraColor[p].red = Low8(number());
        state.AuraColor[p].green = Low8(number());
        state.AuraColor[p].blue = Low8(number());
    }
    for (int k = 1; k <= kChakraCount; ++k)
        state.ChakraIntensity[k] = Low8(number());
    for (int p = 0; p < kAuraPointCount; ++p) {
        state.AuraPoint[p].X = Low16(number());
        state.AuraPoint[p].Y = Low16(number());
    }
    for (int k = 1; k <= kChakraCount; ++k)
        state.ChakraText[k] = text();
    return true;
}

} // namespace velisto
