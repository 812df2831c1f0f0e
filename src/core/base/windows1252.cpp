/*
 * Converts between Windows-1252 bytes and QString through one table for bytes 0x80 to 0x9F, and
 * tests or filters text by the same mapping. Each byte has its own character, so bytes turned into
 * text and back come out unchanged. The other way loses characters without a byte, which become
 * '?' unless dropNonWindows1252 removes them first.
 */
#include "base/windows1252.h"

#include <algorithm>
#include <array>

namespace velisto {
namespace {

// Code points of bytes 0x80..0x9F; the rest equal their byte value.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t codePointOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// The byte of a character, or -1 when Windows-1252 has none.
int byteOf(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    // Searches the table backwards: U+20AC is found at index 0 and gives byte 0x80.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == ch)
            return 0x80 + i;
    return -1;
}

} // namespace

// Both directions fill a buffer of the final size at once: a question of
// megabytes is converted in a few milliseconds.
QString fromWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative before
    // the lookup.
    for (char byte : bytes)
        *out++ = codePointOf(static_cast<unsigned char>(byte));
    return text;
}

QByteArray toWindows1252(const QString &text)
{
    // One byte per UTF-16 unit, so a character outside the basic plane becomes two question marks.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (QChar ch : text) {
        const int byte = byteOf(ch.unicode());
        *out++ = static_cast<char>(byte < 0 ? '?' : byte);
    }
    return bytes;
}

QByteArray toWindows1252Line(const QString &text)
{
    QString line = text;
    // The pair goes first, so that a Windows line end becomes one space and not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar lineBreak : {QChar(u'\r'), QChar(u'\n'), QChar(0x2028), QChar(0x2029)})
        line.replace(lineBreak, QLatin1Char(' '));
    return toWindows1252(line);
}

bool fitsWindows1252(const QString &text)
{
    for (QChar ch : text)
        if (byteOf(ch.unicode()) < 0)
            return false;
    return true;
}

QString dropNonWindows1252(const QString &text)
{
    auto dropped = [](QChar ch) {
        // The two Unicode separators have no byte but are kept, because toWindows1252Line turns
        // them into spaces.
        return byteOf(ch.unicode()) < 0 && ch != QChar::LineSeparator && ch != QChar::ParagraphSeparator;
    };
    if (std::none_of(text.begin(), text.end(), dropped))
        return text;
    QString kept = text;
    kept.removeIf(dropped);
    return kept;
}

} // namespace velisto
