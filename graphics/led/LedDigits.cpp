#include "graphics/led/LedDigits.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPImage.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <array>
#include <memory>
#include <vector>

namespace graphics {

namespace {

struct GridPoint {
    float a, b;
};

// The seven segments on the 12 x 15 grid of a cell, each with the symbols (bit 0-9 the
// digits, bit 10 the minus sign) that light it.
struct Segment {
    std::vector<GridPoint> points;
    uint16_t litFor;
};

constexpr uint16_t Lit(std::initializer_list<int> symbols) {
    uint16_t bits = 0;
    for (const int s : symbols)
        bits = uint16_t(bits | 1u << s);
    return bits;
}

constexpr int kMinus = 10;

const std::array<Segment, 7> &Segments() {
    static const std::array<Segment, 7> segments = {{
        {{{2.8f, 1}, {10, 1}, {8.8f, 2}, {3.8f, 2}}, Lit({0, 2, 3, 5, 6, 7, 8, 9})},
        {{{10, 1.4f}, {9.3f, 6.8f}, {8.4f, 6.4f}, {9, 2.2f}}, Lit({0, 1, 2, 3, 4, 7, 8, 9})},
        {{{9.2f, 7.2f}, {8.7f, 12.7f}, {7.6f, 11.9f}, {8.2f, 7.7f}},
         Lit({0, 1, 3, 4, 5, 6, 7, 8, 9})},
        {{{7.4f, 12.1f}, {8.4f, 13}, {1.3f, 13}, {2.2f, 12.1f}}, Lit({0, 2, 3, 5, 6, 8, 9})},
        {{{2.2f, 11.8f}, {1, 12.7f}, {1.7f, 7.2f}, {2.8f, 7.7f}}, Lit({0, 2, 6, 8})},
        {{{3, 6.4f}, {1.8f, 6.8f}, {2.6f, 1.3f}, {3.6f, 2.2f}}, Lit({0, 4, 5, 6, 7, 8, 9})},
        {{{2, 7}, {3.1f, 6.5f}, {8.3f, 6.5f}, {9, 7}, {8.2f, 7.5f}, {2.9f, 7.5f}},
         Lit({2, 3, 4, 5, 6, 8, 9, kMinus})},
    }};
    return segments;
}

// Dots, by the top-left corner of their square, one cell to the left of their cell.
constexpr GridPoint kColonDots[] = {{11.2f, 3}, {10, 9.5f}};
constexpr GridPoint kDecimalPoint[] = {{10, 12}};

// One cell: its origin, width and height.
struct Cell {
    float x, y, width, height;
    TGPPointF At(GridPoint p) const { return {x + width * p.a / 12, y + height * p.b / 15}; }
};

void FillSegment(TGPGraphics *g, const TGPBrush &brush, const Cell &cell, const Segment &s) {
    std::vector<TGPPointF> points;
    for (const GridPoint p : s.points)
        points.push_back(cell.At(p));
    g->FillPolygon(&brush, points.data(), int32_t(points.size()), platform::FillModeAlternate);
}

template <size_t N>
void FillDots(TGPGraphics *g, const TGPBrush &brush, const Cell &cell, const GridPoint (&dots)[N]) {
    const Cell left{cell.x - cell.width, cell.y, cell.width, cell.height};
    for (const GridPoint p : dots) {
        const TGPPointF corner = left.At(p);
        g->FillEllipse(&brush, corner.X, corner.Y, cell.width / 7, cell.width / 7);
    }
}

// The brush of the lit segments, spanning R; null for gtNone, an empty texture or an unknown
// kind.
std::unique_ptr<TGPBrush> DisplayBrush(const TGPRectF &R, ARGB c1, ARGB c2, TAdvGradientType kind,
                                       int32_t angle, platform::HatchStyle hatch,
                                       TAdvGDIPPicture *picture) {
    const float left = R.X, top = R.Y, right = R.X + R.Width, bottom = R.Y + R.Height;
    switch (kind) {
    case gtVertical:
        return std::make_unique<TGPLinearGradientBrush>(TGPPointF{left, top},
                                                        TGPPointF{left, bottom}, c1, c2);
    case gtHorizontal:
        return std::make_unique<TGPLinearGradientBrush>(TGPPointF{left, top}, TGPPointF{right, top},
                                                        c1, c2);
    case gtForwardDiagonal:
        return std::make_unique<TGPLinearGradientBrush>(TGPPointF{left, top},
                                                        TGPPointF{right, bottom}, c1, c2);
    case gtBackwardDiagonal:
        return std::make_unique<TGPLinearGradientBrush>(TGPPointF{left, bottom},
                                                        TGPPointF{right, top}, c2, c1);
    case gtAngle:
        return std::make_unique<TGPLinearGradientBrush>(R, c1, c2, float(angle), false);
    case gtHatch:
        return std::make_unique<TGPHatchBrush>(hatch, c1, c2);
    case gtTexture: {
        TGPImage *image = picture ? picture->DecodedImage() : nullptr;
        if (!image)
            return nullptr;
        return std::make_unique<TGPTextureBrush>(image, platform::WrapModeTile);
    }
    case gtSolid:
    case gtRadial:
    case gtPath:
        return std::make_unique<TGPSolidBrush>(c1);
    default:
        return nullptr;
    }
}

// The formatted value with the locale's decimal separator read as '.'; empty when the format
// cannot format the value.
std::string LedText(TFillValueType type, const std::string &valueFormat,
                    const std::string &dateTimeFormat, double value, platform::TDateTime dateTime) {
    std::string text;
    try {
        text = type == vtDateTime ? platform::FormatDateTime(dateTimeFormat, dateTime)
                                  : platform::FormatFloat(valueFormat, value);
    } catch (const platform::Exception &) {
        return {};
    }
    for (char &c : text)
        if (c == platform::DecimalSeparator())
            c = '.';
    return text;
}

} // namespace

void DrawLed(TGPGraphics *g, const TGPRectF &R, TFillValueType ValueType,
             const std::string &ValueFormat, const std::string &DateTimeFormat, double Value,
             platform::TDateTime DateTimeValue, TColor OffColor, uint8_t OffOpacity, TColor Color,
             TColor ColorTo, uint8_t Opacity, uint8_t OpacityTo, TAdvGradientType GradientType,
             int32_t Angle, platform::HatchStyle Hatch, TAdvGDIPPicture *Picture) {
    const std::string text = LedText(ValueType, ValueFormat, DateTimeFormat, Value, DateTimeValue);
    int count = 0;
    for (const char c : text)
        count += c != '.' && c != ':';
    // Without a digit cell the cell width is undefined: nothing is drawn.
    if (count == 0)
        return;
    const std::unique_ptr<TGPBrush> brush =
        DisplayBrush(R, MakeColor(Opacity, Color), MakeColor(OpacityTo, ColorTo), GradientType,
                     Angle, Hatch, Picture);
    if (!brush)
        return;
    const std::unique_ptr<TGPSolidBrush> offBrush =
        OffColor == clNone ? nullptr
                           : std::make_unique<TGPSolidBrush>(MakeColor(OffOpacity, OffColor));
    const float cellWidth = float(Round(R.Width)) / float(count);
    float offset = 0;
    for (const char c : text) {
        const Cell cell{R.X + offset, R.Y, cellWidth, float(Round(R.Height))};
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '-' && c != '.' && c != ':')
            continue;
        if (offBrush)
            for (const Segment &s : Segments())
                FillSegment(g, *offBrush, cell, s);
        if (c == '.') {
            FillDots(g, *brush, cell, kDecimalPoint);
        } else if (c == ':') {
            FillDots(g, *brush, cell, kColonDots);
        } else {
            const int symbol = digit ? c - '0' : kMinus;
            for (const Segment &s : Segments())
                if (s.litFor & 1u << symbol)
                    FillSegment(g, *brush, cell, s);
            offset += R.Width / float(count);
        }
    }
}

} // namespace graphics
