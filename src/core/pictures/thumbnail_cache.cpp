#include "pictures/thumbnail_cache.h"

#include "base/error.h"
#include "base/worker_guard.h"
#include "files/file_reading.h"
#include "files/save_file.h"
#include "pictures/reduced_picture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QUrl>

namespace velisto {
namespace {

const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");

// Qt maps a PNG quality q to zlib's level (100 - q) * 9 / 91: 80 gives 1.
constexpr int kThumbnailPngQuality = 80;

QString modificationSeconds(const QFileInfo &picture)
{
    return QString::number(picture.lastModified().toSecsSinceEpoch());
}

// The stored thumbnail when it was made from this picture as it is now.
QImage currentStoredThumbnail(const QString &thumbnailPath, const QByteArray &uri, const QString &modified)
{
    // Any program may write into the cache: a planted "thumbnail" of 20000 x
    // 20000 pixels in a small file would take gigabytes decoded. Its file
    // size and its header's size are checked before anything is decoded.
    // Only a regular file is read, never through a link and never waiting
    // on a FIFO.
    std::unique_ptr<QFile> file;
    try {
        file = openRegularFile(thumbnailPath, kLargestThumbnailBytes, LinkAtPath::Refused);
    } catch (const Error &) {
        return {};
    }
    QImageReader reader(file.get(), "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kLargestThumbnailSide || size.height() > kLargestThumbnailSide)
        return {};
    // The keys from the picture read, not QImageReader::text(), which cuts keys at their first ':'.
    const QImage stored = reader.read();
    if (stored.isNull() || stored.size() != size || stored.text(kUriKey).toUtf8() != uri
        || stored.text(kMTimeKey) != modified)
        return {};
    return stored;
}

void storeThumbnail(QImage thumbnail, const QString &thumbnailPath, const QByteArray &uri, const QString &modified)
{
    // The standard keeps the cache private to the user.
    const QString folder = QFileInfo(thumbnailPath).path();
    // A cache folder that is a link leads out of the cache: nothing is stored.
    if (!QDir().mkpath(folder) || QFileInfo(folder).isSymLink())
        return;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    thumbnail.setText(kUriKey, QString::fromUtf8(uri));
    thumbnail.setText(kMTimeKey, modified);
    thumbnail.setText(QStringLiteral("Software"), QStringLiteral("Velisto-Fotografie"));
    try {
        // Written under a temporary name and renamed, so a reader never sees half a file.
        // Never through a link, and only over a regular file. zlib's fastest
        // level (Qt's PNG quality 80): the cache accepts any, and at the
        // default level compressing takes most of the thumbnail's time, for
        // a file not much smaller.
        writeFileWhole(
            thumbnailPath, [&](QIODevice &file) { return thumbnail.save(&file, "PNG", kThumbnailPngQuality); },
            LinkAtTarget::Refused);
        // Private to the user; the cache folder is private already meanwhile.
        if (!QFileInfo(thumbnailPath).isSymLink())
            QFile::setPermissions(thumbnailPath, QFile::ReadOwner | QFile::WriteOwner);
    } catch (const Error &) {
        // A full or read-only cache only costs making the thumbnail again.
    }
}

} // namespace

QString desktopThumbnailFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails");
}

QByteArray thumbnailUri(const QString &picturePath)
{
    return QUrl::fromLocalFile(QFileInfo(picturePath).absoluteFilePath()).toEncoded();
}

namespace {

// The cache file of the picture with that address: named by the address's MD5.
QString normalThumbnailPathOf(const QString &thumbnailFolder, const QByteArray &uri)
{
    const QByteArray hash = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex();
    return thumbnailFolder + QStringLiteral("/normal/") + QString::fromLatin1(hash) + QStringLiteral(".png");
}

} // namespace

QString normalThumbnailPath(const QString &thumbnailFolder, const QString &picturePath)
{
    return normalThumbnailPathOf(thumbnailFolder, thumbnailUri(picturePath));
}

void removeThumbnails(const QString &thumbnailFolder, const QString &picturePath)
{
    const QString name = QFileInfo(normalThumbnailPath(thumbnailFolder, picturePath)).fileName();
    for (const char *size : {"normal", "large", "x-large", "xx-large"})
        QFile::remove(thumbnailFolder + QLatin1Char('/') + QLatin1String(size) + QLatin1Char('/') + name);
}

QSize thumbnailSize(QSize picture)
{
    if (picture.width() <= kNormalThumbnailSide && picture.height() <= kNormalThumbnailSide)
        return picture;
    return picture.scaled(kNormalThumbnailSide, kNormalThumbnailSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

namespace {

// The picture, or a reduced copy of it, scaled to the thumbnail of a picture of `fullSize`.
QImage thumbnailOf(const QImage &picture, QSize fullSize)
{
    const QSize size = thumbnailSize(fullSize);
    if (picture.size() == size)
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage scaledThumbnail(const QImage &picture) { return thumbnailOf(picture, picture.size()); }

namespace {

QImage storedOrNewThumbnail(const QString &thumbnailFolder, const QString &picturePath)
{
    const QFileInfo picture(picturePath);
    const QByteArray uri = thumbnailUri(picturePath);
    const QString modified = modificationSeconds(picture);
    const QString thumbnailPath = normalThumbnailPathOf(thumbnailFolder, uri);
    QImage thumbnail = currentStoredThumbnail(thumbnailPath, uri, modified);
    if (!thumbnail.isNull())
        return thumbnail;
    // Read reduced to no less than twice the thumbnail's size, so the last
    // smooth step makes it look as if scaled from the whole picture.
    const ReducedPicture read = readReducedPicture(picturePath,
                                                   QSize(2 * kNormalThumbnailSide, 2 * kNormalThumbnailSide));
    thumbnail = thumbnailOf(read.picture, read.fullSize);
    storeThumbnail(thumbnail, thumbnailPath, uri, modified);
    return thumbnail;
}

} // namespace

QImage cachedThumbnail(const QString &thumbnailFolder, const QString &picturePath)
{
    // Made on workers: an exception, the Error of a picture that cannot be
    // read or any other, is no thumbnail and a warning.
    return resultOrNothing(QStringLiteral("Vorschaubild von %1").arg(picturePath),
                           [&] { return storedOrNewThumbnail(thumbnailFolder, picturePath); });
}

} // namespace velisto
