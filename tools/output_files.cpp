/*
 * Works out the output folders below the repository and writes finished pictures into them,
 * printing the path and size of each one written.
 */
#include "output_files.h"

#include "base/error.h"
#include "pictures/picture_io.h"

#include <QColor>
#include <cstdio>

namespace content {

OutputFolders outputFoldersBelow(const QString &repository)
{
    const QDir repo(repository);
    OutputFolders folders{QDir(repo.filePath("src/ui/resources")), QDir(repo.filePath("root/data")),
                          QDir(repo.filePath("root/Fotos")),       QDir(repo.filePath("root/AuraEval")),
                          QDir(repo.filePath("content/desktop")),  QDir(repo.filePath("content/texts"))};
    // The texts folder is left out on purpose: it holds sources, so it is not created when absent.
    for (const QDir *dir : {&folders.resources, &folders.data, &folders.photos, &folders.auraEval, &folders.desktop})
        QDir().mkpath(dir->path());
    return folders;
}

void writePng(const QImage &picture, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    // A failed save becomes an exception, so the line below is printed for written pictures only.
    if (!picture.save(path, "PNG"))
        throw velisto::Error(velisto::cannotOpenMessage(path));
    std::printf("%s  %d x %d\n", qPrintable(path), picture.width(), picture.height());
}

void writeBmp(const QImage &picture, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    velisto::savePictureBmp(picture, path);
    std::printf("%s  %d x %d\n", qPrintable(path), picture.width(), picture.height());
}

void snapDarkPixelsToBlack(QImage &picture, int limit)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // All three channels must be below the limit: with 70, (69, 69, 69) turns black, while
            // (0, 0, 75) keeps its colour.
            if (c.red() < limit && c.green() < limit && c.blue() < limit)
                picture.setPixelColor(x, y, Qt::black);
        }
}

} // namespace content
