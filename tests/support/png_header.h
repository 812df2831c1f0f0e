#pragma once
// A PNG file that holds only its header and text chunks, no pixel data: for
// tests of files that claim more pixels than they hold, as anyone may plant
// into the desktop's thumbnail cache.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSize>

// The CRC of a PNG chunk (ISO 3309, as zlib computes it).
inline quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// An 8-bit RGBA PNG claiming `size`, with tEXt chunks of the given keys and
// values, whose pixel data ends right after its zlib header.
inline QByteArray pngHeaderOnly(QSize size, const QList<QPair<QByteArray, QByteArray>> &texts = {})
{
    auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(value >> (24 - 8 * i));
        return bytes;
    };
    auto chunk = [&bigEndian](const QByteArray &type, const QByteArray &data) {
        return bigEndian(quint32(data.size())) + type + data + bigEndian(pngCrc(type + data));
    };
    QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()));
    header += QByteArray("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter, no interlace
    QByteArray png = QByteArray("\x89PNG\r\n\x1A\n") + chunk("IHDR", header);
    for (const auto &[key, value] : texts)
        png += chunk("tEXt", key + '\0' + value);
    return png + chunk("IDAT", QByteArray("\x78\x9C", 2)) + chunk("IEND", QByteArray());
}
