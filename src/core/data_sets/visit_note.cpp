#include "data_sets/visit_note.h"

#include "data_sets/data_set_members.h"
#include "files/file_reading.h"

#include <QFileInfo>

namespace velisto {
namespace {

ContentWriter noteContent(const QString &note)
{
    const QByteArray bytes = note.toUtf8();
    return [bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); };
}

} // namespace

QString readVisitNote(const QString &picturePath)
{
    const QString path = dataSetNoteName(picturePath);
    if (!QFileInfo::exists(path))
        return QString();
    return QString::fromUtf8(readRegularFile(path, kLargestNoteBytes));
}

QList<FileToSave> visitNoteFiles(const QString &picturePath, const QString &note)
{
    const QString path = dataSetNoteName(picturePath);
    // A picture named "x.txt" would be its own note: the set keeps none.
    if (path.compare(picturePath, Qt::CaseInsensitive) == 0 || (note.isEmpty() && !QFileInfo::exists(path)))
        return {};
    // Named by the program beside the picture: never written through a link.
    return {{path, noteContent(note), LinkAtTarget::Refused}};
}

void saveVisitNote(const QString &picturePath, const QString &note)
{
    saveTogether({{dataSetNoteName(picturePath), noteContent(note), LinkAtTarget::Refused}});
}

} // namespace velisto
