#pragma once
// What kind of picture a file holds, told by its first bytes, and the
// message for a file that no reader could decode.
#include <QByteArray>
#include <QString>

namespace velisto {

enum class PictureKind { Bmp, Jpeg, Other };

// "BM" starts a BMP, FF D8 a JPEG; anything else is another kind (a PNG,
// which Qt may still read, or no picture at all).
PictureKind pictureKindOf(const QByteArray &firstBytes);

// Why the file at `path`, starting with `firstBytes`, gave no picture: a BMP
// that is damaged or of a variant no reader knows, or a file that is no BMP
// or JPEG picture at all (a text file named "x.bmp").
QString undecodablePictureMessage(const QString &path, const QByteArray &firstBytes);

} // namespace velisto
