#pragma once
// The object behind an image-attributes handle: the adjustments per colour-adjust type, and
// their application to pixels. Internal.

#include "platform/gdiplus/ImageAttributes.h"

#include <QImage>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform::gdiplus {

/// The adjustments of one colour-adjust type; an unset member is switched off.
struct ColorAdjustments {
    bool noOp = false;
    std::optional<ColorMatrix> colorMatrix;
    /// The matrix grey pixels take instead under ColorMatrixFlagsAltGray.
    std::optional<ColorMatrix> grayMatrix;
    ColorMatrixFlags matrixFlags = ColorMatrixFlagsDefault;
    std::optional<std::pair<ARGB, ARGB>> colorKey;
    std::optional<float> threshold;
    std::optional<float> gamma;
    std::optional<ColorChannelFlags> outputChannel;
    std::optional<std::u16string> outputProfile;
    std::vector<ColorMap> remapTable;

    /// Whether any adjustment that changes pixels is switched on.
    bool AnySet() const {
        return noOp || colorMatrix || colorKey || threshold || gamma || outputChannel ||
               !remapTable.empty();
    }
};

} // namespace platform::gdiplus

struct platform::GpImageAttributes {
    /// Indexed by ColorAdjustType from Default to Text.
    std::array<gdiplus::ColorAdjustments, ColorAdjustTypeCount> adjustments;
    WrapMode wrapMode = WrapModeClamp;
    ARGB wrapColor = 0;

    /// The adjustments of a kind (Bitmap to Text): its own, or the default ones when it has
    /// none switched on.
    const gdiplus::ColorAdjustments &For(ColorAdjustType type) const;

    /// The premultiplied image with the bitmap adjustments applied, in order: remap table,
    /// colour matrix (grey pixels skipped or given the grey matrix as the flags say),
    /// threshold, gamma, colour key, output channel.
    QImage Applied(const QImage &image) const;
};
