#pragma once
// The back buffer a windowed control paints into (platform-private), on pixels shared by every
// control of the program.

#include <QImage>
#include <QSize>

namespace platform {

/// A back buffer of one size for the time of one paint. Qt paints one widget at a time, so one
/// store of pixels, as large as the largest part of a control ever exposed, serves them all
/// instead of a buffer per control (a form's alone is over a megabyte). A paint nested in another
/// gets pixels of its own.
class SharedBackBuffer {
public:
    explicit SharedBackBuffer(QSize size);
    ~SharedBackBuffer();
    SharedBackBuffer(const SharedBackBuffer &) = delete;
    SharedBackBuffer &operator=(const SharedBackBuffer &) = delete;

    QImage &Image() { return FImage; } ///< the buffer, in the format controls paint into

private:
    const bool FShared;
    QImage FImage;
};

} // namespace platform
