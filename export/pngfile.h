#pragma once

#include <QByteArray>
#include <QString>

class RasterDC;

// The bytes of a PNG file of a memory surface: 8-bit RGB, the rows from the last to the first
// when turnOver is set, dotsPerMeter in both directions, and the title as its Title text unless
// empty. The rows go unfiltered, which keeps drawings of flat colours and lines smaller than
// filtered rows would; they are deflated at zlib's default level, or at its fastest for a
// picture of more than four million pixels, which it writes several times as fast. Empty when
// the file could not be made.
QByteArray PngFileBytes(const RasterDC& surface, bool turnOver, int dotsPerMeter,
                        const QString& title);
