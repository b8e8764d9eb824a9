// Decoding a JPEG picture with libjpeg (the main window's picture).
#pragma once

#include <QByteArray>
#include <QImage>

namespace app {

// The picture in the bytes of a JPEG file; a null image when they are no JPEG libjpeg can read.
QImage JpegDekodol(const QByteArray& jpeg);

} // namespace app
