/*
 * Loads the practice's details with its logo and draws them into the margins of a printed page.
 * letterheadRects holds the geometry: paintLetterhead draws into its text, logo and footer boxes,
 * and a page that would fill the whole sheet can be fitted into its content box. Lengths are given
 * in millimetres and turned into device pixels there, so the layout is the same at any resolution.
 * Nothing is kept between calls.
 */
#include "handout/letterhead.h"

#include "handout/page_measures.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace velisto {

Letterhead readLetterhead(const QString &appDir)
{
    Letterhead letterhead;
    // The details come first, because they name the logo file that the next step loads.
    letterhead.practice = readPracticeDetails(appDir);
    letterhead.logo = practiceLogo(appDir, letterhead.practice);
    return letterhead;
}

LetterheadRects letterheadRects(int pageWidth, int pageHeight)
{
    // Worked example: a page of 2100 x 2970 pixels has 10 pixels to the millimetre, so the logo
    // box spans x 1350 to 1949, the text box x 150 to 1299, and the content y 270 to 2789. QRect
    // takes its second corner as the last pixel inside, hence each "- 1".
    const double mm = pageMillimetre(pageWidth, pageHeight);
    auto at = [mm](double millimetres) { return int(millimetres * mm); };
    const int side = at(15);
    LetterheadRects rects;
    // Above the rule at 24 mm: the pictures of both printed pages start
    // lower (26 mm on a landscape page, 37 mm on a portrait one).
    rects.logo = QRect(QPoint(pageWidth - side - at(60), at(6)), QPoint(pageWidth - side - 1, at(22) - 1));
    rects.text = QRect(QPoint(side, at(6)), QPoint(rects.logo.left() - at(5) - 1, at(23) - 1));
    rects.rule = at(24);
    // Under the rule at 15 mm from the foot: the charts end higher (21 mm
    // on a landscape page, 28 mm on a portrait one).
    rects.footerRule = pageHeight - at(15);
    rects.footer = QRect(QPoint(side, rects.footerRule + at(1)), QPoint(pageWidth - side - 1, pageHeight - at(9) - 1));
    rects.content = QRect(QPoint(side, rects.rule + at(3)), QPoint(pageWidth - side - 1, rects.footerRule - at(3) - 1));
    return rects;
}

QRect logoPlace(const QRect &box, QSize logoSize)
{
    // A null logo has an empty size and gets a null rectangle.
    if (logoSize.isEmpty())
        return QRect();
    const QSize fitted = logoSize.scaled(box.size(), Qt::KeepAspectRatio);
    // right() is the last pixel inside the box, so one is added before the width is taken off. A
    // 400 x 200 logo in a box of 600 x 160 becomes 320 x 160, flush right.
    return QRect(QPoint(box.right() + 1 - fitted.width(), box.top()), fitted);
}

QString contactLine(const PracticeDetails &practice)
{
    QStringList parts;
    if (!practice.phone.isEmpty())
        parts << QStringLiteral("Telefon ") + practice.phone;
    if (!practice.email.isEmpty())
        parts << QStringLiteral("E-Mail ") + practice.email;
    if (!practice.web.isEmpty())
        parts << practice.web;
    return parts.join(QStringLiteral(" · "));
}

void paintLetterhead(QPainter &painter, int pageWidth, int pageHeight, const Letterhead &letterhead, int page,
                     int pageCount)
{
    if (letterhead.isEmpty())
        return;
    const double mm = pageMillimetre(pageWidth, pageHeight);
    const LetterheadRects rects = letterheadRects(pageWidth, pageHeight);
    // Pen, font and render hint change below; the matching restore() hands the painter back as it
    // came.
    painter.save();
    if (!letterhead.logo.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(logoPlace(rects.logo, letterhead.logo.size()), letterhead.logo);
    }
    painter.setPen(Qt::black);
    // This rectangle moves down by its own height after each printed line, so a missing name or
    // address line leaves no gap. A name and three address lines take 6 + 3 * 3.6 = 16.8 mm of the
    // 17 mm text box.
    QRect line = rects.text;
    const PracticeDetails &practice = letterhead.practice;
    if (!practice.name.isEmpty()) {
        painter.setFont(pageFont(5 * mm, true));
        line.setHeight(int(6 * mm));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, practice.name);
        line.translate(0, line.height());
    }
    painter.setFont(pageFont(3.2 * mm));
    line.setHeight(int(3.6 * mm));
    for (const QString &address : practice.address) {
        if (address.isEmpty())
            continue;
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, address);
        line.translate(0, line.height());
    }
    // At least one pixel wide, so that the rule does not get thinner than that on a coarse device.
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.3 * mm)));
    const int left = rects.text.left();
    const int right = rects.logo.right();
    painter.drawLine(left, rects.rule, right, rects.rule);
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.2 * mm)));
    painter.drawLine(left, rects.footerRule, right, rects.footerRule);
    painter.setFont(pageFont(3 * mm));
    painter.drawText(rects.footer, Qt::AlignLeft | Qt::AlignVCenter, contactLine(practice));
    painter.drawText(rects.footer, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Seite %1 von %2").arg(page).arg(pageCount));
    painter.restore();
}

} // namespace velisto
