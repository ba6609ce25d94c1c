// Writes PNGs of gradients, hatches, paths and text drawn through the vector drawing calls,
// for a person to look at: gdiplus_gallery [folder] (default: gdiplus-gallery).

#include "platform/gdiplus/Gdiplus.h"
#include "platform/ui/EventLoopApplication.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace platform;

namespace {

/// One picture: a white ARGB canvas and its surface.
class Sheet {
public:
    Sheet(int width, int height) {
        GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &image);
        GdipGetImageGraphicsContext(image, &g);
        GdipGraphicsClear(g, 0xFFFFFFFF);
        GdipSetSmoothingMode(g, SmoothingModeAntiAlias);
        GdipSetTextRenderingHint(g, TextRenderingHintAntiAlias);
        GdipCreateFontFamilyFromName(u"Arial", nullptr, &family);
        GdipCreateFont(family, 8, FontStyleRegular, UnitPoint, &small);
        GdipCreateFont(family, 12, FontStyleRegular, UnitPoint, &body);
        GdipCreateSolidFill(0xFF000000, &ink);
        GdipCreatePen1(0xFFC0C0C0, 1, UnitWorld, &frame);
    }
    ~Sheet() {
        GdipDeletePen(frame);
        GdipDeleteBrush(ink);
        GdipDeleteFont(body);
        GdipDeleteFont(small);
        GdipDeleteFontFamily(family);
        GdipDeleteGraphics(g);
        GdipDisposeImage(image);
    }

    /// A small caption at (x, y).
    void Label(float x, float y, const std::u16string &text) {
        const GpRectF at{x, y, 0, 0};
        GdipDrawString(g, text.c_str(), -1, small, &at, nullptr, ink);
    }

    /// Fills with a brush and frees it.
    void Fill(GpBrush *brush, float x, float y, float w, float h) {
        GdipFillRectangle(g, brush, x, y, w, h);
        GdipDeleteBrush(brush);
    }

    void Save(const QString &file) {
        uint32_t count = 0, size = 0;
        GdipGetImageEncodersSize(&count, &size);
        std::string buffer(size, '\0');
        auto *codecs = reinterpret_cast<ImageCodecInfo *>(buffer.data());
        GdipGetImageEncoders(count, size, codecs);
        for (uint32_t i = 0; i < count; ++i)
            if (std::u16string(codecs[i].MimeType) == u"image/png")
                GdipSaveImageToFile(image, file.toStdU16String().c_str(), &codecs[i].Clsid,
                                    nullptr);
        std::printf("wrote %s\n", qPrintable(file));
    }

    GpBitmap *image = nullptr;
    GpGraphics *g = nullptr;
    GpFontFamily *family = nullptr;
    GpFont *small = nullptr;
    /// Text of the text sheets, and the grey pen of the boxes it is laid out in.
    GpFont *body = nullptr;
    GpBrush *ink = nullptr;
    GpPen *frame = nullptr;
};

/// A path gradient over the path from one surround colour to the centre colour.
GpBrush *PathGradient(GpPath *path, ARGB centre, ARGB surround) {
    GpBrush *brush = nullptr;
    GdipCreatePathGradientFromPath(path, &brush);
    GdipSetPathGradientCenterColor(brush, centre);
    int one = 1;
    GdipSetPathGradientSurroundColorsWithCount(brush, &surround, &one);
    return brush;
}

void Gradients(const QString &file) {
    Sheet s(640, 400);
    const char16_t *modes[] = {u"horizontal", u"vertical", u"forward diagonal",
                               u"backward diagonal"};
    for (int m = 0; m < 4; ++m) {
        const GpRectF r{10.f + 155 * m, 20, 145, 90};
        GpBrush *b = nullptr;
        GdipCreateLineBrushFromRect(&r, 0xFF1040A0, 0xFFFFE080, LinearGradientMode(m), WrapModeTile,
                                    &b);
        s.Fill(b, r.X, r.Y, r.Width, r.Height);
        s.Label(r.X, 5, modes[m]);
    }
    GpRectF r{10, 140, 145, 90};
    GpBrush *b = nullptr;
    GdipCreateLineBrushFromRectWithAngle(&r, 0xFF006000, 0xFFFFFFFF, 30, 0, WrapModeTile, &b);
    s.Fill(b, r.X, r.Y, r.Width, r.Height);
    s.Label(r.X, 125, u"30 degrees");
    r.X = 165;
    GdipCreateLineBrushFromRect(&r, 0, 0, LinearGradientModeHorizontal, WrapModeTile, &b);
    const ARGB colors[] = {0xFFFF0000, 0xFFFFFF00, 0xFF00C000, 0xFF0000FF};
    const float positions[] = {0, 0.3f, 0.6f, 1};
    GdipSetLinePresetBlend(b, colors, positions, 4);
    s.Fill(b, r.X, r.Y, r.Width, r.Height);
    s.Label(r.X, 125, u"preset blend");
    r.X = 320;
    GdipCreateLineBrushFromRect(&r, 0xFF000000, 0xFFFFFFFF, LinearGradientModeHorizontal,
                                WrapModeTile, &b);
    s.Fill(b, r.X, r.Y, r.Width, r.Height / 2);
    GdipCreateLineBrushFromRect(&r, 0xFF000000, 0xFFFFFFFF, LinearGradientModeHorizontal,
                                WrapModeTile, &b);
    GdipSetLineGammaCorrection(b, 1);
    s.Fill(b, r.X, r.Y + r.Height / 2, r.Width, r.Height / 2);
    s.Label(r.X, 125, u"plain / gamma");
    r.X = 475;
    const GpPointF p1{475, 140}, p2{505, 170};
    GdipCreateLineBrush(&p1, &p2, 0xFF800080, 0xFFFFC0FF, WrapModeTileFlipX, &b);
    s.Fill(b, r.X, r.Y, r.Width, r.Height);
    s.Label(r.X, 125, u"two points, flipped");

    // Path gradients: a rectangle with its centre colour, an ellipse off centre, a shadow blend.
    GpPath *path = nullptr;
    GdipCreatePath(FillModeAlternate, &path);
    GdipAddPathRectangle(path, 10, 270, 145, 110);
    GdipCreatePathGradientFromPath(path, &b);
    GdipSetPathGradientCenterColor(b, 0xFFFFFFFF);
    ARGB surround = 0xFFC02020;
    int count = 1;
    GdipSetPathGradientSurroundColorsWithCount(b, &surround, &count);
    GdipFillPath(s.g, b, path);
    GdipDeleteBrush(b);
    s.Label(10, 255, u"path gradient rectangle");
    GdipResetPath(path);
    GdipAddPathEllipse(path, 175, 270, 145, 110);
    GdipCreatePathGradientFromPath(path, &b);
    GdipSetPathGradientCenterColor(b, 0xFFFFFFC0);
    const GpPointF centre{215, 300};
    GdipSetPathGradientCenterPoint(b, &centre);
    surround = 0xFF2050A0;
    GdipSetPathGradientSurroundColorsWithCount(b, &surround, &count);
    s.Fill(b, 165, 260, 165, 130); // the whole rectangle: only the ellipse is painted
    s.Label(175, 255, u"ellipse, centre moved");
    GdipResetPath(path);
    GdipAddPathRectangle(path, 350, 270, 145, 110);
    GdipCreatePathGradientFromPath(path, &b);
    const ARGB shadow[] = {0x00000000, 0xB4808080, 0xB4808080};
    const float stops[] = {0, 0.1f, 1};
    GdipSetPathGradientPresetBlend(b, shadow, stops, 3);
    GdipFillPath(s.g, b, path);
    GdipDeleteBrush(b);
    s.Label(350, 255, u"shadow blend");
    GdipResetPath(path);
    const GpPointF triangle[] = {{580, 270}, {630, 380}, {520, 380}};
    GdipAddPathPolygon(path, triangle, 3);
    GdipCreatePathGradientFromPath(path, &b);
    const ARGB corners[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    count = 3;
    GdipSetPathGradientSurroundColorsWithCount(b, corners, &count);
    GdipSetPathGradientCenterColor(b, 0xFFFFFFFF);
    GdipFillPath(s.g, b, path);
    GdipDeleteBrush(b);
    s.Label(515, 255, u"surround colours");
    GdipDeletePath(path);
    s.Save(file);
}

void Hatches(const QString &file) {
    Sheet s(9 * 70 + 10, 6 * 62 + 10);
    GdipSetSmoothingMode(s.g, SmoothingModeNone);
    for (int style = 0; style < HatchStyleTotal; ++style) {
        const float x = 10.f + 70 * float(style % 9), y = 20.f + 62 * float(style / 9);
        GpBrush *b = nullptr;
        GdipCreateHatchBrush(HatchStyle(style), 0xFF000080, 0xFFF0F0E0, &b);
        s.Fill(b, x, y, 60, 32);
        s.Label(x, y - 14, u"style " + QString::number(style).toStdU16String());
    }
    s.Save(file);
}

void Paths(const QString &file) {
    Sheet s(640, 400);
    GpPen *pen = nullptr;
    GdipCreatePen1(0xFF203060, 3, UnitWorld, &pen);
    GpPath *path = nullptr;
    GdipCreatePath(FillModeAlternate, &path);
    // A rounded rectangle from four arcs, closed.
    GdipAddPathArc(path, 10, 10, 30, 30, 180, 90);
    GdipAddPathArc(path, 120, 10, 30, 30, 270, 90);
    GdipAddPathArc(path, 120, 80, 30, 30, 0, 90);
    GdipAddPathArc(path, 10, 80, 30, 30, 90, 90);
    GdipClosePathFigure(path);
    GpBrush *fill = nullptr;
    GdipCreateSolidFill(0xFFB0D0FF, &fill);
    GdipFillPath(s.g, fill, path);
    GdipDrawPath(s.g, pen, path);
    GdipResetPath(path);
    GdipAddPathPie(path, 170, 10, 100, 100, -30, 240);
    GdipFillPath(s.g, fill, path);
    GdipDrawPath(s.g, pen, path);
    GdipResetPath(path);
    GdipAddPathBezier(path, 290, 100, 310, 0, 380, 120, 400, 20);
    GdipAddPathLine(path, 420, 20, 420, 100); // joined to the curve by a line
    GdipDrawPath(s.g, pen, path);
    GdipResetPath(path);
    const GpPoint points[] = {{440, 100}, {470, 20}, {500, 80}, {530, 30}, {620, 100}};
    GdipAddPathCurveI(path, points, 5);
    GdipDrawPath(s.g, pen, path);
    GdipDeletePath(path);

    // Dash styles and widths, and a hairline.
    for (int d = 0; d <= DashStyleDashDotDot; ++d) {
        GpPen *dashed = nullptr;
        GdipCreatePen1(0xFF000000, float(1 + d), UnitWorld, &dashed);
        GdipSetPenDashStyle(dashed, DashStyle(d));
        GdipDrawLine(s.g, dashed, 10, 140.f + 20 * float(d), 300, 140.f + 20 * float(d));
        GdipDeletePen(dashed);
    }
    GpPen *hairline = nullptr;
    GdipCreatePen1(0xFFC00000, 0.2f, UnitWorld, &hairline);
    GdipDrawEllipse(s.g, hairline, 320, 130, 120, 100);
    GdipDrawArc(s.g, pen, 460, 130, 160, 100, 200, -120);
    GdipDeletePen(hairline);

    // A rectangle minus a circle as clip, filled with a hatch.
    GpRegion *region = nullptr;
    const GpRectF whole{10, 250, 300, 140};
    GdipCreateRegionRect(&whole, &region);
    GpPath *hole = nullptr;
    GdipCreatePath(FillModeAlternate, &hole);
    GdipAddPathEllipse(hole, 110, 270, 100, 100);
    GdipCombineRegionPath(region, hole, CombineModeExclude);
    GdipSetClipRegion(s.g, region, CombineModeReplace);
    GpBrush *hatch = nullptr;
    GdipCreateHatchBrush(HatchStyleDiagonalCross, 0xFF008000, 0xFFE0FFE0, &hatch);
    s.Fill(hatch, 0, 240, 640, 160);
    GdipResetClip(s.g);
    s.Label(10, 236, u"rectangle minus circle as clip");
    GdipDeletePath(hole);
    GdipDeleteRegion(region);

    // Text as outlines.
    GdipCreatePath(FillModeAlternate, &path);
    const GpRectF layout{340, 260, 300, 100};
    GdipAddPathString(path, u"Sonvexa", -1, s.family, FontStyleBold, 56, &layout, nullptr);
    GdipFillPath(s.g, fill, path);
    GdipDrawPath(s.g, pen, path);
    GdipDeletePath(path);
    GdipDeleteBrush(fill);
    GdipDeletePen(pen);
    s.Save(file);
}

void Texts(const QString &file) {
    Sheet s(640, 420);
    GpFont *font = s.body;
    GpPen *frame = s.frame;
    GpStringFormat *format = nullptr;
    GdipCreateStringFormat(0, 0, &format);
    // Alignment by line alignment in a 3x3 grid of boxes.
    for (int v = 0; v < 3; ++v)
        for (int h = 0; h < 3; ++h) {
            const GpRectF box{10.f + 105 * float(h), 10.f + 45 * float(v), 100, 40};
            GdipDrawRectangle(s.g, frame, box.X, box.Y, box.Width, box.Height);
            GdipSetStringFormatAlign(format, StringAlignment(h));
            GdipSetStringFormatLineAlign(format, StringAlignment(v));
            GdipDrawString(s.g, u"Aligned", -1, font, &box, format, s.ink);
        }
    // Wrapping, no wrap with an ellipsis, hotkey prefix, clipping.
    GdipSetStringFormatAlign(format, StringAlignmentNear);
    GdipSetStringFormatLineAlign(format, StringAlignmentNear);
    const GpRectF wrap{340, 10, 140, 80};
    GdipDrawRectangle(s.g, frame, wrap.X, wrap.Y, wrap.Width, wrap.Height);
    GdipDrawString(s.g, u"A tone generator with a frequency field and a level slider", -1, font,
                   &wrap, format, s.ink);
    GpStringFormat *noWrap = nullptr;
    GdipCreateStringFormat(StringFormatFlagsNoWrap, 0, &noWrap);
    GdipSetStringFormatTrimming(noWrap, StringTrimmingEllipsisCharacter);
    GdipSetStringFormatHotkeyPrefix(noWrap, HotkeyPrefixShow);
    const GpRectF cut{490, 10, 140, 24};
    GdipDrawRectangle(s.g, frame, cut.X, cut.Y, cut.Width, cut.Height);
    GdipDrawString(s.g, u"&Start the generator now", -1, font, &cut, noWrap, s.ink);
    // Sizes, styles and rendering hints; measured boxes drawn around the text.
    const float sizes[] = {8, 10, 12, 16, 24};
    float y = 160;
    for (float size : sizes) {
        GpFont *f = nullptr;
        GdipCreateFont(s.family, size, size > 12 ? FontStyleBold : FontStyleRegular, UnitPoint, &f);
        const GpRectF at{10, y, 0, 0};
        GpRectF box{};
        GdipMeasureString(s.g, u"528.00 Hz level", -1, f, &at, nullptr, &box, nullptr, nullptr);
        GdipDrawRectangle(s.g, frame, box.X, box.Y, box.Width, box.Height);
        GdipDrawString(s.g, u"528.00 Hz level", -1, f, &at, nullptr, s.ink);
        GdipSetTextRenderingHint(s.g, TextRenderingHintSingleBitPerPixelGridFit);
        const GpRectF aliased{330, y, 0, 0};
        GdipDrawString(s.g, u"528.00 Hz level", -1, f, &aliased, nullptr, s.ink);
        GdipSetTextRenderingHint(s.g, TextRenderingHintAntiAlias);
        y += size * 2.2f;
        GdipDeleteFont(f);
    }
    s.Label(330, 145, u"aliased hint");
    // Text filled with a gradient.
    const GpRectF band{10, 370, 400, 40};
    GpBrush *gradient = nullptr;
    GdipCreateLineBrushFromRect(&band, 0xFFC00000, 0xFF0000C0, LinearGradientModeHorizontal,
                                WrapModeTile, &gradient);
    GpFont *big = nullptr;
    GdipCreateFont(s.family, 24, FontStyleBold | FontStyleItalic, UnitPoint, &big);
    GdipDrawString(s.g, u"Gradient text", -1, big, &band, nullptr, gradient);
    GdipDeleteFont(big);
    GdipDeleteBrush(gradient);
    GdipDeleteStringFormat(noWrap);
    GdipDeleteStringFormat(format);
    s.Save(file);
}

void TextFlags(const QString &file) {
    Sheet s(640, 420);
    GpFont *font = s.body;
    GpPen *frame = s.frame;
    // One string in a box with a format of the flags, captioned.
    const auto boxed = [&](const GpRectF &box, int flags, const std::u16string &text,
                           const std::u16string &caption, GpBrush *brush = nullptr) {
        GpStringFormat *format = nullptr;
        GdipCreateStringFormat(flags, 0, &format);
        GdipDrawRectangle(s.g, frame, box.X, box.Y, box.Width, box.Height);
        GdipDrawString(s.g, text.c_str(), -1, font, &box, format, brush ? brush : s.ink);
        GdipDeleteStringFormat(format);
        s.Label(box.X, box.Y - 14, caption);
    };
    const int rtl = StringFormatFlagsDirectionRightToLeft,
              vertical = StringFormatFlagsDirectionVertical;
    boxed({10, 20, 190, 50}, 0, u"Hello, world!", u"left to right");
    boxed({10, 90, 190, 50}, rtl, u"Hello, world!", u"right to left");
    boxed({10, 160, 190, 50}, rtl, u"\u05e9\u05dc\u05d5\u05dd 123 abc", u"right to left, Hebrew");
    boxed({220, 20, 60, 190}, vertical, u"Vertical text here", u"vertical");
    boxed({300, 20, 60, 190}, vertical, u"First column\nSecond", u"vertical");
    boxed({380, 20, 60, 190}, vertical | rtl, u"First column\nSecond", u"vertical rtl");
    GpRectF band{460, 20, 60, 190};
    GpBrush *gradient = nullptr;
    GdipCreateLineBrushFromRect(&band, 0xFFC00000, 0xFF0000C0, LinearGradientModeVertical,
                                WrapModeTile, &gradient);
    boxed(band, vertical, u"Red to blue downwards", u"vertical, ramp", gradient);
    GdipDeleteBrush(gradient);
    // Outlines filled by a path gradient: the glyphs in their reading order, turned for vertical.
    GpPath *area = nullptr;
    GdipCreatePath(FillModeAlternate, &area);
    GdipAddPathRectangle(area, 430, 250, 190, 150);
    GpBrush *shaded = PathGradient(area, 0xFFFF8000, 0xFF004000);
    boxed({430, 250, 190, 40}, rtl, u"\u05e9\u05dc\u05d5\u05dd 123 abc", u"rtl, path gradient",
          shaded);
    boxed({430, 310, 190, 90}, vertical, u"Turned\nshaded", u"vertical, path gradient", shaded);
    GdipDeleteBrush(shaded);
    GdipDeletePath(area);
    const float lines = 2.5f * 18.4f;
    boxed({10, 250, 190, lines}, StringFormatFlagsNoClip, u"One\nTwo\nThree",
          u"2.5 lines, no clip");
    boxed({220, 250, 190, lines}, StringFormatFlagsNoClip | StringFormatFlagsLineLimit,
          u"One\nTwo\nThree", u"the same, line limit");
    boxed({10, 350, 190, 40}, 0, u"Snow \u2603 man", u"font fallback");
    boxed({220, 350, 190, 40}, StringFormatFlagsNoFontFallback, u"Snow \u2603 man",
          u"no font fallback");
    s.Save(file);
}

void Compositing(const QString &file) {
    Sheet s(640, 330);
    // Translucent discs over black and white stripes, blended as stored and in linear light.
    const int qualities[] = {CompositingQualityDefault, CompositingQualityGammaCorrected};
    const char16_t *names[] = {u"default compositing", u"gamma-corrected compositing"};
    for (int q = 0; q < 2; ++q) {
        const float x = 10.f + 320 * float(q);
        s.Label(x, 5, names[q]);
        for (int stripe = 0; stripe < 6; ++stripe) {
            GpBrush *b = nullptr;
            GdipCreateSolidFill(stripe % 2 ? 0xFFFFFFFF : 0xFF000000, &b);
            s.Fill(b, x + 50.f * float(stripe), 20, 50, 120);
        }
        GdipSetCompositingQuality(s.g, qualities[q]);
        const ARGB discs[] = {0x80FF0000, 0x8000FF00, 0x800000FF};
        for (int d = 0; d < 3; ++d) {
            GpBrush *b = nullptr;
            GdipCreateSolidFill(discs[d], &b);
            GdipFillEllipse(s.g, b, x + 30.f + 70 * float(d), 40.f + 20 * float(d % 2), 110, 80);
            GdipDeleteBrush(b);
        }
        GpRectF ramp{x, 150, 300, 40};
        GpBrush *b = nullptr;
        GdipCreateSolidFill(0xFF000000, &b);
        s.Fill(b, ramp.X, ramp.Y, ramp.Width, ramp.Height);
        for (int step = 0; step < 10; ++step) {
            GdipCreateSolidFill(ARGB(step * 255 / 9) << 24 | 0xFFFFFF, &b);
            s.Fill(b, x + 30.f * float(step), ramp.Y, 30, ramp.Height);
        }
        s.Label(x, 195, u"white at alpha 0 to 255 over black");
        GdipSetCompositingQuality(s.g, CompositingQualityDefault);
    }
    s.Save(file);
}

void WrappedTiles(const QString &file) {
    Sheet s(640, 420);
    GpPath *path = nullptr;
    GdipCreatePath(FillModeAlternate, &path);
    GdipAddPathEllipse(path, 0, 0, 40, 30);
    const WrapMode modes[] = {WrapModeTile, WrapModeTileFlipX, WrapModeTileFlipXY};
    const char16_t *names[] = {u"tile", u"flip x", u"flip x and y"};
    const float angles[] = {0, 30};
    for (int a = 0; a < 2; ++a)
        for (int m = 0; m < 3; ++m) {
            const float x = 10.f + 210 * float(m), y = 20.f + 200 * float(a);
            s.Label(x, y - 15,
                    std::u16string(names[m]) + (angles[a] != 0 ? u", turned 30 degrees" : u""));
            GpBrush *b = PathGradient(path, 0xFFFFF0A0, 0xFF203080);
            const GpPointF centre{12, 10};
            GdipSetPathGradientCenterPoint(b, &centre);
            GdipSetPathGradientWrapMode(b, modes[m]);
            GpRegion *clip = nullptr;
            const GpRectF cell{x, y, 200, 175};
            GdipCreateRegionRect(&cell, &clip);
            GdipSetClipRegion(s.g, clip, CombineModeReplace);
            GdipDeleteRegion(clip);
            GpMatrix *world = nullptr;
            GdipCreateMatrix2(1, 0, 0, 1, x + 20, y + 20, &world);
            GdipRotateMatrix(world, angles[a], MatrixOrderPrepend);
            GdipSetWorldTransform(s.g, world);
            GdipDeleteMatrix(world);
            s.Fill(b, -300, -300, 600, 600);
            GdipResetWorldTransform(s.g);
            GdipResetClip(s.g);
        }
    GdipDeletePath(path);
    s.Save(file);
}

} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::GuiEventLoop app(argc, argv);
    QString folder = "gdiplus-gallery";
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-')
            folder = argv[i];
    QDir().mkpath(folder);
    const GdiplusStartupInput input{1, nullptr, -1, 0};
    uintptr_t token = 0;
    if (GdiplusStartup(&token, &input, nullptr) != Ok)
        return 1;
    Gradients(folder + "/gradients.png");
    Hatches(folder + "/hatches.png");
    Paths(folder + "/paths.png");
    Texts(folder + "/text.png");
    TextFlags(folder + "/text-flags.png");
    Compositing(folder + "/compositing.png");
    WrappedTiles(folder + "/tiles.png");
    GdiplusShutdown(token);
    return 0;
}
