// The base of picture formats that keep their file bytes as loaded and decode them to draw.
#pragma once

#include "platform/graphics/Graphic.h"

#include <QImage>

#include <vector>

namespace platform {

/// A graphic held as its encoded file bytes. LoadFromStream takes the rest of the stream and
/// checks it (Measure); SaveToStream writes the bytes unchanged.
class TEncodedGraphic : public TGraphic {
    PLATFORM_CLASS(TGraphic)
public:
    bool Empty() const override { return bytes_.empty(); }
    int32_t Width() const override { return size_.width(); }
    int32_t Height() const override { return size_.height(); }

    void LoadFromStream(TStream &stream) override;
    void SaveToStream(TStream &stream) override;
    void Draw(TCanvas &canvas, const TRect &rect) override;
    /// Copies a graphic of the same class; a TBitmap takes the decoded pixels.
    void Assign(TPersistent *source) override;

    /// The encoded file bytes.
    const std::vector<uint8_t> &Bytes() const { return bytes_; }
    /// The decoded pixels; raises EInvalidGraphic when the bytes do not decode.
    virtual QImage Decode() const = 0;

protected:
    /// Checks the bytes and gives the picture's size; raises EInvalidGraphic (EImageTooLarge
    /// for a size beyond the picture limits).
    virtual QSize Measure(const std::vector<uint8_t> &bytes) const = 0;
    /// Takes checked bytes (all or nothing) and raises OnChange.
    void SetBytes(std::vector<uint8_t> bytes);
    void AssignTo(TPersistent *dest) const override;

private:
    std::vector<uint8_t> bytes_;
    QSize size_;
};

} // namespace platform
