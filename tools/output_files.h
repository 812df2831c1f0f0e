#pragma once
// Where the generator writes, and the two ways it writes a picture: PNG for
// pictures compiled into the program, 24-bit BMP for the data root.
#include <QDir>
#include <QImage>
#include <QString>

namespace content {

struct OutputFolders {
    QDir resources; // src/ui/resources
    QDir data;      // root/data
    QDir photos;    // root/Fotos
    QDir auraEval;  // root/AuraEval
    QDir desktop;   // content/desktop
    QDir texts;     // content/texts (sources of the shipped texts)
};

// The folders below the repository; creates the output folders.
OutputFolders outputFoldersBelow(const QString &repository);

void writePng(const QImage &picture, const QDir &folder, const QString &name);
void writeBmp(const QImage &picture, const QDir &folder, const QString &name);

// Pixels darker than `limit` in every channel become pure black, so a
// picture shown with black as its see-through colour has no dark fringe.
void snapDarkPixelsToBlack(QImage &picture, int limit);

} // namespace content
