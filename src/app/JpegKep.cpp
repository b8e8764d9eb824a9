#include "app/JpegKep.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace app {

namespace {
// libjpeg reports fatal errors through error_exit, which must not return: jump back out.
struct Hibakezelo {
    jpeg_error_mgr pub;
    std::jmp_buf vissza;
};

void HibaKilep(j_common_ptr cinfo) {
    auto* h = reinterpret_cast<Hibakezelo*>(cinfo->err);
    std::longjmp(h->vissza, 1);
}

void NemIr(j_common_ptr) {} // warnings are not shown

// The decoding itself: after a jump back only objects of the caller's frame are touched, so none of
// this function's locals is read after longjmp.
bool Dekodol(jpeg_decompress_struct* cinfo, Hibakezelo* hiba, const QByteArray& jpeg, QImage* kep) {
    if (setjmp(hiba->vissza))
        return false;
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(cinfo, TRUE);
    cinfo->out_color_space = JCS_RGB;
    jpeg_start_decompress(cinfo);
    *kep = QImage(static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height),
                  QImage::Format_RGB888);
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW sor = kep->scanLine(static_cast<int>(cinfo->output_scanline));
        jpeg_read_scanlines(cinfo, &sor, 1);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

} // namespace

QImage JpegDekodol(const QByteArray& jpeg) {
    if (jpeg.isEmpty())
        return {};
    jpeg_decompress_struct cinfo{};
    Hibakezelo hiba{};
    cinfo.err = jpeg_std_error(&hiba.pub);
    hiba.pub.error_exit = HibaKilep;
    hiba.pub.output_message = NemIr;
    QImage kep;
    bool jo = Dekodol(&cinfo, &hiba, jpeg, &kep);
    jpeg_destroy_decompress(&cinfo);
    return jo ? kep : QImage();
}

} // namespace app
