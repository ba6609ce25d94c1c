// The capacity bar painter: a two-line capacity description, a bar of coloured segments with
// division lines and a mirror reflection, and a legend row of marks, descriptions and values.
#pragma once

#include "graphics/capacity/CapacityItems.h"
#include "graphics/helpers/AntiAlias.h"
#include "graphics/helpers/Color.h"
#include "graphics/helpers/Geometry.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class TFont;
}

namespace graphics {

class TGDIPFill;
class TGPBitmap;
class TGPGraphics;

/// Whether the legend row stands above or below the bar.
PLATFORM_ENUM(TLegendPosition, lpTop, lpBottom)

/// Lets the owner change an item's legend format and the value it formats.
using TGetLegendFormatEvent = std::function<void(platform::TObject *Sender, TCapacityItem *Item,
                                                 std::string &Format, double &Value)>;
/// Lets the owner change the capacity format and the capacity it formats.
using TGetCapacityFormatEvent =
    std::function<void(platform::TObject *Sender, std::string &Format, double &Capacity)>;

/// Paints a storage-style capacity meter into a rectangle; every changed setting raises
/// OnChange.
class TGDIPCapacityBar : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    TGDIPCapacityBar();
    ~TGDIPCapacityBar() override;

    /// Copies the settings of another bar (not ReflectionAxis); other sources raise.
    void Assign(platform::TPersistent *Source) override;

    TGDIPFill *BackGroundFill() const { return FBackGroundFill; }
    platform::TFont *CapacityFont() const { return FCapacityFont; }
    platform::TFont *LegendFont() const { return FLegendFont; }
    TColor Color() const { return FColor; }
    TColor ColorTo() const { return FColorTo; }
    const std::string &CapacityFormat() const { return FCapacityFormat; }
    const std::string &FreeFormat() const { return FFreeFormat; }
    const std::string &LegendFormat() const { return FLegendFormat; }
    int32_t Divisions() const { return FDivisions; }
    TLegendPosition LegendPos() const { return FLegendPos; }
    bool Rounded() const { return FRounded; }
    bool Reflection() const { return FReflection; }
    int32_t ReflectionOpacityStart() const { return FReflectionOpacityStart; }
    int32_t ReflectionOpacityEnd() const { return FReflectionOpacityEnd; }
    int32_t ReflectionAxis() const { return FReflectionAxis; }
    bool Transparent() const { return FTransparent; }
    int32_t OffsetX() const { return FOffsetX; }
    int32_t OffsetY() const { return FOffsetY; }
    int32_t TextGap() const { return FTextGap; }
    TColor CapacityTextShadowColor() const { return FCapacityTextShadowColor; }
    TColor LegendTextShadowColor() const { return FLegendTextShadowColor; }

    /// The object setters copy into the owned objects.
    void SetBackGroundFill(TGDIPFill *Value);
    void SetCapacityFont(platform::TFont *Value);
    void SetLegendFont(platform::TFont *Value);
    void SetColor(TColor Value);
    void SetColorTo(TColor Value);
    void SetCapacityFormat(const std::string &Value);
    void SetFreeFormat(const std::string &Value);
    void SetLegendFormat(const std::string &Value);
    void SetDivisions(int32_t Value);
    void SetLegendPos(TLegendPosition Value);
    void SetRounded(bool Value);
    void SetReflection(bool Value);
    void SetReflectionOpacityStart(int32_t Value);
    void SetReflectionOpacityEnd(int32_t Value);
    void SetReflectionAxis(int32_t Value);
    void SetTransparent(bool Value);
    void SetOffsetX(int32_t Value);
    void SetOffsetY(int32_t Value);
    /// Stores the gap between text lines without raising OnChange.
    void SetTextGap(int32_t Value) { FTextGap = Value; }
    void SetCapacityTextShadowColor(TColor Value);
    void SetLegendTextShadowColor(TColor Value);

    /// Marks the cached reflection stale; the next Draw rebuilds it.
    void UpdateReflection() { FUpdateReflection = true; }

    /// Lays out and paints everything into r; Items may be null. AntiAlias is not read.
    void Draw(TGPGraphics *g, const TRect &r, double TotalCapacity, TCapacityItems *Items,
              const std::string &CapacityDes, std::string DesFormat, const std::string &FreeDes,
              std::string FreeDesFormat, TAntiAlias AntiAlias = aaAntiAlias);
    /// Lays out the description, the legend and the segments within the inner rectangle ir.
    void CalculateCapacityBarRect(TGPGraphics *g, const TRect &ir, double TotalCapacity,
                                  TCapacityItems *Items, const std::string &CapacityDes,
                                  const std::string &DesFormat, const std::string &FreeDes);
    /// r less its right and bottom pixel, the background fill's border and the offsets.
    TRect InsideRect(const TRect &r) const;
    TGPRectF GetInsideRectF(const TRect &r) const;
    /// The box Text takes in the layout rectangle r, 9 pixels wider.
    TGPRectF GetTextSize(TGPGraphics *g, const TGPRectF &r, const std::string &Text,
                         const platform::TFont &Font) const;
    /// Paints an item's segment (the free segment for null) directly on g.
    void DrawItem(TGPGraphics *g, const TCapacityItem *Item) const;
    /// The item whose segment of the last layout holds P; null for none.
    TCapacityItem *PtOnItem(const TPoint &P, TCapacityItems *Items) const;

    /// Layout results of the last Draw.
    const TGPRectF &CapDesRect() const { return FCapDesRect; }
    const TGPRectF &CapFormatRect() const { return FCapFormatRect; }
    const TGPRectF &LegendRect() const { return FLegendRect; }
    const TGPRectF &BarRect() const { return FBarRect; }
    const TPoint &FreeMarkPT() const { return FFreeMarkPT; }
    const TGPRectF &FreeDesRect() const { return FFreeDesRect; }
    const TGPRectF &FreeFormatRect() const { return FFreeFormatRect; }
    int32_t MarkSize() const { return FMarkSize; }
    double FreeSpace() const { return FFreeSpace; }
    int32_t FreeLeft() const { return FFreeLeft; }
    int32_t FreeWidth() const { return FFreeWidth; }

    /// Raised with the bar as sender after a change of a setting or an owned object.
    platform::TNotifyEvent OnChange;
    TGetLegendFormatEvent OnGetLegendFormat;
    TGetCapacityFormatEvent OnGetCapacityFormat;

private:
    template <class V> void Write(V &field, const V &value);
    void Changed();
    void PartChanged(platform::TObject *Sender);
    /// Height of the painted bar: half the bar rectangle when the reflection takes the rest.
    int32_t PaintedBarHeight() const;
    void DrawBackGround(TGPGraphics *g, const TRect &r) const;
    void DrawCapacityDescription(TGPGraphics *g, const std::string &CapacityDes,
                                 const std::string &DesFormat);
    void DrawLegend(TGPGraphics *g, TCapacityItems *Items, const std::string &FreeDes,
                    const std::string &FreeDesFormat);
    void DrawLegendMark(TGPGraphics *g, const TPoint &P, TColor Color, TColor ColorTo) const;
    void DrawBar(TGPGraphics *g, TCapacityItems *Items);
    void DrawItem(TGPGraphics *g, const TGPRectF &R, TColor Color, TColor ColorTo, float X0) const;

    TGDIPFill *FBackGroundFill;
    platform::TFont *FCapacityFont;
    platform::TFont *FLegendFont;
    bool FTransparent = false;
    std::string FCapacityFormat = "%.0f MB";
    int32_t FReflectionOpacityStart = 150;
    bool FRounded = true;
    int32_t FDivisions = 20;
    int32_t FReflectionAxis = 1;
    TColor FColor = 0x00EDECEB;
    TColor FColorTo = 0x00DEDDDC;
    int32_t FReflectionOpacityEnd = 0;
    std::string FLegendFormat = "%.0f MB";
    bool FReflection = true;
    TLegendPosition FLegendPos = lpBottom;
    TGPRectF FCapDesRect{}, FCapFormatRect{}, FLegendRect{}, FBarRect{};
    TPoint FFreeMarkPT{};
    TGPRectF FFreeDesRect{}, FFreeFormatRect{};
    int32_t FOffsetX = 15;
    int32_t FOffsetY = 8;
    int32_t FTextGap = 3;
    int32_t FMarkSize = 10;
    double FFreeSpace = 0;
    std::string FFreeFormat = "%.0f MB";
    int32_t FFreeLeft = 0;
    int32_t FFreeWidth = 0;
    std::unique_ptr<TGPBitmap> FReflectionPic;
    bool FUpdateReflection = false;
    TColor FCapacityTextShadowColor = 0;
    TColor FLegendTextShadowColor = 0;
};

} // namespace graphics
