// libjpeg reports fatal errors through a callback that must not return; it jumps back to the
// decoding frame, which holds no objects with destructors between the jump and its target.

#include "platform/gdiplus/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform::gdiplus {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void Fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

void Quiet(j_common_ptr) {}

/// Decodes into `image`; false on any libjpeg error.
bool Decode(const QByteArray &bytes, QImage &image) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = Fail;
    errors.base.output_message = Quiet;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height),
                   grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk) {
            // Four bytes C, M, Y, K as stored (inverted by the usual writers) become BGRX.
            for (JDIMENSION x = 0; x < info.output_width; ++x) {
                unsigned char *p = row + 4 * x;
                const int k = p[3];
                const unsigned char r = (unsigned char)(p[0] * k / 255),
                                    g = (unsigned char)(p[1] * k / 255),
                                    b = (unsigned char)(p[2] * k / 255);
                p[0] = b;
                p[1] = g;
                p[2] = r;
                p[3] = 0xFF;
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray &bytes) {
    QImage image;
    if (!Decode(bytes, image))
        return QImage();
    return image;
}

} // namespace platform::gdiplus
