#include "platform/graphics/JpegCodec.h"

#include "platform/graphics/Graphic.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform {
namespace {

constexpr uint64_t kFreePixels = uint64_t(1) << 20;
constexpr uint64_t kPixelsPerByte = 1024;
constexpr uint64_t kMostPixels = uint64_t(1) << 28;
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

// What a decode produces; lives outside the frame that longjmp returns to.
struct Decoding {
    const std::vector<uint8_t> *file;
    bool headerOnly;
    QSize size;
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
    jpeg_mem_src(&d.info, d.file->data(), static_cast<unsigned long>(d.file->size()));
    jpeg_read_header(&d.info, TRUE);
    d.size = QSize(int(d.info.image_width), int(d.info.image_height));
    const uint64_t pixels = uint64_t(d.info.image_width) * d.info.image_height;
    if (d.headerOnly) {
        jpeg_destroy_decompress(&d.info);
        return true;
    }
    if (pixels > kMostPixels ||
        (pixels > kFreePixels && pixels / kPixelsPerByte > d.file->size())) {
        std::snprintf(d.errors.message, sizeof d.errors.message,
                      "image size out of proportion to its data");
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    d.info.out_color_space = JCS_EXT_BGRA; // the byte order of QImage::Format_ARGB32 here
    jpeg_start_decompress(&d.info);
    d.image = QImage(int(d.info.output_width), int(d.info.output_height), QImage::Format_ARGB32);
    if (d.image.isNull()) {
        std::snprintf(d.errors.message, sizeof d.errors.message, "out of memory");
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.image.scanLine(int(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    jpeg_destroy_decompress(&d.info);
    return true;
}

Decoding Decode(const std::vector<uint8_t> &file, bool headerOnly) {
    Decoding d{};
    d.file = &file;
    d.headerOnly = headerOnly;
    if (file.empty())
        throw EInvalidGraphic("Invalid JPEG: no data");
    if (!Run(d))
        throw EInvalidGraphic(std::string("Invalid JPEG: ") + d.errors.message);
    return d;
}

} // namespace

QSize JpegSize(const std::vector<uint8_t> &file) {
    return Decode(file, true).size;
}

QImage DecodeJpeg(const std::vector<uint8_t> &file) {
    return Decode(file, false).image;
}

} // namespace platform
