// Stream codings of the PDF writer: zlib deflate and baseline JPEG. Plain C++ over zlib and libjpeg.
#pragma once

#include "common/Bitmap.h"

#include <string>
#include <string_view>

namespace common {

// One zlib stream (what /FlateDecode reads) at a zlib level: 1 fastest to 9 smallest, -1 zlib's
// default (6).
std::string Deflate(std::string_view data, int level = -1);
// The same stream into out (its former content replaced), which keeps its capacity: a writer that
// compresses one page after another allocates once.
void Deflate(std::string_view data, int level, std::string& out);
// The inverse, for tests and checks; throws on corrupt data.
std::string Inflate(std::string_view data);
// A baseline JFIF image of the bitmap (RGB, 4:2:0); throws std::runtime_error on a libjpeg error.
std::string EncodeJpeg(const RgbBitmap& bmp, int quality = 90);

} // namespace common
