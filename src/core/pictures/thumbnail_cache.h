#pragma once
// Thumbnails in the desktop's shared thumbnail cache, as file managers and
// image viewers keep them (the freedesktop thumbnail standard): PNGs of at
// most 128 pixels in <cache>/normal/, named by the MD5 of the picture's
// file:// URI, carrying the URI and the picture's modification time, and
// made again when the picture changed since. Neither reading a stored
// thumbnail nor making one holds a large picture: a stored one is checked
// for its size before it is decoded, and a new one is made from the
// picture read reduced (reduced_picture.h).
#include <QImage>
#include <QString>

namespace velisto {

constexpr int kNormalThumbnailSide = 128;
// The largest thumbnail the standard knows ("large"): a stored thumbnail of
// more pixels a side, or a file of more bytes, is no thumbnail and is made
// again, whatever its keys say.
constexpr int kLargestThumbnailSide = 256;
constexpr qint64 kLargestThumbnailBytes = qint64(1) << 20;

// $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails.
QString desktopThumbnailFolder();

// The picture's file:// URI as the standard hashes it ("file:///a/Anna%20M%C3%BCller.bmp").
QByteArray thumbnailUri(const QString &picturePath);

// Where the normal-size thumbnail of the picture lies below thumbnailFolder.
QString normalThumbnailPath(const QString &thumbnailFolder, const QString &picturePath);

// Removes the picture's thumbnails of every size the standard knows
// (normal, large, x-large, xx-large) from below thumbnailFolder, as a
// deleted picture's thumbnails must go with it. What cannot be removed is
// passed over.
void removeThumbnails(const QString &thumbnailFolder, const QString &picturePath);

// The size of the thumbnail of a picture of that size: fitting into
// 128 x 128 in proportion, at least one pixel a side (a smaller one stays as
// it is).
QSize thumbnailSize(QSize picture);

// The picture scaled to its thumbnail size.
QImage scaledThumbnail(const QImage &picture);

// The picture's thumbnail: the cached one when it is there and still
// matches the picture's time, otherwise a new one, which is then stored in
// the cache (a cache that cannot be written is passed over). A null picture
// and a warning when the picture cannot be read or anything else goes wrong:
// it throws nothing. Safe to call from any thread.
QImage cachedThumbnail(const QString &thumbnailFolder, const QString &picturePath);

} // namespace velisto
