// One caption of the gradient label: text, font, place and the brush it is filled with.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/helpers/GradientType.h"

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/TypeInfo.h"

#include <cstdint>
#include <string>

namespace platform {
class TFont;
}

namespace graphics {
class TAdvGDIPPicture;
}

namespace controls {

class TAdvSmoothLabel;
using graphics::TAdvGradientType;
using graphics::TColor;

/// Where a caption sits in the label; plCustom takes Left and Top.
PLATFORM_ENUM(TAdvSmoothLabelLocation, plTopLeft, plTopCenter, plTopRight, plCenterLeft,
              plCenterCenter, plCenterRight, plBottomLeft, plBottomCenter, plBottomRight, plCustom)

/// A caption of the label; its changes are reported to the label.
class TAdvSmoothLabelCaption : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    explicit TAdvSmoothLabelCaption(TAdvSmoothLabel *AOwner);
    ~TAdvSmoothLabelCaption() override;

    /// Copies place, colours, brush, picture and text of another caption (not the font), then
    /// reports once; other sources are ignored.
    void Assign(platform::TPersistent *Source) override;

    const std::string &Text() const { return FText; }
    void SetText(const std::string &Value);
    TAdvSmoothLabelLocation Location() const { return FLocation; }
    void SetLocation(TAdvSmoothLabelLocation Value);
    platform::TFont *Font() const { return FFont; }
    /// Copies the font into the owned one.
    void SetFont(platform::TFont *Value);
    int32_t Left() const { return FLeft; }
    void SetLeft(int32_t Value);
    int32_t Top() const { return FTop; }
    void SetTop(int32_t Value);
    graphics::TAdvGDIPPicture *Picture() const { return FPicture; }
    /// Copies the picture into the owned one.
    void SetPicture(graphics::TAdvGDIPPicture *Value);
    TColor ColorStart() const { return FStartColor; }
    void SetColorStart(TColor Value);
    TColor ColorEnd() const { return FEndColor; }
    void SetColorEnd(TColor Value);
    uint8_t OpacityStart() const { return FStartOpacity; }
    void SetOpacityStart(uint8_t Value);
    uint8_t OpacityEnd() const { return FEndOpacity; }
    void SetOpacityEnd(uint8_t Value);
    TAdvGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TAdvGradientType Value);
    int32_t HatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(int32_t Value);

    /// Published for stored layouts; changes go to the label instead.
    platform::TNotifyEvent OnChange;

private:
    template <class V> void Write(V &field, const V &value);
    void Changed();
    void PartChanged(platform::TObject *Sender);

    TAdvSmoothLabel *FOwner;
    TAdvGradientType FGradientType = graphics::gtVertical;
    TAdvSmoothLabelLocation FLocation = plCenterCenter;
    graphics::TAdvGDIPPicture *FPicture;
    TColor FEndColor = 0x754F00;
    int32_t FHatchStyle = 0; // HatchStyleHorizontal
    platform::TFont *FFont;
    uint8_t FStartOpacity = 255;
    std::string FText;
    int32_t FTop = 0;
    int32_t FLeft = 0;
    uint8_t FEndOpacity = 255;
    TColor FStartColor = 0xFFE09F;
    bool FCopying = false;
};

} // namespace controls
