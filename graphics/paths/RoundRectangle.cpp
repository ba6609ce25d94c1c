#include "graphics/paths/RoundRectangle.h"

#include "graphics/wrappers/GPPath.h"

#include <vector>

namespace graphics {

namespace {

// A coordinate as X (or Y) + w * Width (or Height) + r * radius.
struct Coord {
    int8_t w, r;
};

// One segment of an outline: a line between two points, or one corner arc.
struct OutlineSegment {
    enum Kind : uint8_t { Line, TopLeft, TopRight, BottomRight, BottomLeft } kind;
    Coord x1{}, y1{}, x2{}, y2{};
};

using S = OutlineSegment;
constexpr Coord O{0, 0}, OR{0, 1}, F{1, 0}, FR{1, -1};

// The segments of each rounding type, in order; the platform joins a segment to the previous end.
const std::vector<OutlineSegment> &Outline(TFillRoundingType type) {
    static const std::vector<OutlineSegment> outlines[] = {
        // rtNone
        {{S::Line, O, O, F, O},
         {S::Line, F, O, F, F},
         {S::Line, F, F, O, F},
         {S::Line, O, F, O, O}},
        // rtTop
        {{S::TopLeft},
         {S::Line, OR, O, FR, O},
         {S::TopRight},
         {S::Line, F, OR, F, F},
         {S::Line, F, F, O, F},
         {S::Line, O, F, O, OR}},
        // rtBottom
        {{S::Line, O, O, F, O},
         {S::Line, F, O, F, FR},
         {S::BottomRight},
         {S::Line, FR, F, OR, F},
         {S::BottomLeft},
         {S::Line, O, FR, O, O}},
        // rtBoth
        {{S::TopLeft},
         {S::Line, OR, O, FR, O},
         {S::TopRight},
         {S::Line, F, OR, F, FR},
         {S::BottomRight},
         {S::Line, FR, F, OR, F},
         {S::BottomLeft},
         {S::Line, O, FR, O, OR}},
        // rtLeft
        {{S::TopLeft},
         {S::Line, OR, O, FR, O},
         {S::Line, F, O, F, F},
         {S::Line, FR, F, OR, F},
         {S::BottomLeft},
         {S::Line, O, FR, O, OR}},
        // rtRight
        {{S::Line, O, O, FR, O},
         {S::TopRight},
         {S::Line, F, OR, F, FR},
         {S::BottomRight},
         {S::Line, FR, F, O, F},
         {S::Line, O, FR, O, OR}},
    };
    return outlines[type];
}

} // namespace

void AddRoundRectangle(TGPGraphicsPath &path, const TGPRectF &R, int32_t Radius,
                       TFillRoundingType RoundingType) {
    if (RoundingType > rtRight)
        return;
    // Computed in double from the float rectangle, handed over as floats.
    const double x = R.X, y = R.Y, w = R.Width, h = R.Height, r = Radius, d = 2 * r;
    auto X = [&](Coord c) { return float(x + c.w * w + c.r * r); };
    auto Y = [&](Coord c) { return float(y + c.w * h + c.r * r); };
    // Bounding square of each corner arc and its start angle; every sweep is 90 degrees.
    const struct {
        double ax, ay;
        float start;
    } arcs[] = {{x, y, 180}, {x + w - d, y, 270}, {x + w - d, y + h - d, 0}, {x, y + h - d, 90}};
    for (const OutlineSegment &s : Outline(RoundingType)) {
        if (s.kind == OutlineSegment::Line) {
            path.AddLine(X(s.x1), Y(s.y1), X(s.x2), Y(s.y2));
        } else {
            const auto &a = arcs[s.kind - OutlineSegment::TopLeft];
            path.AddArc(float(a.ax), float(a.ay), float(d), float(d), a.start, 90);
        }
    }
}

TGPGraphicsPath *CreateRoundRectangle(const TGPRectF &R, int32_t Radius,
                                      TFillRoundingType RoundingType, bool) {
    auto *path = new TGPGraphicsPath(platform::FillModeAlternate);
    AddRoundRectangle(*path, R, Radius, RoundingType);
    if (RoundingType <= rtRight)
        path->CloseFigure();
    return path;
}

} // namespace graphics
