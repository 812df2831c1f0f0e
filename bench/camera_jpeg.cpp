/*
 * Paints a synthetic picture and saves it as a JPEG on the first request for each size; later
 * calls just return the stored path.
 */
#include "camera_jpeg.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

QString writeCameraJpeg(const QString &name, int width, int height)
{
    // Shared by both pictures and deleted with them at process exit, so the returned paths hold
    // until then.
    static QTemporaryDir folder;
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        // Blue climbs 7 per pixel and 13 per row, wrapping at 256: x = 37 in the top row gives 259
        // % 256 = 3.
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x * 255 / width, y * 255 / height, (x * 7 + y * 13) % 256);
    }
    const QString file = folder.filePath(name);
    QImageWriter writer(file, "jpg");
    writer.setQuality(90);
    writer.write(picture);
    return file;
}

} // namespace

const QString &cameraJpeg()
{
    static const QString path = writeCameraJpeg(QStringLiteral("kamera.jpg"), kCameraWidth, kCameraHeight);
    return path;
}

const QString &largeCameraJpeg()
{
    static const QString path = writeCameraJpeg(QStringLiteral("kamera-35mp.jpg"), kLargeCameraWidth,
                                                kLargeCameraHeight);
    return path;
}
