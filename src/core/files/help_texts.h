#pragma once
// The help texts Hilfe1..7.txt in the data folder and the help pictures
// bild12..22.bmp.
#include <QString>
#include <QStringList>

namespace velisto {

constexpr int kHelpTextCount = 7;
constexpr int kHelpPictureCount = 11; // bild12.bmp .. bild22.bmp
constexpr int kFirstHelpPicture = 12;

// Path of help text n (1..7); empty for any other n.
QString helpTextPath(const QString &appDir, int n);
// Path of help picture bild<12 + index>.bmp, index 0..10.
QString helpPicturePath(const QString &appDir, int index);

// The lines the help window shows for help text n: a single blank first,
// then every line of the file (an empty file counts as one empty line).
// Without a file only the blank line. Throws Error when the file exists but
// cannot be read.
QStringList helpTextLines(const QString &appDir, int n);

} // namespace velisto
