/*
 * Lists which source text becomes which data file and converts a source's UTF-8 bytes into the
 * Windows-1252 lines the program reads. The two functions share no state; reading and writing the
 * files is left to the caller.
 */
#include "shipped_texts.h"

#include "base/error.h"
#include "base/windows1252.h"

namespace content {

QList<ShippedText> shippedTexts()
{
    QList<ShippedText> texts = {{QStringLiteral("settings.txt"), QStringLiteral("bild8.bmp")},
                                {QStringLiteral("Deutung.txt"), QStringLiteral("Deutung.txt")}};
    for (int n = 1; n <= 7; ++n)
        texts.append({QStringLiteral("Hilfe%1.txt").arg(n), QStringLiteral("Hilfe%1.txt").arg(n)});
    for (int n = 1; n <= 7; ++n)
        texts.append({QStringLiteral("Erlauter%1.txt").arg(n), QStringLiteral("Erlauter%1.txt").arg(n)});
    return texts;
}

QByteArray toProgramText(const QByteArray &utf8Source)
{
    QString text = QString::fromUtf8(utf8Source);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without this, the final line break would count as one more empty line: "a\n" would become
    // "a" plus a blank line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QByteArray result;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!velisto::fitsWindows1252(line))
            throw velisto::Error(
                QStringLiteral("Die Zeile \"%1\" enthält Zeichen außerhalb von Windows-1252").arg(line));
        result += velisto::toWindows1252(line);
        result += "\r\n";
    }
    return result;
}

} // namespace content
