#pragma once
// Where the photo window shows its positioning template, the small picture
// beside the photograph that points out where to click. All sizes are in
// pixels of the control that shows the photograph.
#include <QRect>
#include <QRectF>

namespace velisto {

// The template's top while chakra 6 is clicked: an eighth of the shown
// picture's height down, Round(height / 8).
int templateTopForChakra6(int pictureHeight);

// Its top while chakra 1 is clicked: its bottom a ninth of the picture's
// height, Round(height / 9), above the picture's bottom.
int templateTopForChakra1(int pictureHeight, int templateHeight);

// Its place once the full-screen button was used, at the given top: in full
// screen Round(width / 1.2) from the left, Round(width / 7.1) wide and 1.5
// times that high (rounded); at the normal size at 530, 92 x 138.
QRect templatePlace(int pictureWidth, int top, bool fullScreen);

// The template's place kept clear of `ring` (a suggested point's ring):
// where it would cover the ring, the same place mirrored to the other side
// of the picture, which spans `pictureLeft` to pictureLeft + pictureWidth.
QRect templateClearOf(const QRect &place, const QRectF &ring, int pictureLeft, int pictureWidth);

} // namespace velisto
