#pragma once
// A part of a picture used in place: its rows stay where they lie in the
// whole picture, so that taking the 4:3 part of a camera photograph copies
// nothing (a copy of 100 megapixels takes a tenth of a second, and as much
// memory again).
#include <QImage>
#include <QRect>

namespace velisto {

// The part (inside the picture) as a read-only picture on the whole one's
// pixels, which it keeps alive for as long as it or any copy of it lives.
// Writing to it detaches it into a copy of its own, as Qt does for any
// read-only picture; the whole picture is never changed through it. The
// whole picture itself where the part is all of it.
QImage pictureInPlace(const QImage &picture, const QRect &part);

} // namespace velisto
