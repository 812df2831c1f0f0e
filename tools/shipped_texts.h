#pragma once
// The German texts the program ships: their UTF-8 sources under
// content/texts and the Windows-1252, CR LF files they become in root/data.
#include <QByteArray>
#include <QList>
#include <QString>

namespace content {

struct ShippedText {
    QString source; // file name under content/texts
    QString target; // file name under root/data
};

// The settings file, the seven help texts and the seven explanations.
QList<ShippedText> shippedTexts();

// UTF-8 lines (LF or CR LF) as Windows-1252 lines, each ended by CR LF.
// Throws velisto::Error when a character has no Windows-1252 byte.
QByteArray toProgramText(const QByteArray &utf8Source);

} // namespace content
