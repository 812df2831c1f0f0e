#pragma once
// The practice's own details for its printed pages: name, address, how to
// reach it and its logo. They live in data/praxis.ini (UTF-8, Qt's INI
// format, group [Praxis]), so that a practice can also write them by hand.
#include <QImage>
#include <QString>
#include <array>

namespace velisto {

struct PracticeDetails {
    QString name;
    std::array<QString, 3> address; // up to three lines
    QString phone;
    QString email;
    QString web;
    QString logo; // a file name in data/, empty for none

    // Nothing given at all: the pages are printed without a letterhead.
    bool isEmpty() const;
    bool operator==(const PracticeDetails &) const = default;
};

// data/praxis.ini below the data root.
QString practiceDetailsPath(const QString &appDir);

// The details the file holds; empty details when there is none (or it is
// no regular file). Blanks around each value are left out.
PracticeDetails readPracticeDetails(const QString &appDir);

// Writes the details into data/praxis.ini through the safe save. Throws
// Error with the German message; the old file then stays whole.
void savePracticeDetails(const QString &appDir, const PracticeDetails &details);

// Logos are scaled down to this many pixels on their longer side, so that a
// printed page stays small.
constexpr int kLargestLogoSide = 1200;

// The file name a logo is kept under in data/.
QString logoFileName();

// Copies the picture file (PNG, JPEG or BMP) into data/ as the practice's
// logo, scaled to at most kLargestLogoSide pixels, and returns the name it
// has there. Throws Error when the picture cannot be read or written.
QString copyLogo(const QString &appDir, const QString &picturePath);

// The logo the details name, or a null picture when they name none or it
// cannot be read (a missing logo leaves only the letterhead's text).
QImage practiceLogo(const QString &appDir, const PracticeDetails &details);

} // namespace velisto
