#pragma once
// The help texts Hilfe1..7.txt and the explanation texts Erlauter1..7.txt of
// the question sets, both in the data folder, and the help pictures
// bild12..22.bmp.
#include <QString>
#include <QStringList>
#include <optional>

namespace velisto {

constexpr int kHelpTextCount = 7;
constexpr int kHelpPictureCount = 11; // bild12.bmp .. bild22.bmp
constexpr int kFirstHelpPicture = 12;

// Path of help text n (1..7); empty for any other n.
QString helpTextPath(const QString &appDir, int n);
// Path of the explanation text of question set n (1..7); empty otherwise.
QString explanationTextPath(const QString &appDir, int n);
// Path of help picture bild<12 + index>.bmp, index 0..10.
QString helpPicturePath(const QString &appDir, int index);

// The lines the help window shows for help text n: a single blank first,
// then every line of the file (an empty file counts as one empty line).
// Without a file only the blank line. Throws Error when the file exists but
// cannot be read.
QStringList helpTextLines(const QString &appDir, int n);

// The lines of the explanation text of set n, or nothing when its file does
// not exist. Throws Error when it exists but cannot be read.
std::optional<QStringList> readExplanationText(const QString &appDir, int n);

// Replaces the explanation text of set n with the given lines, but only when
// its file exists already: returns false, writing nothing, otherwise.
// Throws Error when the file cannot be written.
bool writeExplanationText(const QString &appDir, int n, const QStringList &lines);

} // namespace velisto
