// Brush handles: creation, properties and the per-kind setters and getters.

#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/BrushObject.h"
#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/ImageAttributesObject.h"
#include "platform/gdiplus/ImageObject.h"
#include "platform/gdiplus/LinearGradient.h"
#include "platform/gdiplus/MatrixObject.h"
#include "platform/gdiplus/PathObject.h"

#include <algorithm>
#include <cmath>

namespace platform {
using namespace gdiplus;

namespace {

Status Make(Fill fill, GpBrush **brush) {
    if (!brush)
        return InvalidParameter;
    *brush = new GpBrush{std::move(fill)};
    return Ok;
}

/// Runs `body` on the brush's fill of kind `Kind`; other kinds and nil give InvalidParameter.
template <class Kind, class Body> Status WithFill(GpBrush *brush, Body body) {
    return Call([&] {
        Kind *fill = brush ? std::get_if<Kind>(&brush->fill) : nullptr;
        return fill ? body(*fill) : InvalidParameter;
    });
}

bool ValidWrap(WrapMode mode) {
    return mode >= WrapModeTile && mode <= WrapModeClamp;
}

/// A texture of the image part (the whole image for an empty rectangle), attributes applied.
Status MakeTexture(GpImage *image, WrapMode wrapMode, QRectF part,
                   const GpImageAttributes *attributes, GpBrush **texture) {
    if (!image || !texture || !ValidWrap(wrapMode) || image->pixels.isNull() ||
        !std::isfinite(part.x() + part.y() + part.width() + part.height()))
        return InvalidParameter;
    const QRect bounds = image->pixels.rect();
    const QRect source = part.isEmpty() ? bounds : part.toRect().intersected(bounds);
    if (source.isEmpty())
        return InvalidParameter;
    QImage copy = image->pixels.copy(source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (attributes)
        copy = attributes->Applied(copy);
    return Make(TextureFill{copy, wrapMode, QTransform()}, texture);
}

/// Stores a blend whose positions run from 0 to 1 in order.
Status SetBlend(std::vector<GradientStop> &target, const ARGB *blend, const float *positions,
                int count) {
    if (!blend || !positions || count < 2)
        return InvalidParameter;
    std::vector<GradientStop> stops;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(positions[i]) || positions[i] < 0 || positions[i] > 1 ||
            (i > 0 && positions[i] < positions[i - 1]))
            return InvalidParameter;
        stops.push_back({positions[i], blend[i]});
    }
    if (stops.front().position != 0 || stops.back().position != 1)
        return InvalidParameter;
    target = std::move(stops);
    return Ok;
}

/// Line gradients repeat or mirror beyond their ends. Every creator refuses clamping alone, as
/// the platform does; a value outside the enumeration paints mirrored, as the flip modes do.
bool ValidLineWrap(WrapMode mode) {
    return mode != WrapModeClamp;
}

Status MakeLine(const QPointF &p1, const QPointF &p2, ARGB color1, ARGB color2, WrapMode wrapMode,
                GpBrush **brush) {
    if (!brush || !ValidLineWrap(wrapMode) || !std::isfinite(p1.x() + p1.y() + p2.x() + p2.y()))
        return InvalidParameter;
    // A gradient with no length is refused as the platform refuses it.
    if (p1 == p2)
        return OutOfMemory;
    return Make(LinearFill{p1, p2, {{0, color1}, {1, color2}}, wrapMode}, brush);
}

Status MakeLineOverRect(const QRectF &rect, ARGB color1, ARGB color2, double angle, bool scalable,
                        WrapMode wrapMode, GpBrush **brush) {
    // A rectangle given from its far corner (negative size) covers the same ground.
    if (!brush || !ValidLineWrap(wrapMode) ||
        !std::isfinite(rect.x() + rect.y() + rect.width() + rect.height() + angle))
        return InvalidParameter;
    if (rect.width() == 0 || rect.height() == 0)
        return OutOfMemory;
    return Make(LinearOverRect(rect.normalized(), color1, color2, angle, scalable, wrapMode),
                brush);
}

/// The angle of a linear gradient mode, and whether it stretches with the rectangle.
Status MakeLineFromMode(const QRectF &rect, ARGB color1, ARGB color2, LinearGradientMode mode,
                        WrapMode wrapMode, GpBrush **brush) {
    static const double angles[] = {0, 90, 45, 135};
    if (mode < LinearGradientModeHorizontal || mode > LinearGradientModeBackwardDiagonal)
        return InvalidParameter;
    return MakeLineOverRect(rect, color1, color2, angles[mode], mode >= 2, wrapMode, brush);
}

QRectF ToRect(const GpRect &r) {
    return QRectF(r.X, r.Y, r.Width, r.Height);
}
QRectF ToRect(const GpRectF &r) {
    return QRectF(r.X, r.Y, r.Width, r.Height);
}

} // namespace

Status GdipDeleteBrush(GpBrush *brush) {
    return Call([&] {
        if (!brush)
            return InvalidParameter;
        delete brush;
        return Ok;
    });
}

Status GdipCreateSolidFill(ARGB color, GpBrush **brush) {
    return Call([&] { return Make(SolidFill{color}, brush); });
}

Status GdipCreateHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor,
                            GpBrush **brush) {
    return Call([&] {
        if (hatchStyle < HatchStyleHorizontal || hatchStyle >= HatchStyleTotal)
            return InvalidParameter;
        return Make(HatchFill{hatchStyle, foreColor, backColor}, brush);
    });
}

Status GdipGetHatchStyle(GpBrush *brush, HatchStyle *hatchStyle) {
    return WithFill<HatchFill>(brush, [&](HatchFill &f) { return Give(hatchStyle, f.style); });
}

Status GdipGetHatchForegroundColor(GpBrush *brush, ARGB *foreColor) {
    return WithFill<HatchFill>(brush, [&](HatchFill &f) { return Give(foreColor, f.foreColor); });
}

Status GdipGetHatchBackgroundColor(GpBrush *brush, ARGB *backColor) {
    return WithFill<HatchFill>(brush, [&](HatchFill &f) { return Give(backColor, f.backColor); });
}

Status GdipCreateTexture(GpImage *image, WrapMode wrapMode, GpBrush **texture) {
    return Call([&] { return MakeTexture(image, wrapMode, QRectF(), nullptr, texture); });
}

Status GdipCreateTexture2(GpImage *image, WrapMode wrapMode, float x, float y, float width,
                          float height, GpBrush **texture) {
    return Call([&] {
        return MakeTexture(image, wrapMode, QRectF(x, y, width, height), nullptr, texture);
    });
}

Status GdipCreateTexture2I(GpImage *image, WrapMode wrapMode, int x, int y, int width, int height,
                           GpBrush **texture) {
    return GdipCreateTexture2(image, wrapMode, float(x), float(y), float(width), float(height),
                              texture);
}

Status GdipCreateTextureIA(GpImage *image, const GpImageAttributes *imageAttributes, float x,
                           float y, float width, float height, GpBrush **texture) {
    return Call([&] {
        const WrapMode wrap = imageAttributes ? imageAttributes->wrapMode : WrapModeTile;
        return MakeTexture(image, wrap, QRectF(x, y, width, height), imageAttributes, texture);
    });
}

Status GdipCreateTextureIAI(GpImage *image, const GpImageAttributes *imageAttributes, int x, int y,
                            int width, int height, GpBrush **texture) {
    return GdipCreateTextureIA(image, imageAttributes, float(x), float(y), float(width),
                               float(height), texture);
}

Status GdipResetTextureTransform(GpBrush *brush) {
    return WithFill<TextureFill>(brush, [](TextureFill &f) {
        f.transform = QTransform();
        return Ok;
    });
}

/// Combines a step into a texture's transform.
static Status TransformTexture(GpBrush *brush, const QTransform &step, MatrixOrder order) {
    return WithFill<TextureFill>(brush, [&](TextureFill &f) {
        if (!ValidOrder(order))
            return InvalidParameter;
        Combine(f.transform, step, order);
        return Ok;
    });
}

Status GdipTranslateTextureTransform(GpBrush *brush, float dx, float dy, MatrixOrder order) {
    return TransformTexture(brush, QTransform::fromTranslate(dx, dy), order);
}

Status GdipScaleTextureTransform(GpBrush *brush, float sx, float sy, MatrixOrder order) {
    return TransformTexture(brush, QTransform::fromScale(sx, sy), order);
}

Status GdipRotateTextureTransform(GpBrush *brush, float angle, MatrixOrder order) {
    return TransformTexture(brush, Rotation(angle), order);
}

Status GdipSetTextureWrapMode(GpBrush *brush, WrapMode wrapMode) {
    return WithFill<TextureFill>(brush, [&](TextureFill &f) {
        if (!ValidWrap(wrapMode))
            return InvalidParameter;
        f.wrapMode = wrapMode;
        return Ok;
    });
}

Status GdipGetTextureWrapMode(GpBrush *brush, WrapMode *wrapMode) {
    return WithFill<TextureFill>(brush, [&](TextureFill &f) { return Give(wrapMode, f.wrapMode); });
}

Status GdipGetTextureImage(GpBrush *brush, GpImage **image) {
    return WithFill<TextureFill>(brush, [&](TextureFill &f) {
        if (!image)
            return InvalidParameter;
        *image = new GpImage{f.image.copy(), PixelFormat32bppPARGB, ImageFormatMemoryBMP};
        return Ok;
    });
}

Status GdipCreateLineBrush(const GpPointF *point1, const GpPointF *point2, ARGB color1, ARGB color2,
                           WrapMode wrapMode, GpBrush **lineGradient) {
    return Call([&] {
        if (!point1 || !point2)
            return InvalidParameter;
        return MakeLine(QPointF(point1->X, point1->Y), QPointF(point2->X, point2->Y), color1,
                        color2, wrapMode, lineGradient);
    });
}

Status GdipCreateLineBrushI(const GpPoint *point1, const GpPoint *point2, ARGB color1, ARGB color2,
                            WrapMode wrapMode, GpBrush **lineGradient) {
    return Call([&] {
        if (!point1 || !point2)
            return InvalidParameter;
        return MakeLine(QPointF(point1->X, point1->Y), QPointF(point2->X, point2->Y), color1,
                        color2, wrapMode, lineGradient);
    });
}

Status GdipCreateLineBrushFromRect(const GpRectF *rect, ARGB color1, ARGB color2,
                                   LinearGradientMode mode, WrapMode wrapMode,
                                   GpBrush **lineGradient) {
    return Call([&] {
        return rect ? MakeLineFromMode(ToRect(*rect), color1, color2, mode, wrapMode, lineGradient)
                    : InvalidParameter;
    });
}

Status GdipCreateLineBrushFromRectI(const GpRect *rect, ARGB color1, ARGB color2,
                                    LinearGradientMode mode, WrapMode wrapMode,
                                    GpBrush **lineGradient) {
    return Call([&] {
        return rect ? MakeLineFromMode(ToRect(*rect), color1, color2, mode, wrapMode, lineGradient)
                    : InvalidParameter;
    });
}

Status GdipCreateLineBrushFromRectWithAngle(const GpRectF *rect, ARGB color1, ARGB color2,
                                            float angle, BOOL isAngleScalable, WrapMode wrapMode,
                                            GpBrush **lineGradient) {
    return Call([&] {
        return rect ? MakeLineOverRect(ToRect(*rect), color1, color2, angle, isAngleScalable,
                                       wrapMode, lineGradient)
                    : InvalidParameter;
    });
}

Status GdipCreateLineBrushFromRectWithAngleI(const GpRect *rect, ARGB color1, ARGB color2,
                                             float angle, BOOL isAngleScalable, WrapMode wrapMode,
                                             GpBrush **lineGradient) {
    return Call([&] {
        return rect ? MakeLineOverRect(ToRect(*rect), color1, color2, angle, isAngleScalable,
                                       wrapMode, lineGradient)
                    : InvalidParameter;
    });
}

Status GdipSetLineGammaCorrection(GpBrush *brush, BOOL useGammaCorrection) {
    return WithFill<LinearFill>(brush, [&](LinearFill &f) {
        f.gammaCorrected = useGammaCorrection != 0;
        return Ok;
    });
}

Status GdipSetLinePresetBlend(GpBrush *brush, const ARGB *blend, const float *positions,
                              int count) {
    return WithFill<LinearFill>(
        brush, [&](LinearFill &f) { return SetBlend(f.stops, blend, positions, count); });
}

Status GdipCreatePathGradientFromPath(const GpPath *path, GpBrush **polyGradient) {
    return Call([&] {
        if (!path || !polyGradient)
            return InvalidParameter;
        if (PathPointCount(path->path) < 2)
            return OutOfMemory;
        PathGradientFill fill;
        fill.outline = path->path;
        // The centre defaults to the centroid of the outline's points.
        QPointF sum, start;
        for (int i = 0; i < path->path.elementCount(); ++i) {
            const QPainterPath::Element e = path->path.elementAt(i);
            if (e.isMoveTo())
                start = e;
            if (!IsClosingLine(path->path, i, start))
                sum += QPointF(e);
        }
        fill.center = sum / PathPointCount(path->path);
        return Make(std::move(fill), polyGradient);
    });
}

Status GdipSetPathGradientPresetBlend(GpBrush *brush, const ARGB *blend, const float *positions,
                                      int count) {
    return WithFill<PathGradientFill>(
        brush, [&](PathGradientFill &f) { return SetBlend(f.blend, blend, positions, count); });
}

Status GdipSetPathGradientGammaCorrection(GpBrush *brush, BOOL useGammaCorrection) {
    return WithFill<PathGradientFill>(brush, [&](PathGradientFill &f) {
        f.gammaCorrected = useGammaCorrection != 0;
        return Ok;
    });
}

Status GdipSetPathGradientWrapMode(GpBrush *brush, WrapMode wrapMode) {
    return WithFill<PathGradientFill>(brush, [&](PathGradientFill &f) {
        if (!ValidWrap(wrapMode))
            return InvalidParameter;
        f.wrapMode = wrapMode;
        return Ok;
    });
}

Status GdipGetPathGradientCenterColor(GpBrush *brush, ARGB *color) {
    return WithFill<PathGradientFill>(
        brush, [&](PathGradientFill &f) { return Give(color, f.centerColor); });
}

Status GdipSetPathGradientCenterColor(GpBrush *brush, ARGB color) {
    return WithFill<PathGradientFill>(brush, [&](PathGradientFill &f) {
        f.centerColor = color;
        f.blend.clear();
        return Ok;
    });
}

Status GdipGetPathGradientPointCount(GpBrush *brush, int *count) {
    return WithFill<PathGradientFill>(
        brush, [&](PathGradientFill &f) { return Give(count, PathPointCount(f.outline)); });
}

Status GdipGetPathGradientCenterPoint(GpBrush *brush, GpPointF *point) {
    return WithFill<PathGradientFill>(brush, [&](PathGradientFill &f) {
        return Give(point, GpPointF{float(f.center.x()), float(f.center.y())});
    });
}

Status GdipGetPathGradientCenterPointI(GpBrush *brush, GpPoint *point) {
    return WithFill<PathGradientFill>(brush, [&](PathGradientFill &f) {
        return Give(point, GpPoint{int(std::lround(f.center.x())), int(std::lround(f.center.y()))});
    });
}

Status GdipSetPathGradientCenterPoint(GpBrush *brush, const GpPointF *point) {
    return WithFill<PathGradientFill>(brush, [&](PathGradientFill &f) {
        if (!point || !std::isfinite(point->X + point->Y))
            return InvalidParameter;
        f.center = QPointF(point->X, point->Y);
        return Ok;
    });
}

Status GdipSetPathGradientCenterPointI(GpBrush *brush, const GpPoint *point) {
    if (!point)
        return GdipSetPathGradientCenterPoint(brush, nullptr);
    const GpPointF p{float(point->X), float(point->Y)};
    return GdipSetPathGradientCenterPoint(brush, &p);
}

Status GdipGetPathGradientSurroundColorCount(GpBrush *brush, int *count) {
    // One colour per outline point, however few were set.
    return WithFill<PathGradientFill>(
        brush, [&](PathGradientFill &f) { return Give(count, PathPointCount(f.outline)); });
}

Status GdipGetPathGradientSurroundColorsWithCount(GpBrush *brush, ARGB *colors, int *count) {
    return WithFill<PathGradientFill>(brush, [&](PathGradientFill &f) {
        const int points = PathPointCount(f.outline);
        if (!colors || !count || *count < points)
            return InvalidParameter;
        const std::vector<ARGB> &set = f.surroundColors;
        for (int i = 0; i < points; ++i)
            colors[i] = set[std::min<size_t>(i, set.size() - 1)];
        // Colours all alike count as one, as a new gradient's single default does.
        const bool alike = std::all_of(set.begin(), set.end(), [&](ARGB c) { return c == set[0]; });
        *count = alike ? 1 : int(set.size());
        return Ok;
    });
}

Status GdipSetPathGradientSurroundColorsWithCount(GpBrush *brush, const ARGB *colors, int *count) {
    return WithFill<PathGradientFill>(brush, [&](PathGradientFill &f) {
        if (!colors || !count || *count <= 0 || *count > PathPointCount(f.outline))
            return InvalidParameter;
        f.surroundColors.assign(colors, colors + *count);
        f.blend.clear();
        return Ok;
    });
}

Status GdipSetPathGradientFocusScales(GpBrush *brush, float xScale, float yScale) {
    return WithFill<PathGradientFill>(brush, [&](PathGradientFill &f) {
        if (!(xScale >= 0 && xScale <= 1 && yScale >= 0 && yScale <= 1))
            return InvalidParameter;
        f.focusX = xScale;
        f.focusY = yScale;
        return Ok;
    });
}

} // namespace platform
