#include "graphics/wrappers/GPImageAttributes.h"

namespace graphics {

using namespace platform;

TGPImageAttributes::TGPImageAttributes() {
    lastResult = GdipCreateImageAttributes(&native_);
}

TGPImageAttributes::~TGPImageAttributes() {
    GdipDisposeImageAttributes(native_);
}

TGPImageAttributes *TGPImageAttributes::Clone() {
    GpImageAttributes *clone = nullptr;
    SetStatus(GdipCloneImageAttributes(native_, &clone));
    return new TGPImageAttributes(clone, lastResult);
}

Status TGPImageAttributes::SetToIdentity(AdjustType type_) {
    return SetStatus(GdipSetImageAttributesToIdentity(native_, type_));
}

Status TGPImageAttributes::Reset(AdjustType type_) {
    return SetStatus(GdipResetImageAttributes(native_, type_));
}

Status TGPImageAttributes::SetColorMatrix(const ColorMatrix &colorMatrix, ColorMatrixFlags mode,
                                          AdjustType type_) {
    return SetStatus(
        GdipSetImageAttributesColorMatrix(native_, type_, 1, &colorMatrix, nullptr, mode));
}

Status TGPImageAttributes::ClearColorMatrix(AdjustType type_) {
    return SetStatus(GdipSetImageAttributesColorMatrix(native_, type_, 0, nullptr, nullptr,
                                                       ColorMatrixFlagsDefault));
}

Status TGPImageAttributes::SetColorMatrices(const ColorMatrix &colorMatrix,
                                            const ColorMatrix &grayMatrix, ColorMatrixFlags mode,
                                            AdjustType type_) {
    return SetStatus(
        GdipSetImageAttributesColorMatrix(native_, type_, 1, &colorMatrix, &grayMatrix, mode));
}

Status TGPImageAttributes::ClearColorMatrices(AdjustType type_) {
    return ClearColorMatrix(type_);
}

Status TGPImageAttributes::SetThreshold(float threshold, AdjustType type_) {
    return SetStatus(GdipSetImageAttributesThreshold(native_, type_, 1, threshold));
}

Status TGPImageAttributes::ClearThreshold(AdjustType type_) {
    return SetStatus(GdipSetImageAttributesThreshold(native_, type_, 0, 0));
}

Status TGPImageAttributes::SetGamma(float gamma, AdjustType type_) {
    return SetStatus(GdipSetImageAttributesGamma(native_, type_, 1, gamma));
}

Status TGPImageAttributes::ClearGamma(AdjustType type_) {
    return SetStatus(GdipSetImageAttributesGamma(native_, type_, 0, 0));
}

Status TGPImageAttributes::SetNoOp(AdjustType type_) {
    return SetStatus(GdipSetImageAttributesNoOp(native_, type_, 1));
}

Status TGPImageAttributes::ClearNoOp(AdjustType type_) {
    return SetStatus(GdipSetImageAttributesNoOp(native_, type_, 0));
}

Status TGPImageAttributes::SetColorKey(ARGB colorLow, ARGB colorHigh, AdjustType type_) {
    return SetStatus(GdipSetImageAttributesColorKeys(native_, type_, 1, colorLow, colorHigh));
}

Status TGPImageAttributes::ClearColorKey(AdjustType type_) {
    return SetStatus(GdipSetImageAttributesColorKeys(native_, type_, 0, 0, 0));
}

Status TGPImageAttributes::SetOutputChannel(ColorChannelFlags channelFlags, AdjustType type_) {
    return SetStatus(GdipSetImageAttributesOutputChannel(native_, type_, 1, channelFlags));
}

Status TGPImageAttributes::ClearOutputChannel(AdjustType type_) {
    return SetStatus(GdipSetImageAttributesOutputChannel(native_, type_, 0, ColorChannelFlagsLast));
}

Status TGPImageAttributes::SetOutputChannelColorProfile(const std::u16string &colorProfileFilename,
                                                        AdjustType type_) {
    return SetStatus(GdipSetImageAttributesOutputChannelColorProfile(native_, type_, 1,
                                                                     colorProfileFilename.c_str()));
}

Status TGPImageAttributes::ClearOutputChannelColorProfile(AdjustType type_) {
    return SetStatus(GdipSetImageAttributesOutputChannelColorProfile(native_, type_, 0, nullptr));
}

Status TGPImageAttributes::SetRemapTable(uint32_t mapSize, const ColorMap *map, AdjustType type_) {
    return SetStatus(GdipSetImageAttributesRemapTable(native_, type_, 1, mapSize, map));
}

Status TGPImageAttributes::ClearRemapTable(AdjustType type_) {
    return SetStatus(GdipSetImageAttributesRemapTable(native_, type_, 0, 0, nullptr));
}

Status TGPImageAttributes::SetBrushRemapTable(uint32_t mapSize, const ColorMap *map) {
    return SetRemapTable(mapSize, map, ColorAdjustTypeBrush);
}

Status TGPImageAttributes::ClearBrushRemapTable() {
    return ClearRemapTable(ColorAdjustTypeBrush);
}

Status TGPImageAttributes::SetWrapMode(WrapMode wrap, ARGB color, bool clamp) {
    return SetStatus(GdipSetImageAttributesWrapMode(native_, wrap, color, clamp));
}

Status TGPImageAttributes::GetAdjustedPalette(ColorPalette *colorPalette,
                                              AdjustType colorAdjustType) {
    return SetStatus(GdipGetImageAttributesAdjustedPalette(native_, colorPalette, colorAdjustType));
}

} // namespace graphics
