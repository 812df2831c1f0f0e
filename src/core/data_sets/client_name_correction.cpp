/*
 * Plans a name correction completely before it changes anything. The loop over the person's
 * pictures works out a new path for each file of a set, checks it for clashes and collects the
 * renames and the rewritten companions. Only after the last set has passed does one saveTogether
 * call receive both lists, so an Error thrown in the loop leaves the folder as it was.
 */
#include "data_sets/client_name_correction.h"

#include "base/error.h"
#include "base/windows1252.h"
#include "data_sets/data_set_file.h"
#include "data_sets/data_set_members.h"
#include "files/file_reading.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <limits>

namespace velisto {
namespace {

// The companion with its first line, the name, replaced; every other byte
// stays as it is.
QByteArray withNameLine(const QByteArray &companion, const QByteArray &name)
{
    // Without a line break the whole companion is the name line, so the new name replaces all of
    // it.
    const qsizetype end = companion.indexOf('\n');
    if (end < 0)
        return name + "\r\n";
    // The new line ends as the old one did. In "Anna\r\n15.12.2026" the break is at 5, the byte
    // before it is a carriage return, and the rest is kept from 6 on.
    const bool crlf = end > 0 && companion[end - 1] == '\r';
    return name + (crlf ? "\r\n" : "\n") + companion.mid(end + 1);
}

// Going through the note's name cuts the base exactly where the note does: "Dr. Test.bmp" gives
// "Dr. Test.txt" and so "Dr. Test".
QString pictureBase(const QString &picturePath) { return QFileInfo(dataSetNoteName(picturePath)).completeBaseName(); }

} // namespace

QString correctedFileName(const QString &fileName, const QString &pictureBaseName, const QString &newName)
{
    // Matches the unbroken run of digits at the very end, or nothing: digits earlier in the name
    // are not kept.
    static const QRegularExpression dateAndTimeDigits(QStringLiteral("\\d*$"));
    const QString digits = dateAndTimeDigits.match(pictureBaseName).captured();
    QString name = newName.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name + digits + fileName.mid(pictureBaseName.size());
}

int correctClientName(const ClientHistory &history, const QString &newName, const SaveStepObserver &afterStep)
{
    const QString name = newName.trimmed();
    if (name.isEmpty())
        throw Error(QStringLiteral("Bitte geben Sie den berichtigten Namen ein."));
    if (!fitsWindows1252(name))
        throw Error(QStringLiteral("Der Name „%1“ enthält Zeichen, die die Datendatei nicht speichern kann; es wurde "
                                   "nichts geändert.")
                        .arg(name));
    const QByteArray nameLine = toWindows1252(name);

    QList<FileRename> renames;
    QList<FileToSave> companions;
    // Holds the new path of every file, also of those whose name stays, so that two sets ending up
    // under one name are noticed.
    QSet<QString> newPaths;
    int changed = 0;
    for (const QString &picture : picturesOf(history)) {
        const QString base = pictureBase(picture);
        const QString companion = companionName(picture);
        for (const QString &file : filesOfDataSet(picture)) {
            const QFileInfo info(file);
            const QString renamed = info.dir().filePath(correctedFileName(info.fileName(), base, name));
            if (newPaths.contains(renamed))
                throw Error(QStringLiteral("Zwei Besuche bekämen denselben Dateinamen %1; es wurde nichts geändert.")
                                .arg(QDir::toNativeSeparators(renamed)));
            newPaths.insert(renamed);
            if (renamed != file) {
                // exists() follows links and is false for one whose target is gone, hence the
                // second test. A name still held by another file of this same correction counts as
                // taken too.
                if (QFileInfo::exists(renamed) || QFileInfo(renamed).isSymLink())
                    throw Error(QStringLiteral("Die Datei %1 gibt es schon; der Name wurde nicht berichtigt, es wurde "
                                               "nichts geändert.")
                                    .arg(QDir::toNativeSeparators(renamed)));
                renames.append({file, renamed});
            }
            // Rewritten even if the file name stays the same, since the name line inside may still
            // differ.
            if (file == companion) {
                const QByteArray content = withNameLine(readRegularFile(file, std::numeric_limits<qint64>::max()),
                                                        nameLine);
                // The lambda holds its own copy of content, because it runs in saveTogether, after
                // this pass of the loop has ended.
                companions.append(
                    {renamed, [content](QIODevice &out) { return out.write(content) == content.size(); }});
            }
            // A companion both renamed and rewritten counts once: a set of picture, companion and
            // note gives 3.
            if (renamed != file || file == companion)
                ++changed;
        }
    }
    if (renames.isEmpty() && companions.isEmpty())
        return 0;
    saveTogether(companions, renames, afterStep);
    return changed;
}

} // namespace velisto
