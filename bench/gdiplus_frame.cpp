// What a smooth control paints per frame, into a 400x300 ARGB image: a rounded rectangle with a
// linear gradient and an outline, an ellipse with a radial path gradient, and anti-aliased
// text. Drawn through the vector drawing calls and, as the peer, directly with QPainter (a
// QRadialGradient for the ellipse). The path-gradient fill and its rasteriser are timed alone,
// and so is laying out a caption with nowhere to wrap, trimmed to its rectangle. Then what calls
// cost when a stored value is extreme: wrapped text far longer than its rectangle shows (laid
// out afresh each call, the text differing from call to call, and measured again from the
// cache), a picture stretched far beyond the surface, and a half-covering hatch over a large
// surface blended in linear light beside the same fill blended as stored.

#include "platform/gdiplus/BrushObject.h"
#include "platform/gdiplus/Gdiplus.h"
#include "platform/gdiplus/PathGradientRaster.h"
#include "platform/gdiplus/TextLayout.h"
#include "platform/ui/EventLoopApplication.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

using namespace platform;

namespace {

constexpr int Width = 400, Height = 300;
constexpr float Radius = 12;
const char16_t Caption[] = u"Frequency 528.00 Hz";

/// A surface with the objects of one frame, made once.
struct StandIn {
    GpBitmap *image = nullptr;
    GpGraphics *graphics = nullptr;
    GpPath *rounded = nullptr, *ellipse = nullptr;
    GpBrush *gradient = nullptr, *radial = nullptr, *text = nullptr;
    GpPen *outline = nullptr;
    GpFontFamily *family = nullptr;
    GpFont *font = nullptr;

    StandIn() {
        GdipCreateBitmapFromScan0(Width, Height, 0, PixelFormat32bppARGB, nullptr, &image);
        GdipGetImageGraphicsContext(image, &graphics);
        GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
        GdipSetTextRenderingHint(graphics, TextRenderingHintAntiAlias);
        GdipCreatePath(FillModeAlternate, &rounded);
        const float x = 20, y = 20, w = 360, h = 120, d = 2 * Radius;
        GdipAddPathArc(rounded, x, y, d, d, 180, 90);
        GdipAddPathArc(rounded, x + w - d, y, d, d, 270, 90);
        GdipAddPathArc(rounded, x + w - d, y + h - d, d, d, 0, 90);
        GdipAddPathArc(rounded, x, y + h - d, d, d, 90, 90);
        GdipClosePathFigure(rounded);
        const GpRectF band{x - 1, y - 1, w + 2, h + 2};
        GdipCreateLineBrushFromRect(&band, 0xFFE8F0FF, 0xFF7090C0, LinearGradientModeVertical,
                                    WrapModeTile, &gradient);
        GdipCreatePen1(0xFF304060, 1, UnitWorld, &outline);
        GdipCreatePath(FillModeAlternate, &ellipse);
        GdipAddPathEllipse(ellipse, 140, 160, 120, 120);
        GdipCreatePathGradientFromPath(ellipse, &radial);
        GdipSetPathGradientCenterColor(radial, 0xFFFFFFFF);
        ARGB surround = 0xFF2050A0;
        int count = 1;
        GdipSetPathGradientSurroundColorsWithCount(radial, &surround, &count);
        GdipCreateSolidFill(0xFF102030, &text);
        GdipCreateFontFamilyFromName(u"Arial", nullptr, &family);
        GdipCreateFont(family, 12, FontStyleRegular, UnitPoint, &font);
    }
    ~StandIn() {
        GdipDeleteFont(font);
        GdipDeleteFontFamily(family);
        GdipDeleteBrush(text);
        GdipDeleteBrush(radial);
        GdipDeletePath(ellipse);
        GdipDeletePen(outline);
        GdipDeleteBrush(gradient);
        GdipDeletePath(rounded);
        GdipDeleteGraphics(graphics);
        GdipDisposeImage(image);
    }

    void Shapes() {
        GdipFillPath(graphics, gradient, rounded);
        GdipDrawPath(graphics, outline, rounded);
        const GpRectF layout{30, 60, 340, 40};
        GdipDrawString(graphics, Caption, -1, font, &layout, nullptr, text);
    }
    void Ellipse() { GdipFillPath(graphics, radial, ellipse); }
};

/// The same frame drawn with QPainter.
struct Peer {
    QImage image{Width, Height, QImage::Format_ARGB32_Premultiplied};
    QPainterPath rounded, ellipse;
    QLinearGradient gradient{QPointF(0, 19), QPointF(0, 141)};
    QRadialGradient radial{QPointF(200, 220), 60};
    QFont font{"Liberation Sans"};

    Peer() {
        image.fill(Qt::transparent);
        rounded.addRoundedRect(QRectF(20, 20, 360, 120), Radius, Radius);
        gradient.setColorAt(0, QColor(0xE8, 0xF0, 0xFF));
        gradient.setColorAt(1, QColor(0x70, 0x90, 0xC0));
        gradient.setSpread(QGradient::RepeatSpread);
        ellipse.addEllipse(QRectF(140, 160, 120, 120));
        radial.setColorAt(0, Qt::white);
        radial.setColorAt(1, QColor(0x20, 0x50, 0xA0));
        font.setPointSizeF(12); // 16 pixels at 96 pixels per inch
    }

    void Shapes(QPainter &painter) {
        painter.fillPath(rounded, gradient);
        painter.strokePath(rounded, QPen(QColor(0x30, 0x40, 0x60), 1));
        painter.setFont(font);
        painter.setPen(QColor(0x10, 0x20, 0x30));
        painter.drawText(QRectF(30, 60, 340, 40), QString::fromUtf16(Caption));
    }
    void Ellipse(QPainter &painter) { painter.fillPath(ellipse, radial); }
};

void StandInFrame(benchmark::State &state) {
    StandIn s;
    for (auto _ : state) {
        GdipGraphicsClear(s.graphics, 0);
        s.Shapes();
        s.Ellipse();
    }
}

void QPainterFrame(benchmark::State &state) {
    Peer p;
    QPainter painter(&p.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (auto _ : state) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(p.image.rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.Shapes(painter);
        p.Ellipse(painter);
    }
}

void StandInShapesQtDrawsItself(benchmark::State &state) {
    StandIn s;
    for (auto _ : state)
        s.Shapes();
}

void QPainterShapes(benchmark::State &state) {
    Peer p;
    QPainter painter(&p.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (auto _ : state)
        p.Shapes(painter);
}

void StandInPathGradientEllipse(benchmark::State &state) {
    StandIn s;
    for (auto _ : state)
        s.Ellipse();
}

void QPainterRadialEllipse(benchmark::State &state) {
    Peer p;
    QPainter painter(&p.image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (auto _ : state)
        p.Ellipse(painter);
}

void PathGradientRasteriserAlone(benchmark::State &state) {
    StandIn s;
    const auto &gradient = std::get<gdiplus::PathGradientFill>(s.radial->fill);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            gdiplus::RenderPathGradient(gradient, QTransform(), QRect(140, 160, 121, 121)));
}

// A label caption of `state.range(0)` characters without a space, on one line trimmed with an
// ellipsis to 340 pixels: the search for the characters kept measures a few dozen times.
void TrimmedCaptionLayout(benchmark::State &state) {
    GpStringFormat *format = nullptr;
    GdipCreateStringFormat(0, 0, &format);
    GdipSetStringFormatFlags(format, StringFormatFlagsNoWrap);
    GdipSetStringFormatTrimming(format, StringTrimmingEllipsisCharacter);
    QFont font("Liberation Sans");
    font.setPixelSize(16);
    const QString caption(qsizetype(state.range(0)), QChar(u'W'));
    for (auto _ : state)
        benchmark::DoNotOptimize(gdiplus::BreakText(caption, font, 16, {340}, format));
    GdipDeleteStringFormat(format);
}

/// A surface of `width` x `height` and its graphics, made once per benchmark.
struct Canvas {
    GpBitmap *image = nullptr;
    GpGraphics *graphics = nullptr;
    Canvas(int width, int height) {
        GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &image);
        GdipGetImageGraphicsContext(image, &graphics);
    }
    ~Canvas() {
        GdipDeleteGraphics(graphics);
        GdipDisposeImage(image);
    }
};

/// A font, a format and a text for measuring wrapped text in a 100 x 20 rectangle.
struct WrappedText {
    GpFontFamily *family = nullptr;
    GpFont *font = nullptr;
    GpStringFormat *format = nullptr;
    std::u16string text;
    GpRectF layout;

    /// `length` characters: words, or words in a turned 20 x 100 rectangle (`kind` 1), or
    /// one word broken anywhere (2), or words on one line, neither wrapped nor trimmed (3);
    /// lines aligned by `lineAlign`.
    WrappedText(int64_t length, int64_t kind, int64_t lineAlign) {
        GdipCreateFontFamilyFromName(u"Arial", nullptr, &family);
        GdipCreateFont(family, 12, FontStyleRegular, UnitPoint, &font);
        const bool vertical = kind == 1;
        GdipCreateStringFormat(vertical    ? StringFormatFlagsDirectionVertical
                               : kind == 3 ? StringFormatFlagsNoWrap
                                           : 0,
                               0, &format);
        if (kind == 3)
            GdipSetStringFormatTrimming(format, StringTrimmingNone);
        GdipSetStringFormatLineAlign(format, StringAlignment(lineAlign));
        while (text.size() < size_t(length))
            text += kind == 2 ? u"WWWWWWWWWWWWWWWWWW" : u"lorem ipsum dolor ";
        layout = vertical ? GpRectF{0, 0, 20, 100} : GpRectF{0, 0, 100, 20};
    }
    ~WrappedText() {
        GdipDeleteStringFormat(format);
        GdipDeleteFont(font);
        GdipDeleteFontFamily(family);
    }
    void Measure(GpGraphics *graphics) const {
        GpRectF box{};
        GdipMeasureString(graphics, text.c_str(), -1, font, &layout, format, &box, nullptr,
                          nullptr);
        benchmark::DoNotOptimize(box);
    }
};

// `state.range(0)` characters measured in a 100 x 20 rectangle, where two lines show: words, or
// words in a turned 20 x 100 rectangle (`state.range(1)` 1), or one word broken anywhere (2),
// the lines aligned near, centred or far (`state.range(2)` 0-2). Each call measures a text
// never measured before, so the time is that of laying out afresh.
void WrappedTextInTwoLines(benchmark::State &state) {
    Canvas canvas(200, 200);
    WrappedText wrapped(state.range(0), state.range(1), state.range(2));
    // The first four characters number the call: no text repeats within 26^4 calls.
    for (int64_t call = 0; auto _ : state) {
        for (int64_t i = 0, n = call++; i < 4; ++i, n /= 26)
            wrapped.text[size_t(i)] = char16_t(u'A' + n % 26);
        wrapped.Measure(canvas.graphics);
    }
}

// The same text measured again and again: what a paint of an unchanged caption costs once the
// text cache keeps its lines.
void WrappedTextAgain(benchmark::State &state) {
    Canvas canvas(200, 200);
    const WrappedText wrapped(state.range(0), 0, state.range(1));
    for (auto _ : state)
        wrapped.Measure(canvas.graphics);
}

// One line of `state.range(0)` characters, neither wrapped nor trimmed, drawn on 200 x 60: a
// line never drawn before each call, or the same line again (`state.range(1)` 1; drawn once
// before the timing starts), whose layout the text cache keeps however long it is.
void LongLineDrawn(benchmark::State &state) {
    Canvas canvas(200, 60);
    WrappedText line(state.range(0), 3, StringAlignmentNear);
    GpBrush *black = nullptr;
    GdipCreateSolidFill(0xFF000000, &black);
    const auto draw = [&] {
        return GdipDrawString(canvas.graphics, line.text.c_str(), -1, line.font, &line.layout,
                              line.format, black);
    };
    const bool again = state.range(1) == 1;
    if (again)
        draw();
    for (int64_t call = 0; auto _ : state) {
        for (int64_t i = 0, n = call++; !again && i < 4; ++i, n /= 26)
            line.text[size_t(i)] = char16_t(u'A' + n % 26);
        benchmark::DoNotOptimize(draw());
    }
    GdipDeleteBrush(black);
}

// A 2 x 2 picture stretched to 10 x 1e8 over a 400 x 300 surface.
void PictureTallerThanTheSurface(benchmark::State &state) {
    Canvas canvas(400, 300);
    Canvas picture(2, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(GdipDrawImageRect(canvas.graphics, picture.image, 0, 0, 10, 1e8f));
}

// A 50% hatch of half-transparent white over 1500 x 1500, in the compositing quality
// `state.range(0)`.
void HatchOverALargeSurface(benchmark::State &state) {
    Canvas canvas(1500, 1500);
    GdipSetCompositingQuality(canvas.graphics, int(state.range(0)));
    GpBrush *hatch = nullptr;
    GdipCreateHatchBrush(HatchStyle50Percent, 0x80FFFFFF, 0, &hatch);
    for (auto _ : state)
        benchmark::DoNotOptimize(GdipFillRectangle(canvas.graphics, hatch, 0, 0, 1500, 1500));
    GdipDeleteBrush(hatch);
}

BENCHMARK(StandInFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(QPainterFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(StandInShapesQtDrawsItself)->Unit(benchmark::kMicrosecond);
BENCHMARK(QPainterShapes)->Unit(benchmark::kMicrosecond);
BENCHMARK(StandInPathGradientEllipse)->Unit(benchmark::kMicrosecond);
BENCHMARK(QPainterRadialEllipse)->Unit(benchmark::kMicrosecond);
BENCHMARK(PathGradientRasteriserAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(TrimmedCaptionLayout)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WrappedTextInTwoLines)
    ->Args({100'000, 0, StringAlignmentNear})
    ->Args({100'000, 1, StringAlignmentNear})
    ->Args({100'000, 2, StringAlignmentNear})
    ->Args({10'000'000, 0, StringAlignmentNear})
    ->Args({1'000'000, 0, StringAlignmentCenter})
    ->Args({1'000'000, 1, StringAlignmentCenter})
    ->Args({1'000'000, 0, StringAlignmentFar})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WrappedTextAgain)
    ->Args({100'000, StringAlignmentNear})
    ->Args({1'000'000, StringAlignmentCenter})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LongLineDrawn)->Args({1'000'000, 0})->Args({1'000'000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(PictureTallerThanTheSurface)->Unit(benchmark::kMillisecond);
BENCHMARK(HatchOverALargeSurface)
    ->Arg(CompositingQualityDefault)
    ->Arg(CompositingQualityGammaCorrected)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::GuiEventLoop app(argc, argv);
    const GdiplusStartupInput input{1, nullptr, -1, 0};
    uintptr_t token = 0;
    GdiplusStartup(&token, &input, nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GdiplusShutdown(token);
    return 0;
}
