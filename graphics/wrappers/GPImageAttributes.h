// The image attributes wrapper: colour adjustments applied when an image is drawn.
#pragma once

#include "graphics/wrappers/GPObject.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/gdiplus/ImageAttributes.h"

#include <string>

namespace graphics {

/// Owns one set of image attributes. Every setter applies to one kind of drawing (type_).
class TGPImageAttributes : public TGPObject<platform::GpImageAttributes> {
public:
    using AdjustType = platform::ColorAdjustType;

    TGPImageAttributes();
    /// Takes over existing attributes.
    TGPImageAttributes(platform::GpImageAttributes *imageAttr, Status status)
        : TGPObject(imageAttr, status) {}
    ~TGPImageAttributes() override;

    /// A new copy (caller frees), made with the kept status.
    TGPImageAttributes *Clone();
    Status SetToIdentity(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status Reset(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status SetColorMatrix(const platform::ColorMatrix &colorMatrix,
                          platform::ColorMatrixFlags mode = platform::ColorMatrixFlagsDefault,
                          AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status ClearColorMatrix(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status SetColorMatrices(const platform::ColorMatrix &colorMatrix,
                            const platform::ColorMatrix &grayMatrix,
                            platform::ColorMatrixFlags mode = platform::ColorMatrixFlagsDefault,
                            AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status ClearColorMatrices(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status SetThreshold(float threshold, AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status ClearThreshold(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status SetGamma(float gamma, AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status ClearGamma(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status SetNoOp(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status ClearNoOp(AdjustType type_ = platform::ColorAdjustTypeDefault);
    /// Pixels whose red, green and blue lie between the two keys become transparent.
    Status SetColorKey(ARGB colorLow, ARGB colorHigh,
                       AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status ClearColorKey(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status SetOutputChannel(platform::ColorChannelFlags channelFlags,
                            AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status ClearOutputChannel(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status SetOutputChannelColorProfile(const std::u16string &colorProfileFilename,
                                        AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status ClearOutputChannelColorProfile(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status SetRemapTable(uint32_t mapSize, const platform::ColorMap *map,
                         AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status ClearRemapTable(AdjustType type_ = platform::ColorAdjustTypeDefault);
    Status SetBrushRemapTable(uint32_t mapSize, const platform::ColorMap *map);
    Status ClearBrushRemapTable();
    Status SetWrapMode(platform::WrapMode wrap, ARGB color = 0xFF000000, bool clamp = false);
    Status GetAdjustedPalette(platform::ColorPalette *colorPalette, AdjustType colorAdjustType);
    /// Returns the kept status and forgets it.
    Status GetLastStatus() { return TakeLastStatus(); }
};

} // namespace graphics
