// The progress painter: a background fill, a progress fill following a position, end shadows,
// a gloss overlay and an optional value text.
#pragma once

#include "graphics/helpers/Geometry.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class TFont;
}

namespace graphics {

class TGDIPFill;
class TGPGraphics;

/// Whether the value text shows a percentage of the range or the position itself.
PLATFORM_ENUM(TGDIPProgressValueType, vtPercentage, vtAbsolute)
/// Where the value text stands.
PLATFORM_ENUM(TGDIPProgressValuePosition, vpProgressCenter, vpProgressRight, vpCenter, vpLeft,
              vpRight, vpCustom)

/// Lets the owner replace the value text before it is drawn.
using TGDIPProgressDrawValueEvent = std::function<void(
    platform::TObject *Sender, const std::string &ValueFormat, std::string &ValueText)>;

/// Paints a horizontal progress bar into a rectangle; every changed setting raises OnChange.
class TGDIPProgress : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    TGDIPProgress();
    ~TGDIPProgress() override;

    /// Copies fills, font and value settings of another painter (not ProgressFont); others:
    /// nothing.
    void Assign(platform::TPersistent *Source) override;

    TGDIPFill *BackGroundFill() const { return FBackGroundFill; }
    TGDIPFill *ProgressFill() const { return FProgressFill; }
    platform::TFont *Font() const { return FFont; }
    platform::TFont *ProgressFont() const { return FProgressFont; }
    const std::string &ValueFormat() const { return FValueFormat; }
    TGDIPProgressValueType ValueType() const { return FValueType; }
    int32_t ValuePositionTop() const { return FValuePositionTop; }
    int32_t ValuePositionLeft() const { return FValuePositionLeft; }
    TGDIPProgressValuePosition ValuePosition() const { return FValuePosition; }
    bool ValueVisible() const { return FValueVisible; }
    bool Transparent() const { return FTransparent; }
    bool Shadows() const { return FShadows; }
    bool Overlays() const { return FOverlays; }

    /// The object setters copy into the owned objects.
    void SetBackGroundFill(TGDIPFill *Value);
    void SetProgressFill(TGDIPFill *Value);
    void SetFont(platform::TFont *Value);
    void SetProgressFont(platform::TFont *Value);
    void SetValueFormat(const std::string &Value);
    void SetValueType(TGDIPProgressValueType Value);
    void SetValuePositionTop(int32_t Value);
    void SetValuePositionLeft(int32_t Value);
    void SetValuePosition(TGDIPProgressValuePosition Value);
    void SetValueVisible(bool Value);
    void SetTransparent(bool Value);
    void SetShadows(bool Value);
    void SetOverlays(bool Value);

    /// Paints the bar for `Position` in [Min, Max] into r.
    void Draw(TGPGraphics *g, const TRect &r, double Min, double Max, double Position);
    /// r less its right and bottom pixel and the background fill's border.
    TGPRectF GetInsideRectF(const TRect &r) const;
    /// The part of the inside rectangle the progress fill takes for `Pos`.
    TGPRectF CalculateProgressRectangle(const TRect &r, double Min, double Max, double Pos) const;

    /// Raised with the painter as sender after a change.
    platform::TNotifyEvent OnChange;
    /// Raised with the formatted value text, which it may replace.
    TGDIPProgressDrawValueEvent OnDrawValue;

protected:
    /// A white glow on the progress for `Position`, in two 30-pixel bands meeting at X (alpha
    /// 0 to 120 to 0), clipped to the progress rectangle.
    void DrawGlow(TGPGraphics *g, const TRect &r, double Min, double Max, double Position,
                  float X) const;

private:
    template <class V> void Write(V &field, const V &value);
    void Changed();
    void PartChanged(platform::TObject *Sender);
    TRect InsideRect(const TRect &r) const;
    void DrawShadows(TGPGraphics *g, const TGPRectF &R) const;
    void DrawOverlay(TGPGraphics *g, const TRect &inside) const;
    void DrawValue(TGPGraphics *g, const TRect &r, double Min, double Max, double Position);

    TGDIPFill *FBackGroundFill;
    std::string FValueFormat = "%.0f%%";
    TGDIPProgressValueType FValueType = vtAbsolute;
    TGDIPFill *FProgressFill;
    int32_t FValuePositionTop = 0;
    int32_t FValuePositionLeft = 0;
    platform::TFont *FFont;
    TGDIPProgressValuePosition FValuePosition = vpCenter;
    bool FValueVisible = false;
    platform::TFont *FProgressFont;
    bool FTransparent = false;
    bool FShadows = true;
    bool FOverlays = true;
};

} // namespace graphics
