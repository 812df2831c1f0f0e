/*
 * Turns descriptions of a scene into finished aura pictures. The small helpers supply looks,
 * backdrops and palettes, and helpPicture, helpDesignPicture and editorBackground combine them
 * into fixed scenes by number. Every scene ends in renderAuraScene, which paints the photograph
 * and then fills a SharedState step by step: first the points, then the colours, and only then the
 * rendering that uses both. Arrays of colours and intensities are indexed by chakra number, so
 * entry 0 is just a placeholder.
 */
#include "aura_pictures.h"

#include "aura/aura_colours.h"
#include "aura/aura_renderer.h"
#include "aura/positioning.h"
#include "base/shared_state.h"
#include "human_figure.h"
#include "traditional_colours.h"

#include <cmath>

namespace content {
namespace {

using Colours = std::array<QColor, 8>;
using Intensities = std::array<int, 8>;

Colours traditionalColours()
{
    // Entry 0 keeps its default, invalid QColor; renderAuraScene starts reading at 1.
    Colours colours;
    for (int k = 1; k <= 7; ++k)
        colours[static_cast<std::size_t>(k)] = traditionalChakraColour(k);
    return colours;
}

// Other choices a user might make in the colour chooser.
Colours coolColours()
{
    return {QColor(),
            QColor(0, 90, 255),
            QColor(0, 255, 200),
            QColor(0, 160, 255),
            QColor(0, 255, 120),
            QColor(120, 0, 255),
            QColor(200, 0, 255),
            QColor(255, 0, 255)};
}

Colours warmColours()
{
    return {QColor(),
            QColor(200, 0, 0),
            QColor(255, 60, 0),
            QColor(255, 150, 0),
            QColor(255, 210, 0),
            QColor(255, 0, 120),
            QColor(255, 0, 200),
            QColor(255, 240, 140)};
}

PersonLook casualLook()
{
    PersonLook look;
    look.skin = QColor(196, 148, 112);
    look.hair = QColor(30, 26, 24);
    look.garment = QColor(70, 120, 90);
    look.trousers = QColor(40, 50, 70);
    look.accent = QColor(70, 120, 90);
    return look;
}

PersonLook eveningLook()
{
    // Starts from the lady's look, so whatever is not set below stays as ladyLook() has it.
    PersonLook look = ladyLook();
    look.skin = QColor(214, 170, 140);
    look.hair = QColor(40, 30, 28);
    look.garment = QColor(110, 30, 60);
    look.accent = QColor(200, 170, 90);
    return look;
}

PersonLook silhouetteLook()
{
    PersonLook look = ladyLook();
    const QColor dark(46, 38, 58);
    look.skin = dark;
    // Hair slightly darker and garment slightly lighter than the body keep the parts
    // distinguishable: darker(115) divides the brightness by 1.15, lighter(112) multiplies it by
    // 1.12.
    look.hair = dark.darker(115);
    look.garment = dark.lighter(112);
    look.accent = dark;
    look.faceDetails = false;
    return look;
}

// Packs a colour with red in the lowest byte, then green, then blue, the layout ChakraColor uses.
// QColor(0, 90, 255) becomes 256 * 90 + 65536 * 255 = 16734720.
std::int32_t colourValue(const QColor &c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

AuraScene scene(QSize size, const PersonLook &look, const Backdrop &backdrop, const Colours &colours,
                const Intensities &intensities)
{
    // The figure takes 93 % of the height and starts 3.5 % below the top. In a picture 400 high
    // that is 372 from 14 down to 386, leaving the same margin at the bottom.
    const double height = size.height() * 0.93;
    // The values are matched by position, so their order must follow the members of AuraScene.
    return {size, look, backdrop, size.height() * 0.035, height, colours, intensities, std::nullopt};
}

AuraScene randomScene(QSize size, const PersonLook &look, const Backdrop &backdrop, std::uint64_t seed)
{
    // Colours and intensities may stay empty, because a scene with a seed never has them read.
    AuraScene s = scene(size, look, backdrop, {}, {});
    s.randomSeed = seed;
    return s;
}

const Backdrop kBlack{};
const Backdrop kStudio{QColor(34, 36, 48), QColor(6, 6, 10)};
const Backdrop kPaper{QColor(246, 244, 238), QColor(222, 220, 214)};

} // namespace

QImage renderAuraScene(const AuraScene &scene)
{
    // A fresh state for each picture, so nothing from an earlier scene can enter this one; the
    // caller gets only the image.
    velisto::SharedState state;
    return renderAuraScene(scene, state);
}

QImage renderAuraScene(const AuraScene &scene, velisto::SharedState &state)
{
    // The renderer gets its photograph as RGB888, whatever format the painting used.
    const QImage photo = personPhotograph(scene.size, scene.look, scene.backdrop, scene.figureTop, scene.figureHeight)
                             .convertToFormat(QImage::Format_RGB888);
    // The user's two clicks: root of the nose and pelvic floor of the figure.
    const QTransform toPicture = figureToTarget(scene.size.width() / 2.0, scene.figureTop, scene.figureHeight);
    // Of the brow both coordinates are used, of the pelvic floor only the height. The slight
    // sideways offset chakraCentre(1) has therefore plays no part.
    const QPointF brow = toPicture.map(chakraCentre(6));
    const QPointF pelvicFloor = toPicture.map(chakraCentre(1));

    // Coordinates are rounded to whole pixels and passed as unsigned 16-bit values, so the figure
    // has to lie inside the picture: a negative position would wrap to a large one.
    state.AuraPoint = velisto::interpolateAuraPoints(static_cast<std::uint16_t>(std::lround(brow.x())),
                                                     static_cast<std::uint16_t>(std::lround(brow.y())),
                                                     static_cast<std::uint16_t>(std::lround(pelvicFloor.y())),
                                                     scene.size.height());
    // The seed must be fixed before RandomColors draws, so that a scene gives the same picture on
    // every run.
    if (scene.randomSeed) {
        state.Random.fixSeed(*scene.randomSeed);
        velisto::RandomColors(state);
    } else {
        // Entry 0 of the state is left alone. The intensities are percentages and so fit into 8
        // bits.
        for (int k = 1; k <= 7; ++k) {
            state.ChakraColor[k] = colourValue(scene.chakraColours[static_cast<std::size_t>(k)]);
            state.ChakraIntensity[k] = static_cast<std::uint8_t>(scene.intensities[static_cast<std::size_t>(k)]);
        }
        // Comes after the loop, since it has to work with the colours and intensities just stored.
        velisto::SelectColors(state);
    }
    return velisto::renderAura(photo, state);
}

// Indices 1 to 10 have their own case; 11, like any other number, falls to the default. Scenes
// with a number instead of an intensity list are drawn at random from that seed.
QImage helpPicture(int index)
{
    const QSize size(400, 400);
    switch (index) {
    case 1:
        return renderAuraScene(
            scene(size, gentlemanLook(), kBlack, traditionalColours(), {0, 80, 75, 85, 90, 70, 80, 75}));
    case 2:
        return renderAuraScene(scene(size, ladyLook(), kBlack, traditionalColours(), {0, 55, 90, 60, 100, 85, 70, 95}));
    case 3: return renderAuraScene(randomScene(size, casualLook(), kBlack, 12));
    case 4:
        return renderAuraScene(scene(size, eveningLook(), kStudio, coolColours(), {0, 70, 80, 75, 95, 90, 100, 100}));
    case 5:
        return renderAuraScene(scene(size, gentlemanLook(), kStudio, warmColours(), {0, 100, 90, 95, 70, 60, 55, 50}));
    case 6: return renderAuraScene(randomScene(size, ladyLook(), kBlack, 2012));
    case 7:
        return renderAuraScene(
            scene(size, casualLook(), kBlack, traditionalColours(), {0, 40, 45, 60, 95, 70, 50, 45}));
    case 8: return renderAuraScene(randomScene(size, eveningLook(), kBlack, 77));
    case 9:
        return renderAuraScene(scene(size, ladyLook(), kPaper, traditionalColours(), {0, 90, 85, 80, 85, 90, 85, 90}));
    case 10:
        return renderAuraScene(scene(size, gentlemanLook(), kBlack, coolColours(), {0, 60, 65, 70, 80, 100, 100, 90}));
    default: return renderAuraScene(randomScene(size, casualLook(), kStudio, 4711));
    }
}

QImage helpDesignPicture()
{
    const QSize size(400, 400);
    // The dark figure stands on the light backdrop, the reverse of most other scenes here.
    return renderAuraScene(
        scene(size, silhouetteLook(), kPaper, traditionalColours(), {0, 85, 80, 85, 90, 80, 75, 80}));
}

QImage editorBackground(int index)
{
    // Low intensities darken the chakra colours, so the aura stays dark.
    const QSize size(790, 587);
    // Indices 1 to 8 have their own case, 9 uses the default. All intensities here stay at or
    // below 45, while the help pictures go up to 100; keep new values in that low range.
    switch (index) {
    case 1:
        return renderAuraScene(
            scene(size, gentlemanLook(), kBlack, traditionalColours(), {0, 35, 30, 35, 40, 30, 35, 30}));
    case 2: return renderAuraScene(scene(size, ladyLook(), kBlack, coolColours(), {0, 30, 35, 40, 45, 40, 40, 35}));
    case 3: return renderAuraScene(scene(size, casualLook(), kBlack, warmColours(), {0, 40, 35, 30, 30, 30, 35, 30}));
    case 4:
        return renderAuraScene(
            scene(size, eveningLook(), kBlack, traditionalColours(), {0, 30, 40, 35, 45, 35, 40, 45}));
    case 5:
        return renderAuraScene(scene(size, gentlemanLook(), kBlack, coolColours(), {0, 30, 30, 35, 40, 45, 45, 40}));
    case 6: return renderAuraScene(scene(size, ladyLook(), kBlack, warmColours(), {0, 35, 35, 30, 35, 30, 30, 25}));
    case 7:
        return renderAuraScene(
            scene(size, casualLook(), kBlack, traditionalColours(), {0, 25, 30, 35, 45, 40, 30, 35}));
    case 8: return renderAuraScene(scene(size, eveningLook(), kBlack, coolColours(), {0, 40, 40, 40, 40, 40, 40, 40}));
    default:
        return renderAuraScene(scene(size, gentlemanLook(), kBlack, warmColours(), {0, 45, 40, 35, 35, 30, 30, 30}));
    }
}

} // namespace content
