#include "pictures/picture_part.h"

namespace velisto {

QImage pictureInPlace(const QImage &picture, const QRect &part)
{
    if (part == picture.rect() || picture.isNull())
        return picture;
    const QRect inside = part & picture.rect();
    if (inside.isEmpty())
        return QImage();
    // The whole picture's own handle travels with the part and goes with it.
    auto *whole = new QImage(picture);
    const uchar *first = whole->constScanLine(inside.y()) + qsizetype(inside.x()) * whole->depth() / 8;
    QImage view(
        first, inside.width(), inside.height(), whole->bytesPerLine(), whole->format(),
        [](void *held) { delete static_cast<QImage *>(held); }, whole);
    view.setColorTable(whole->colorTable());
    return view;
}

} // namespace velisto
