// The seven-segment read-out under the needle's centre: its text, the placement of its
// characters and the drawing of each digit.
#include "controls/gauge/AdvSmoothGauge.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPPen.h"

#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <cmath>
#include <initializer_list>
#include <memory>

namespace controls {

using namespace graphics;
using namespace platform;

namespace {

/// One segment of a digit: its outline in design units (12 x 15) and the digits that light it.
struct TSegment {
    std::initializer_list<std::pair<double, double>> Points;
    std::initializer_list<int> LitFor;
};

const TSegment kSegments[] = {
    {{{2.8, 1}, {10, 1}, {8.8, 2}, {3.8, 2}}, {0, 2, 3, 5, 6, 7, 8, 9}},
    {{{10, 1.4}, {9.3, 6.8}, {8.4, 6.4}, {9, 2.2}}, {0, 1, 2, 3, 4, 7, 8, 9}},
    {{{9.2, 7.2}, {8.7, 12.7}, {7.6, 11.9}, {8.2, 7.7}}, {0, 1, 3, 4, 5, 6, 7, 8, 9}},
    {{{7.4, 12.1}, {8.4, 13}, {1.3, 13}, {2.2, 12.1}}, {0, 2, 3, 5, 6, 8, 9}},
    {{{2.2, 11.8}, {1, 12.7}, {1.7, 7.2}, {2.8, 7.7}}, {0, 2, 6, 8}},
    {{{3, 6.4}, {1.8, 6.8}, {2.6, 1.3}, {3.6, 2.2}}, {0, 4, 5, 6, 7, 8, 9}},
    {{{2, 7}, {3.1, 6.5}, {8.3, 6.5}, {9, 7}, {8.2, 7.5}, {2.9, 7.5}}, {2, 3, 4, 5, 6, 8, 9, -1}},
};

bool IsSeparator(char c) {
    return c == ',' || c == '.';
}

bool IsDigitOrMinus(char c) {
    return c == '-' || (c >= '0' && c <= '9');
}

} // namespace

bool TAdvSmoothGauge::IsNumberAvailable(int digit, std::initializer_list<int> list) {
    for (int entry : list)
        if (entry == digit)
            return true;
    return false;
}

std::vector<TReadoutDigit> TAdvSmoothGauge::ReadoutLayout(const std::string &s,
                                                          double width) const {
    const double separatorWidth = fwidth / 250.0 * 2;
    const double digitWidth = Width() / 250.0 * 15;
    double total = 0;
    for (char c : s)
        total += IsSeparator(c) ? separatorWidth : IsDigitOrMinus(c) ? digitWidth : 0;
    double o = FDigit->Alignment() == taRightJustify ? width - total
               : FDigit->Alignment() == taCenter     ? (width - total) / 2
                                                     : 0;
    std::vector<TReadoutDigit> layout;
    const size_t length = s.size();
    for (size_t j = 0; j < length; ++j) {
        const char c = s[j];
        // Positions counted from 1: a separator in the last place never sets the point.
        const bool decimalPoint = j + 1 < length - 1 && s[j + 1] == DecimalSeparator();
        if (IsSeparator(c)) {
            o += separatorWidth;
        } else if (IsDigitOrMinus(c)) {
            layout.push_back({c == '-' ? -1 : c - '0', o, decimalPoint});
            o += digitWidth;
        }
    }
    return layout;
}

void TAdvSmoothGauge::DisplayNumber(TGPGraphics &g, double value, const TGPRectF &D) {
    if (OnDisplayValue)
        OnDisplayValue(this, value);
    const int h = int(std::nearbyint(D.Height));
    for (const TReadoutDigit &digit : ReadoutLayout(FormatFloat(FValueFormat, value), D.Width))
        DrawDigit(g, digit.Digit, {float(D.X + digit.X), D.Y}, digit.DecimalPoint, h);
}

void TAdvSmoothGauge::DrawDigit(TGPGraphics &g, int digit, TGPPointF origin, bool decimalPoint,
                                int h) {
    const double w = h / 13.0 * 10;
    TGPPen unlitPen(MakeColor(40, FInnerCircle->Color()), 1);
    TGPPen litPen(MakeColor(255, FDigit->Color()), 1);
    const std::unique_ptr<TGPBrush> unlit(unlitPen.GetBrush());
    const std::unique_ptr<TGPBrush> lit(litPen.GetBrush());
    if (FDigit->Color() == clNone)
        return;
    const auto fill = [&](const TSegment &segment, const TGPBrush *brush) {
        std::vector<TGPPointF> points;
        for (const auto &[u, v] : segment.Points)
            points.push_back({float(origin.X + GetX(w, u)), float(origin.Y + GetY(h, v))});
        points.push_back(points.front());
        g.FillPolygon(brush, points.data(), int32_t(points.size()));
    };
    for (const TSegment &segment : kSegments)
        fill(segment, unlit.get());
    for (const TSegment &segment : kSegments)
        if (IsNumberAvailable(digit, segment.LitFor))
            fill(segment, lit.get());
    if (decimalPoint)
        g.FillEllipse(lit.get(),
                      TGPRectF{float(origin.X + GetX(w, 10)), float(origin.Y + GetY(h, 12)),
                               float(w / 7), float(w / 7)});
}

} // namespace controls
