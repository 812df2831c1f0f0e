/*
 * Computes the picture pixel by pixel and encodes it during the first call; later calls only
 * return the stored path.
 */
#include "camera_jpeg.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

const QString &cameraJpeg()
{
    // Constructed before path, whose initialiser writes into it; being static, it keeps the file
    // until the process exits.
    static QTemporaryDir folder;
    static const QString path = [] {
        QImage picture(kCameraWidth, kCameraHeight, QImage::Format_RGB32);
        for (int y = 0; y < kCameraHeight; ++y) {
            auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < kCameraWidth; ++x)
                row[x] = qRgb(x * 255 / kCameraWidth, y * 255 / kCameraHeight, (x * 7 + y * 13) % 256);
        }
        const QString file = folder.filePath(QStringLiteral("kamera.jpg"));
        QImageWriter writer(file, "jpg");
        writer.setQuality(90);
        writer.write(picture);
        return file;
    }();
    return path;
}
