#pragma once
// Placing the chakras: the user clicks chakra 6 (root of the nose), then
// chakra 1 (pelvic floor) on the displayed photograph; the other chakras are
// spaced evenly between and above them on one vertical axis. Everything here
// works on numbers only; the photo window shows the messages and markers.
#include "base/shared_state.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace velisto {

// How the displayed picture maps onto the photograph (stretched to fill the
// display, so the two scales differ in general).
struct ClickScale {
    double ScaleX = 1.0;     // photograph pixels per displayed pixel, across
    double ScaleY = 1.0;     // and down
    int MarkerPenWidth = 25; // diameter of a chakra marker in photograph pixels
    int H = 0;               // picture height, as Round(displayed height * ScaleY)
};

ClickScale clickScale(int displayWidth, int displayHeight, int pictureWidth, int pictureHeight);

// A click in display pixels as a photograph position: (Round(x * ScaleX), Round(y * ScaleY)).
AuraPointXY pictureClickPoint(int displayX, int displayY, const ClickScale &scale);

// Nine aura points at least two rows apart need a picture of this many
// rows; on a lower one every chakra placement is refused.
constexpr int kFewestPictureRows = 16;

// "Das Bild ... ist mit W x H Pixeln zu niedrig ..." for a picture lower than
// kFewestPictureRows, said once on loading instead of on every click.
QString pictureTooLowMessage(const QString &path, int width, int height);

// The four messages of rejected clicks.
QString chakra6TooHighMessage();
QString chakra6TooLowMessage();
QString chakra1TooHighMessage();
QString chakra1TooLowMessage();
// Chakra 1 accepted by the range checks, but chakra 7 would leave the picture.
QString chakra7OutsideMessage();

// The nine aura points of an accepted chakra 1 click: all X = x6, point 8 at
// row 0, point 0 at the picture height, chakras 7 and 5 to 2 spaced by
// d = (y1 - y6) / 5 and rounded each on its own.
std::array<AuraPointXY, 9> interpolateAuraPoints(std::uint16_t x6, std::uint16_t y6, std::uint16_t y1,
                                                 int pictureHeight);

// The rows of chakras 7 to 2 before they are stored as 16-bit values (chakra 7
// may lie above the picture): index k holds chakra k, for k = 2..7.
std::array<long long, 9> interpolatedRows(int y6, int y1);

// The checks of a chakra 6 click at row y6: the message, or nothing when it is
// accepted. Bounds belong to the accepted side.
std::optional<QString> checkChakra6(int y6, int pictureHeight);

// The checks of a chakra 1 click at row y1 after chakra 6 at row y6. Besides
// the two range checks, a placement whose chakra 7 would lie less than two
// rows below the top edge is refused with its own message, and one whose
// neighbouring aura points would lie less than two rows apart counts as too
// low: the renderer needs every band at least two rows high.
std::optional<QString> checkChakra1(int y6, int y1, int pictureHeight);

// The click sequence of the photo window, as plain logic.
class ChakraPositioning {
public:
    enum : std::int16_t {
        NameTyped = 33, // the next click starts the positioning, then counts as chakra 6
        WaitChakra6 = 6,
        WaitChakra1 = 1,
        Complete = 0, // complete, or not started
    };

    enum class Step {
        Ignored, // no positioning under way
        Chakra6Rejected,
        Chakra6Accepted,
        Chakra1Rejected,
        Chakra1Accepted,
    };

    struct Outcome {
        Step step = Step::Ignored;
        bool startedPositioning = false; // the click found state 33 and started first
        QString message;                 // the message to show for a rejection
        ClickScale scale;
    };

    std::int16_t clickState() const { return m_clickState; }

    // The name field changed: a non-empty name arms the first click (33).
    void nameChanged(const QString &name);
    // "Chakren positionieren": wait for the chakra 6 click.
    void start();

    // A click at display position (x, y). Writes the clicked point (also when
    // rejected, as the next click overwrites it), the edge rows and, when
    // chakra 1 is accepted, all nine points.
    Outcome click(int displayX, int displayY, int displayWidth, int displayHeight, int pictureWidth, int pictureHeight,
                  std::array<AuraPointXY, 9> &auraPoint);

    // The same for a pixel of the picture given directly (a suggested point,
    // which a click's screen rounding could not reach on a large
    // photograph): the checks, messages and points of a click there.
    Outcome place(AuraPointXY point, int pictureHeight, std::array<AuraPointXY, 9> &auraPoint);

private:
    std::int16_t m_clickState = Complete;
};

} // namespace velisto
