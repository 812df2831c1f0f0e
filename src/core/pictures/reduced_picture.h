#pragma once
// A picture file read reduced, for its thumbnail, within a memory budget
// whatever the picture's size: an uncompressed BMP row by row, each row
// reduced as it is read; a JPEG through libjpeg's reduced decoding, its rows
// reduced as they come; any other picture decoded whole by Qt, but only
// when that fits into the budget.
#include <QImage>
#include <QSize>
#include <QString>

namespace velisto {

// The most memory the making of one thumbnail may take.
constexpr qint64 kThumbnailMemoryBudget = qint64(256) << 20;

struct ReducedPicture {
    QImage picture; // RGB888, upright, no smaller than it shows in shownIn
    QSize fullSize; // the upright size of the whole picture
};

// The picture of the file reduced to no less than the size it shows at, in
// proportion, in `shownIn` (a picture that fits is read as it is). Throws
// Error with a German message when the file cannot be read, holds no
// picture, has a side above kMaxPictureSide or would take more than
// kThumbnailMemoryBudget.
ReducedPicture readReducedPicture(const QString &path, QSize shownIn);

} // namespace velisto
