#include "platform/controls/SharedBackBuffer.h"

#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

std::vector<uint32_t> g_pixels; // grows to the largest buffer asked for; paints only in the GUI
bool g_borrowed = false;        // thread, so a flag tells a nested paint

} // namespace

SharedBackBuffer::SharedBackBuffer(QSize size) : FShared(!g_borrowed) {
    if (!FShared) {
        FImage = QImage(size, kFormat);
        return;
    }
    g_borrowed = true;
    const size_t pixels = size_t(size.width()) * size_t(size.height());
    if (g_pixels.size() < pixels) {
        g_pixels = {}; // the old store goes before the larger one comes
        g_pixels.resize(pixels);
    }
    // Rows as long as a buffer of its own would have, so nothing can tell the difference.
    FImage = QImage(reinterpret_cast<uchar *>(g_pixels.data()), size.width(), size.height(),
                    qsizetype(size.width()) * 4, kFormat);
}

SharedBackBuffer::~SharedBackBuffer() {
    FImage = QImage();
    if (FShared)
        g_borrowed = false;
}

} // namespace platform
