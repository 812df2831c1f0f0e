#pragma once
// What a data-set command asks of the data-set picker (its title, the folder
// of saved data sets, the file dialog's filter for data sets kept
// elsewhere, in a comparison's second choice the first chosen set,
// whether it offers a person's history, and the data root it backs up), and
// what the picker answers.
#include "base/shared_state.h"

#include <QString>
#include <array>
#include <optional>

namespace velisto {

// The file dialog's filters for data sets elsewhere: bitmaps first, as the
// program saves them, then every picture kind velisto-render writes.
inline const QString kDataSetPictureFilter = QStringLiteral(
    "Bitmap-Dateien (*.bmp);;Bilder (*.bmp *.png *.jpg *.jpeg)");

struct DataSetChoice {
    QString title;  // "Datensatz laden", "Ersten Datensatz laden", ...
    QString folder; // AppDir/AuraEval
    QString filter; // kDataSetPictureFilter
    // The comparison's second choice: the first set's picture and questions.
    QString firstPicture;
    std::optional<std::array<QByteArray, kChakraCount + 1>> firstQuestions;
    // The picker offers "Verlauf …", which closes it and answers the
    // selected set's person.
    bool offersHistory = false;
    // Where given, the picker offers "Sichern …" of this data root (AppDir)
    // and "Wiederherstellen …" of a backup.
    QString dataRoot;
};

// Both empty when the user cancelled.
struct DataSetAnswer {
    QString picture;       // the chosen data set's picture
    QString historyPerson; // the person whose history "Verlauf …" asked for
};

} // namespace velisto
