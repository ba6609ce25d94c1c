// The gradient label: a caption filled with a gradient, hatch or picture brush, an optional
// shadow caption behind it and an optional background fill.
#pragma once

#include "controls/common/ComponentStyle.h"
#include "controls/common/VersionText.h"
#include "controls/label/AdvSmoothLabelCaption.h"

#include "graphics/picture/ImageEncoders.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/controls/GraphicControl.h"

#include <cstdint>
#include <string>

namespace platform {
class TCanvas;
}

namespace graphics {
class TGDIPFill;
class TGPGraphics;
} // namespace graphics

namespace controls {

// In a namespace of its own: the gauge's smoothing enumeration uses the same value names.
namespace label {
/// How caption text is smoothed.
PLATFORM_ENUM(TTextRenderingHint, tAntiAlias, tClearType)
} // namespace label
using label::TTextRenderingHint;

/// Where a label's background picture sits; declared for stored layouts, used by nothing.
PLATFORM_ENUM(TAdvSmoothLabelBackGroundPosition, bpTopLeft, bpTopCenter, bpTopRight, bpBottomLeft,
              bpBottomCenter, bpBottomRight, bpTiled, bpStretched, bpCenterLeft, bpCenterCenter,
              bpCenterRight)

/// A label without a window that paints gradient captions.
class TAdvSmoothLabel : public platform::TGraphicControl, public TComponentSmoothStyle {
    PLATFORM_CLASS(platform::TGraphicControl)
public:
    explicit TAdvSmoothLabel(platform::TComponent *AOwner);
    ~TAdvSmoothLabel() override;

    /// Copies fill, captions and settings of another label, then reports once; other sources
    /// are ignored.
    void Assign(platform::TPersistent *Source) override;
    void WndProc(platform::TMessage &Message) override;

    /// Paints the whole label onto a canvas.
    void DrawLabel(platform::TCanvas &ACanvas);
    /// Writes the label, stretched to the image size, as an image file; raises an Exception
    /// naming the file for a size that cannot be made or a failed encoding.
    void SaveToImage(const std::string &Filename, int32_t ImageWidth, int32_t ImageHeight,
                     graphics::TImageType ImageType, int32_t ImageQualityPercentage);
    /// Repaints and raises OnChange.
    void Changed();

    TAdvSmoothLabelCaption *Caption() const { return FCaption; }
    void SetCaption(TAdvSmoothLabelCaption *Value);
    TAdvSmoothLabelCaption *CaptionShadow() const { return FCaptionShadow; }
    void SetCaptionShadow(TAdvSmoothLabelCaption *Value);
    graphics::TGDIPFill *Fill() const { return FFill; }
    void SetFill(graphics::TGDIPFill *Value);
    bool CaptionShadowVisible() const { return FCaptionShadowVisible; }
    void SetCaptionShadowVisible(bool Value);
    int32_t CaptionShadowOffsetLeft() const { return FCaptionShadowOffsetLeft; }
    void SetCaptionShadowOffsetLeft(int32_t Value);
    int32_t CaptionShadowOffsetTop() const { return FCaptionShadowOffsetTop; }
    void SetCaptionShadowOffsetTop(int32_t Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TTextRenderingHint TextRendering() const { return FTextRendering; }
    void SetTextRendering(TTextRenderingHint Value);
    /// "1.5.0.0", from the packed number; writes are ignored.
    std::string Version() const { return VersionText(GetVersionNr()); }
    void SetVersion(const std::string &) {}
    /// The version packed in 32 bits, major in the highest byte.
    static uint32_t GetVersionNr() { return 0x01050000; }

    /// The label has no style of its own.
    void SetComponentStyle(graphics::TSmoothStyle) override {}
    std::string GetThemeID() const { return "TAdvSmoothLabel"; }
    void LoadFromTheme(const std::string &) {}
    void SaveToTheme(const std::string &) {}

    platform::TNotifyEvent OnChange;

protected:
    void Paint() override;

private:
    template <class V> void Write(V &field, const V &value);
    void FillChanged(platform::TObject *Sender);
    /// Paints one caption into the layout rectangle, offset by (OffsetX, OffsetY).
    void DrawCaption(const TAdvSmoothLabelCaption &c, graphics::TGPGraphics &g,
                     const graphics::TGPRectF &r, int32_t OffsetX, int32_t OffsetY);

    TAdvSmoothLabelCaption *FCaption;
    bool FTransparent = true;
    graphics::TGDIPFill *FFill;
    bool FWordWrap = false;
    TTextRenderingHint FTextRendering = label::tAntiAlias;
    TAdvSmoothLabelCaption *FCaptionShadow;
    bool FCaptionShadowVisible = false;
    int32_t FCaptionShadowOffsetTop = 1;
    int32_t FCaptionShadowOffsetLeft = 1;
    bool FCopying = false;
};

/// A caption's top-left corner in its layout rectangle.
struct TCaptionPosition {
    double X, Y;
};

/// Where a caption of size (w, h) sits in a layout of size (W, H) at a location; plCustom
/// gives (0, 0), the caller places it.
TCaptionPosition GetPosition(TAdvSmoothLabelLocation Location, double W, double H, double w,
                             double h);

} // namespace controls
