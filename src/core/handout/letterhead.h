#pragma once
// The practice's letterhead on a printed page: its logo at the top right,
// its name and address at the top left above a thin rule, and a footer line
// with phone, e-mail, web address and "Seite N von M". It lies in the
// page's top and bottom margins, which the pages leave free, measured in
// millimetres of an A4 page whatever the device's resolution.
#include "handout/practice_details.h"

#include <QImage>
#include <QRect>

class QPainter;

namespace velisto {

struct Letterhead {
    PracticeDetails practice;
    QImage logo; // null: no logo; one picture for all pages, so a PDF holds it once

    // Without practice details no page carries a letterhead.
    bool isEmpty() const { return practice.isEmpty(); }
};

// The letterhead of the data root: data/praxis.ini and its logo.
Letterhead readLetterhead(const QString &appDir);

struct LetterheadRects {
    QRect text;   // name and address lines
    QRect logo;   // the box the logo is fitted into, against its right edge
    int rule = 0; // the thin line under the letterhead
    QRect footer; // the footer line
    int footerRule = 0;
    QRect content; // what lies between the rules, for a page that fills its whole area
};

// Where the letterhead goes on a page of the given printable size in device
// pixels, portrait or landscape.
LetterheadRects letterheadRects(int pageWidth, int pageHeight);

// The logo's rectangle: its proportions kept, as large as the box allows,
// against the box's top right corner.
QRect logoPlace(const QRect &box, QSize logoSize);

// "Telefon 030 1234 · E-Mail praxis@beispiel.de · www.beispiel.de", leaving out what is empty.
QString contactLine(const PracticeDetails &practice);

// Draws the letterhead and the footer of page `page` of `pageCount`; draws
// nothing for an empty letterhead.
void paintLetterhead(QPainter &painter, int pageWidth, int pageHeight, const Letterhead &letterhead, int page,
                     int pageCount);

} // namespace velisto
