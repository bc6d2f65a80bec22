#ifndef GIFFIXTURE_H
#define GIFFIXTURE_H

#include <QByteArray>
#include <QList>

// A one-pixel animated GIF with one frame per delay, in 1/100 second; the pixel has the colour
// (hex RGB) of the first entry of the palette.
inline QByteArray gifBytes(const QList<int> &delays, const QByteArray &colourHex = "000000")
{
    QByteArray bytes("GIF89a");
    bytes += QByteArray::fromHex("01000100800000" + colourHex + "FFFFFF");
    for (int delay : delays) {
        bytes += QByteArray::fromHex("21F90400");
        bytes += char(delay & 0xff);
        bytes += char((delay >> 8) & 0xff);
        bytes += QByteArray::fromHex("0000");
        bytes += QByteArray::fromHex("2C0000000001000100000202440100");
    }
    bytes += QByteArray::fromHex("3B");
    return bytes;
}

#endif // GIFFIXTURE_H
