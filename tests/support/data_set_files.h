#pragma once
// Files for the tests of data-set lists: small pictures, companions written
// as the program writes them, and file times set by hand.
#include "base/shared_state.h"
#include "data_sets/data_set_file.h"
#include "pictures/picture_io.h"

#include <QDateTime>
#include <QFile>
#include <QImage>

namespace velisto {

using Questions = std::array<QByteArray, kChakraCount + 1>;

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

inline void setModified(const QString &path, const QDateTime &moment)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(moment, QFileDevice::FileModificationTime);
}

inline QString writePicture(const QString &path, QSize size, QColor colour = Qt::blue)
{
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(colour);
    savePictureBmp(picture, path);
    return path;
}

// "Frage 1" ... "Frage 7" for the stem "Frage ".
inline Questions questionsOf(const QByteArray &stem)
{
    Questions questions;
    for (int k = 1; k <= kChakraCount; ++k)
        questions[k] = stem + QByteArray::number(k);
    return questions;
}

// A small picture and, where a date is given, its companion.
inline QString writeDataSet(const QString &folder, const QString &fileName, const QByteArray &person = {},
                            const QByteArray &date = {}, const QByteArray &time = {},
                            const Questions &questions = questionsOf("Frage "), QColor colour = Qt::red)
{
    const QString picture = writePicture(folder + QLatin1Char('/') + fileName, QSize(64, 48), colour);
    if (!date.isEmpty()) {
        SharedState state;
        state.PersonName = person;
        state.RecordDate = date;
        state.RecordTime = time;
        state.ChakraText = questions;
        EvalSpeichern(picture, state);
    }
    return picture;
}

} // namespace velisto
