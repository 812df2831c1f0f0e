#pragma once
// Painted "photographs" of a standing person, full length, seen from the
// front: the default photograph, the photo window's start picture and the
// sitters of the example aura photographs.
#include <QColor>
#include <QImage>
#include <QSize>

namespace content {

enum class Outfit { Suit, Dress };

struct PersonLook {
    Outfit outfit = Outfit::Suit;
    QColor skin{224, 182, 150};
    QColor hair{72, 50, 34};
    QColor garment{92, 102, 128}; // jacket or dress
    QColor trousers{58, 62, 76};
    QColor accent{150, 30, 40}; // tie or belt
    bool longHair = false;
    bool faceDetails = true; // eyes, brows, nose and mouth
};

PersonLook gentlemanLook();
PersonLook ladyLook();

struct Backdrop {
    QColor top{0, 0, 0};
    QColor bottom{0, 0, 0};
};

// How the default photograph frames its person: 640 x 480, the shape of
// the photo window's picture area, so the person is shown undistorted, with
// chakra 6 and chakra 1 well inside the positioning limits.
struct PhotoFraming {
    QSize size{640, 480};
    double figureTop = 16;
    double figureHeight = 452;
};

// The person fills `figureHeight` pixels from `figureTop`, on the picture's
// vertical centre line, in front of a vertical gradient backdrop.
QImage personPhotograph(QSize size, const PersonLook &look, const Backdrop &backdrop, double figureTop,
                        double figureHeight);

} // namespace content
