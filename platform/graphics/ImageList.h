// The image list: a component holding images of one size that controls draw by index.
#pragma once

#include "platform/rtl/Component.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace platform {

class TBitmap;
class TCanvas;

/// Images of one size (Width by Height) kept together and drawn by index. Controls refer to a
/// list and are told when it is freed.
class TImageList : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    explicit TImageList(TComponent *AOwner);

    int32_t Width() const { return FWidth; }
    /// Sets the width of every image; a new size empties the list. Below 1 raises
    /// EInvalidOperation.
    void SetWidth(int32_t Value) { Resize(Value, FHeight); }
    int32_t Height() const { return FHeight; }
    /// Sets the height of every image, as SetWidth does.
    void SetHeight(int32_t Value) { Resize(FWidth, Value); }
    /// The number of images held.
    int32_t Count() const { return int32_t(images_.size()); }

    /// Adds the bitmap cut into Width-wide images from its left (one for a bitmap no wider than
    /// Width), each cropped or padded with transparent pixels to the list's size; the bitmap's
    /// key colour is transparent when it is Transparent. Returns the index of the first image
    /// added. A nil or empty bitmap raises EInvalidOperation and adds nothing.
    int32_t Add(TBitmap *Image);
    /// Removes every image.
    void Clear() { images_.clear(); }
    /// Draws image Index with its top-left corner at (X, Y), greyed and faded when not
    /// Enabled. An index outside the list draws nothing.
    void Draw(TCanvas &Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled = true) const;

private:
    void Resize(int32_t width, int32_t height);

    int32_t FWidth = 16;
    int32_t FHeight = 16;
    std::vector<QImage> images_;
};

} // namespace platform
