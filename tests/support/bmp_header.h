#pragma once
// The 54-byte header of an uncompressed 24-bit BMP of the given size, with
// no pixel data after it: for tests of headers that promise more than the
// file holds.
#include <QByteArray>

inline QByteArray bmpHeaderOnly(quint32 width, quint32 height)
{
    QByteArray header(54, '\0');
    auto put32 = [&header](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    header[26] = 1;
    header[28] = 24;
    return header;
}
