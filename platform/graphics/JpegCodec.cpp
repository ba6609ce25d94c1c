#include "platform/graphics/JpegCodec.h"

#include "platform/graphics/Graphic.h"
#include "platform/graphics/ImageLimits.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform {
namespace {

constexpr int kMostWarnings = 1000;
constexpr int kMostScans = 500;

// libjpeg reports errors by calling error_exit, which must not return: it jumps back here.
struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
    int warnings = 0;
    char message[JMSG_LENGTH_MAX] = {};
};

void OnError(j_common_ptr info) {
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Corrupt data can raise a warning per block; too many end the decode.
void OnMessage(j_common_ptr info, int level) {
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    if (level < 0 && ++errors->warnings > kMostWarnings) {
        std::snprintf(errors->message, sizeof errors->message, "too many data errors");
        std::longjmp(errors->jump, 1);
    }
}

// A progressive file can hold any number of scans; a hostile one is cut short.
void OnProgress(j_common_ptr info) {
    auto *d = reinterpret_cast<j_decompress_ptr>(info);
    if (d->input_scan_number > kMostScans) {
        auto *errors = reinterpret_cast<ErrorManager *>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "too many scans");
        std::longjmp(errors->jump, 1);
    }
}

// Four bytes C, M, Y, K as stored (inverted by the usual writers) become B, G, R, X.
void CmykToBgrx(unsigned char *row, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x) {
        unsigned char *p = row + 4 * x;
        const int k = p[3];
        const auto r = (unsigned char)(p[0] * k / 255), g = (unsigned char)(p[1] * k / 255),
                   b = (unsigned char)(p[2] * k / 255);
        p[0] = b;
        p[1] = g;
        p[2] = r;
        p[3] = 0xFF;
    }
}

// What a decode produces; lives outside the frame that longjmp returns to.
struct Decoding {
    const uint8_t *data;
    size_t size;
    bool headerOnly;
    bool tooLarge;
    QSize dimensions;
    QImage image;
    ErrorManager errors;
    jpeg_decompress_struct info;
    jpeg_progress_mgr progress;
};

// Runs libjpeg with no C++ object of its own between setjmp and longjmp. False on failure, with
// the reason in d.errors.message.
bool Run(Decoding &d) {
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = OnError;
    d.errors.base.emit_message = OnMessage;
    if (setjmp(d.errors.jump)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    jpeg_create_decompress(&d.info);
    d.progress.progress_monitor = OnProgress;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, d.data, static_cast<unsigned long>(d.size));
    jpeg_read_header(&d.info, TRUE);
    d.dimensions = QSize(int(d.info.image_width), int(d.info.image_height));
    if (d.headerOnly) {
        jpeg_destroy_decompress(&d.info);
        return true;
    }
    d.tooLarge = !ImageSizeAllowed(d.info.image_width, d.info.image_height, d.size);
    if (d.tooLarge) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    const bool grey = d.info.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    // BGRX is the byte order of QImage::Format_RGB32 here.
    d.info.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&d.info);
    d.image = QImage(int(d.info.output_width), int(d.info.output_height),
                     grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (d.image.isNull()) {
        std::snprintf(d.errors.message, sizeof d.errors.message, "out of memory");
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.image.scanLine(int(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
        if (cmyk)
            CmykToBgrx(row, d.info.output_width);
    }
    jpeg_finish_decompress(&d.info);
    jpeg_destroy_decompress(&d.info);
    return true;
}

Decoding Decode(const uint8_t *data, size_t size, bool headerOnly) {
    Decoding d{};
    d.data = data;
    d.size = size;
    d.headerOnly = headerOnly;
    if (size == 0)
        throw EInvalidGraphic("Invalid JPEG: no data");
    if (Run(d))
        return d;
    if (d.tooLarge) // raises EImageTooLarge
        RequireImageSizeAllowed(uint64_t(d.dimensions.width()), uint64_t(d.dimensions.height()),
                                size, "JPEG");
    throw EInvalidGraphic(std::string("Invalid JPEG: ") + d.errors.message);
}

} // namespace

QSize JpegSize(const uint8_t *data, size_t size) {
    return Decode(data, size, true).dimensions;
}

QSize JpegSize(const std::vector<uint8_t> &file) {
    return JpegSize(file.data(), file.size());
}

QImage DecodeJpeg(const uint8_t *data, size_t size) {
    return Decode(data, size, false).image;
}

QImage DecodeJpeg(const std::vector<uint8_t> &file) {
    return DecodeJpeg(file.data(), file.size());
}

} // namespace platform
