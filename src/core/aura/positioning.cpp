/*
 * Turns clicks on the displayed photograph into the nine aura points. A click is scaled to a
 * photograph pixel, then judged by the current state: the first accepted point fixes row 6 and the
 * common X, the second fixes row 1, and interpolation fills in the rest. A rejected click leaves
 * the state as it was, so the next one tries the same chakra again. The caller's array carries
 * chakra 6 from one click to the next, so both must receive the same array.
 */
#include "aura/positioning.h"

#include "base/arithmetic.h"

namespace velisto {

ClickScale clickScale(int displayWidth, int displayHeight, int pictureWidth, int pictureHeight)
{
    ClickScale scale;
    if (displayWidth <= 0 || displayHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) {
        // Nothing shown: no click can land; keep the numbers finite.
        scale.H = pictureHeight;
        return scale;
    }
    scale.ScaleX = static_cast<double>(pictureWidth) / displayWidth;
    scale.ScaleY = static_cast<double>(pictureHeight) / displayHeight;
    // Only the ratio of the two scales counts: a 1280 x 960 photograph on a 640 x 480 display has
    // scales 2 and 2 and still gets 25.
    scale.MarkerPenWidth = static_cast<int>(Round(25 * scale.ScaleX / scale.ScaleY));
    scale.H = static_cast<int>(Round(displayHeight * scale.ScaleY));
    return scale;
}

AuraPointXY pictureClickPoint(int displayX, int displayY, const ClickScale &scale)
{
    // Low16 keeps the low 16 bits, so a position of -1 is stored as 65535.
    return AuraPointXY{Low16(Round(displayX * scale.ScaleX)), Low16(Round(displayY * scale.ScaleY))};
}

QString chakra6TooHighMessage() { return QStringLiteral("Chakra 6 liegt wohl zu hoch, bitte neu festlegen!"); }
QString chakra6TooLowMessage() { return QStringLiteral("Chakra 6 liegt wohl zu tief, bitte neu festlegen!"); }
QString chakra1TooHighMessage() { return QStringLiteral("Chakra 1 liegt wohl zu hoch, bitte neu festlegen!"); }
QString chakra1TooLowMessage() { return QStringLiteral("Chakra 1 liegt wohl zu tief, bitte neu festlegen!"); }
QString chakra7OutsideMessage()
{
    return QStringLiteral("Chakra 7 läge über dem oberen Bildrand, weil Chakra 6 so weit oben liegt. Bitte Chakra 1 "
                          "höher festlegen oder ein Foto mit mehr Platz über dem Kopf nehmen!");
}

std::array<long long, 9> interpolatedRows(int y6, int y1)
{
    // With y6 = 100 and y1 = 312, d is 42.4 and rows 7 to 1 become 58, 100, 142, 185, 227, 270,
    // 312. Rounding each row from y6 keeps errors from adding up. Entries 0 and 8 stay 0 here.
    const double d = (y1 - y6) / 5.0;
    std::array<long long, 9> rows{};
    rows[7] = Round(y6 - d);
    rows[6] = y6;
    rows[5] = Round(y6 + d);
    rows[4] = Round(y6 + 2 * d);
    rows[3] = Round(y6 + 3 * d);
    rows[2] = Round(y6 + 4 * d);
    rows[1] = y1;
    return rows;
}

std::array<AuraPointXY, 9> interpolateAuraPoints(std::uint16_t x6, std::uint16_t y6, std::uint16_t y1,
                                                 int pictureHeight)
{
    const std::array<long long, 9> rows = interpolatedRows(y6, y1);
    std::array<AuraPointXY, 9> points{};
    for (int k = 1; k <= 7; ++k)
        points[k] = AuraPointXY{x6, Low16(rows[k])};
    points[8] = AuraPointXY{x6, 0};
    points[0] = AuraPointXY{x6, Low16(pictureHeight)};
    return points;
}

QString pictureTooLowMessage(const QString &path, int width, int height)
{
    return QStringLiteral("Das Bild %1 ist mit %2 x %3 Pixeln zu niedrig: auf weniger als %4 Zeilen lassen sich die "
                          "Chakren nicht festlegen. Bitte laden Sie ein größeres Foto.")
        .arg(path)
        .arg(width)
        .arg(height)
        .arg(kFewestPictureRows);
}

std::optional<QString> checkChakra6(int y6, int pictureHeight)
{
    // For a height of 480 the accepted rows are 44 to 240, both included.
    if (y6 < Round(pictureHeight / 11.0))
        return chakra6TooHighMessage();
    if (y6 > Round(pictureHeight / 2.0))
        return chakra6TooLowMessage();
    return std::nullopt;
}

std::optional<QString> checkChakra1(int y6, int y1, int pictureHeight)
{
    // With y6 = 100 and a height of 480, rows 260 to 436 pass the two range checks.
    if (y1 < y6 + Round(pictureHeight / 3.0))
        return chakra1TooHighMessage();
    if (y1 > pictureHeight - Round(pictureHeight / 11.0))
        return chakra1TooLowMessage();
    // Top to bottom the rows must climb by at least two from one point to the
    // next, from the top edge (row 0) to the bottom edge (the picture height).
    // Chakra 7 lies as far above chakra 6 as chakra 5 below it: with chakra 6
    // near the top edge, a low chakra 1 pushes it out of the picture.
    std::array<long long, 9> rows = interpolatedRows(y6, y1);
    // interpolatedRows leaves the two edge entries at 0, so the bottom edge must be set before the
    // gaps are measured.
    rows[8] = 0;
    rows[0] = pictureHeight;
    // Uses the unwrapped rows, since a negative row stored in 16 bits would look like a large one.
    // With y6 = 60, y1 = 350 puts chakra 7 at row 2 and passes; y1 = 355 puts it at row 1 and is
    // refused.
    if (rows[7] - rows[8] < 2)
        return chakra7OutsideMessage();
    for (int k = 7; k >= 1; --k) {
        if (rows[k - 1] - rows[k] < 2)
            return chakra1TooLowMessage();
    }
    return std::nullopt;
}

void ChakraPositioning::nameChanged(const QString &name)
{
    // Clearing the name leaves the state alone, so a click that is already armed stays armed.
    if (!name.isEmpty())
        m_clickState = NameTyped;
}

void ChakraPositioning::start() { m_clickState = WaitChakra6; }

ChakraPositioning::Outcome ChakraPositioning::click(int displayX, int displayY, int displayWidth, int displayHeight,
                                                    int pictureWidth, int pictureHeight,
                                                    std::array<AuraPointXY, 9> &auraPoint)
{
    const ClickScale scale = clickScale(displayWidth, displayHeight, pictureWidth, pictureHeight);
    // The outcome from place() has a default scale; the real one is filled in afterwards, for
    // rejected and ignored clicks too.
    Outcome outcome = place(pictureClickPoint(displayX, displayY, scale), scale.H, auraPoint);
    outcome.scale = scale;
    return outcome;
}

ChakraPositioning::Outcome ChakraPositioning::place(AuraPointXY point, int pictureHeight,
                                                    std::array<AuraPointXY, 9> &auraPoint)
{
    Outcome outcome;
    // No return here: the click that starts the positioning goes on to be judged as chakra 6.
    if (m_clickState == NameTyped) {
        start();
        outcome.startedPositioning = true;
    }
    const int H = pictureHeight;
    // Both edge rows are written before the state is looked at, so even an ignored click changes
    // them.
    auraPoint[8].Y = 0;
    auraPoint[0].Y = Low16(H);

    if (m_clickState == WaitChakra6) {
        auraPoint[6] = point;
        if (std::optional<QString> message = checkChakra6(auraPoint[6].Y, H)) {
            outcome.step = Step::Chakra6Rejected;
            outcome.message = *message;
            return outcome;
        }
        m_clickState = WaitChakra1;
        outcome.step = Step::Chakra6Accepted;
        return outcome;
    }
    if (m_clickState == WaitChakra1) {
        auraPoint[1] = point;
        // A rejection keeps chakra 6 and waits for chakra 1 again; placing chakra 6 anew takes a
        // call to start().
        if (std::optional<QString> message = checkChakra1(auraPoint[6].Y, auraPoint[1].Y, H)) {
            outcome.step = Step::Chakra1Rejected;
            outcome.message = *message;
            return outcome;
        }
        // Replaces all nine points, so the X of the chakra 1 click is dropped in favour of that of
        // chakra 6.
        auraPoint = interpolateAuraPoints(auraPoint[6].X, auraPoint[6].Y, auraPoint[1].Y, H);
        m_clickState = Complete;
        outcome.step = Step::Chakra1Accepted;
        return outcome;
    }
    return outcome;
}

} // namespace velisto
