#pragma once
// The part of a photograph the user chooses before placing the chakras: a
// frame of the photo window's proportions (4:3, as 640 x 480), in pixels of
// the upright photograph. Every move, corner drag and size step goes through
// these functions, which keep the frame exactly 4:3, inside the photograph
// and at least as large as the chakra positioning needs.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace velisto {

// Whether the photograph's proportions differ from 4:3 by more than 1 %.
bool differsFromFourThree(QSize photo);

// A frame is 4k x 3k pixels, so its proportion is exact and it shows
// undistorted in every 4:3 rectangle. The smallest frame has the rows the
// positioning needs (24 x 18).
QSize minimumFrameSize();

// The fewest screen pixels a frame is shown wide: enough room inside it,
// beside its corner handles, for a press that moves it.
constexpr int kLeastFrameOnScreen = 40;

// The least width, in photograph pixels, of a frame on the photograph shown
// `shownWidth` screen pixels wide: what shows kLeastFrameOnScreen wide (as
// a frame's width, a multiple of 4), never less than the smallest frame.
int leastFrameWidth(QSize photo, int shownWidth);

// Whether the photograph can hold the smallest frame at all.
bool holdsMinimumFrame(QSize photo);

// The largest frame that fits, centred: where a new choice starts.
QRect largestCentredFrame(QSize photo);

// "Ganzes Bild mit Rand": the smallest frame of 4k x 3k pixels around the
// whole photograph, centred on it; it reaches over the photograph's edges
// (by black bars) where the proportions differ.
QRect borderedWholeFrame(QSize photo);

// The fewest photograph pixels a part has to print well on a page: below
// them the print shows the photograph's pixels.
constexpr QSize kGoodPrintPart(800, 600);
bool tooSmallToPrintWell(QSize part);

// Where a choice starts when a part was taken before: that part, when it is
// a frame these rules allow (4k x 3k, at least the smallest, inside the
// photograph); else (the whole photograph of other proportions, or no part
// yet) the largest centred frame.
QRect startingFrame(QSize photo, const std::optional<QRect> &partBefore);

// The frame moved by `offset` photograph pixels, kept inside the photograph.
QRect movedFrame(const QRect &frame, QPoint offset, QSize photo);

enum class FrameCorner { TopLeft, TopRight, BottomLeft, BottomRight };

// The frame while `corner` is dragged to `pointer` (photograph pixels): the
// opposite corner stays, the dragged one follows the pointer along the
// direction that needs the larger frame, the proportion stays 4:3, and the
// size is limited by the photograph's edges and the minimum, or by
// `leastWidth` where that is larger (see leastFrameWidth).
QRect cornerDraggedFrame(const QRect &frame, FrameCorner corner, QPointF pointer, QSize photo, int leastWidth = 0);

// The frame grown (steps > 0) or shrunk (steps < 0) about its centre by a
// tenth per step (a mouse-wheel notch, + or -), moved back inside the
// photograph where it grew over an edge, and limited to the largest and the
// smallest frame (or `leastWidth`, where that is larger).
QRect steppedFrame(const QRect &frame, int steps, QSize photo, int leastWidth = 0);

// How far one arrow key moves the frame: a hundredth of the photograph's
// longer side, at least one pixel.
int arrowStep(QSize photo);

// How far Shift with an arrow key moves the frame in `direction` (one of the
// four unit steps): a tenth of the photograph's width across, a tenth of its
// height up and down, at least one pixel.
QPoint largeArrowOffset(QPoint direction, QSize photo);

// Why a rectangle cannot be cut out of the photograph for the positioning
// (not inside it, or too low for the chakras), in German; nothing when it
// can. Any proportion is allowed here: the batch renderer shows no picture.
std::optional<QString> cropProblem(const QRect &part, QSize photo);

// Where a picture is shown in proportion in an area: as large as fits,
// centred (the rest of the area stays black).
QRect fittedRect(QSize picture, QSize area);

} // namespace velisto
