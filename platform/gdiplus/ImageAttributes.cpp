// Image attributes: every setting is stored; the pixel adjustments of bitmaps are applied when
// images are drawn, the wrap mode when a source rectangle reaches beyond its image.

#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/ImageAttributesObject.h"

#include <algorithm>
#include <cmath>

namespace platform {
using gdiplus::Call;
using gdiplus::ColorAdjustments;

namespace {

/// A colour through a 5x5 matrix on (R, G, B, A, 1) rows.
QRgb Transformed(QRgb c, const ColorMatrix &matrix) {
    const auto &m = matrix.m;
    const float in[5] = {qRed(c) / 255.f, qGreen(c) / 255.f, qBlue(c) / 255.f, qAlpha(c) / 255.f,
                         1};
    int out[4];
    for (int k = 0; k < 4; ++k) {
        float v = 0;
        for (int j = 0; j < 5; ++j)
            v += in[j] * m[j][k];
        out[k] = std::clamp(int(v * 255 + 0.5f), 0, 255);
    }
    return qRgba(out[0], out[1], out[2], out[3]);
}

/// Each colour channel through `f`, alpha kept.
template <class F> QRgb PerChannel(QRgb c, F f) {
    return qRgba(f(qRed(c)), f(qGreen(c)), f(qBlue(c)), qAlpha(c));
}

/// The grey that shows one ink of the colour's cyan, magenta, yellow and black separation:
/// white where none of the ink goes, black where it covers fully.
QRgb Separated(QRgb c, ColorChannelFlags channel) {
    const double r = qRed(c) / 255.0, g = qGreen(c) / 255.0, b = qBlue(c) / 255.0;
    const double black = 1 - std::max({r, g, b});
    auto ink = [&](double v) { return black < 1 ? (1 - v - black) / (1 - black) : 0.0; };
    const double inks[4] = {ink(r), ink(g), ink(b), black};
    const int level = std::clamp(int(std::lround((1 - inks[channel]) * 255)), 0, 255);
    return qRgba(level, level, level, qAlpha(c));
}

/// One pixel through the adjustments that are switched on.
QRgb Adjusted(QRgb c, const ColorAdjustments &a) {
    for (const ColorMap &entry : a.remapTable)
        if (c == entry.oldColor) {
            c = entry.newColor;
            break;
        }
    if (a.colorMatrix) {
        const bool grey = qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
        if (!grey || a.matrixFlags == ColorMatrixFlagsDefault)
            c = Transformed(c, *a.colorMatrix);
        else if (a.matrixFlags == ColorMatrixFlagsAltGray && a.grayMatrix)
            c = Transformed(c, *a.grayMatrix);
    }
    if (a.threshold) {
        const int cut = int(std::lround(*a.threshold * 255));
        c = PerChannel(c, [&](int v) { return v > cut ? 255 : 0; });
    }
    if (a.gamma) {
        const double power = *a.gamma;
        c = PerChannel(c,
                       [&](int v) { return int(std::lround(255 * std::pow(v / 255.0, power))); });
    }
    if (a.colorKey) {
        // Plain names: clang 14 (the fuzz build) cannot capture structured bindings.
        const auto low = a.colorKey->first, high = a.colorKey->second;
        auto within = [&](int shift) {
            const int v = int((c >> shift) & 0xFF);
            return v >= int((low >> shift) & 0xFF) && v <= int((high >> shift) & 0xFF);
        };
        if (within(16) && within(8) && within(0))
            c = 0;
    }
    if (a.outputChannel)
        c = Separated(c, *a.outputChannel);
    return c;
}

} // namespace

const ColorAdjustments &GpImageAttributes::For(ColorAdjustType type) const {
    const ColorAdjustments &own = adjustments[type];
    return own.AnySet() ? own : adjustments[ColorAdjustTypeDefault];
}

QImage GpImageAttributes::Applied(const QImage &image) const {
    const ColorAdjustments &a = For(ColorAdjustTypeBitmap);
    if (a.noOp || !a.AnySet())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = Adjusted(line[x], a);
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

namespace {

/// Runs `body` on the adjustments of a valid type.
template <class Body>
Status WithAdjustments(GpImageAttributes *attributes, ColorAdjustType type, Body body) {
    return Call([&] {
        if (!attributes || type < ColorAdjustTypeDefault || type >= ColorAdjustTypeCount)
            return InvalidParameter;
        body(attributes->adjustments[type]);
        return Ok;
    });
}

/// Stores `value` when enabled, clears it otherwise.
template <class T> void Switch(std::optional<T> &slot, BOOL enable, T value) {
    slot = enable ? std::optional<T>(value) : std::nullopt;
}

} // namespace

Status GdipCreateImageAttributes(GpImageAttributes **imageattr) {
    return Call([&] {
        if (!imageattr)
            return InvalidParameter;
        *imageattr = new GpImageAttributes;
        return Ok;
    });
}

Status GdipCloneImageAttributes(const GpImageAttributes *imageattr,
                                GpImageAttributes **cloneImageattr) {
    return Call([&] {
        if (!imageattr || !cloneImageattr)
            return InvalidParameter;
        *cloneImageattr = new GpImageAttributes(*imageattr);
        return Ok;
    });
}

Status GdipDisposeImageAttributes(GpImageAttributes *imageattr) {
    return Call([&] {
        if (!imageattr)
            return InvalidParameter;
        delete imageattr;
        return Ok;
    });
}

Status GdipSetImageAttributesToIdentity(GpImageAttributes *imageattr, ColorAdjustType type) {
    return WithAdjustments(imageattr, type, [](ColorAdjustments &a) { a.colorMatrix.reset(); });
}

Status GdipResetImageAttributes(GpImageAttributes *imageattr, ColorAdjustType type) {
    return WithAdjustments(imageattr, type, [](ColorAdjustments &a) { a = ColorAdjustments{}; });
}

Status GdipSetImageAttributesColorMatrix(GpImageAttributes *imageattr, ColorAdjustType type,
                                         BOOL enableFlag, const ColorMatrix *colorMatrix,
                                         const ColorMatrix *grayMatrix, ColorMatrixFlags flags) {
    if (enableFlag &&
        (!colorMatrix || flags < ColorMatrixFlagsDefault || flags > ColorMatrixFlagsAltGray ||
         (flags == ColorMatrixFlagsAltGray && !grayMatrix)))
        return Call([] { return InvalidParameter; });
    return WithAdjustments(imageattr, type, [&](ColorAdjustments &a) {
        Switch(a.colorMatrix, enableFlag, enableFlag ? *colorMatrix : ColorMatrix{});
        a.grayMatrix = enableFlag && grayMatrix ? std::optional(*grayMatrix) : std::nullopt;
        a.matrixFlags = enableFlag ? flags : ColorMatrixFlagsDefault;
    });
}

Status GdipSetImageAttributesThreshold(GpImageAttributes *imageattr, ColorAdjustType type,
                                       BOOL enableFlag, float threshold) {
    return WithAdjustments(
        imageattr, type, [&](ColorAdjustments &a) { Switch(a.threshold, enableFlag, threshold); });
}

Status GdipSetImageAttributesGamma(GpImageAttributes *imageattr, ColorAdjustType type,
                                   BOOL enableFlag, float gamma) {
    if (enableFlag && !(gamma > 0 && std::isfinite(gamma)))
        return Call([] { return InvalidParameter; });
    return WithAdjustments(imageattr, type,
                           [&](ColorAdjustments &a) { Switch(a.gamma, enableFlag, gamma); });
}

Status GdipSetImageAttributesNoOp(GpImageAttributes *imageattr, ColorAdjustType type,
                                  BOOL enableFlag) {
    return WithAdjustments(imageattr, type, [&](ColorAdjustments &a) { a.noOp = enableFlag != 0; });
}

Status GdipSetImageAttributesColorKeys(GpImageAttributes *imageattr, ColorAdjustType type,
                                       BOOL enableFlag, ARGB colorLow, ARGB colorHigh) {
    return WithAdjustments(imageattr, type, [&](ColorAdjustments &a) {
        Switch(a.colorKey, enableFlag, std::pair(colorLow, colorHigh));
    });
}

Status GdipSetImageAttributesOutputChannel(GpImageAttributes *imageattr, ColorAdjustType type,
                                           BOOL enableFlag, ColorChannelFlags channelFlags) {
    if (enableFlag && (channelFlags < ColorChannelFlagsC || channelFlags > ColorChannelFlagsK))
        return Call([] { return InvalidParameter; });
    return WithAdjustments(imageattr, type, [&](ColorAdjustments &a) {
        Switch(a.outputChannel, enableFlag, channelFlags);
    });
}

Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes *imageattr,
                                                       ColorAdjustType type, BOOL enableFlag,
                                                       const WCHAR *colorProfileFilename) {
    if (enableFlag && !colorProfileFilename)
        return Call([] { return InvalidParameter; });
    return WithAdjustments(imageattr, type, [&](ColorAdjustments &a) {
        Switch(a.outputProfile, enableFlag,
               std::u16string(enableFlag ? colorProfileFilename : u""));
    });
}

Status GdipSetImageAttributesRemapTable(GpImageAttributes *imageattr, ColorAdjustType type,
                                        BOOL enableFlag, uint32_t mapSize, const ColorMap *map) {
    if (enableFlag && (!map || mapSize == 0))
        return Call([] { return InvalidParameter; });
    return WithAdjustments(imageattr, type, [&](ColorAdjustments &a) {
        a.remapTable =
            enableFlag ? std::vector<ColorMap>(map, map + mapSize) : std::vector<ColorMap>();
    });
}

Status GdipSetImageAttributesWrapMode(GpImageAttributes *imageAttr, WrapMode wrap, ARGB argb,
                                      BOOL) {
    return Call([&] {
        if (!imageAttr || wrap < WrapModeTile || wrap > WrapModeClamp)
            return InvalidParameter;
        imageAttr->wrapMode = wrap;
        imageAttr->wrapColor = argb;
        return Ok;
    });
}

Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes *imageAttr,
                                             ColorPalette *colorPalette,
                                             ColorAdjustType colorAdjustType) {
    return Call([&] {
        // A palette is adjusted for one kind of drawing; the default kind names none.
        if (!imageAttr || !colorPalette || colorAdjustType <= ColorAdjustTypeDefault ||
            colorAdjustType >= ColorAdjustTypeCount)
            return InvalidParameter;
        const ColorAdjustments &a = imageAttr->For(colorAdjustType);
        if (a.noOp)
            return Ok;
        // Entries are straight colours, adjusted as they are.
        for (uint32_t i = 0; i < colorPalette->Count; ++i)
            colorPalette->Entries[i] = Adjusted(colorPalette->Entries[i], a);
        return Ok;
    });
}

} // namespace platform
