// The panel: a framed area that holds other controls.
#pragma once

#include "platform/controls/CustomControl.h"

#include <string>

namespace platform {

/// How each of a panel's two bevels is drawn.
PLATFORM_ENUM(TPanelBevel, bvNone, bvLowered, bvRaised, bvSpace)

/// Holds controls (usually aligned) on its Color, framed by an outer and an inner bevel, with
/// an optional caption in the middle.
class TPanel : public TCustomControl {
    PLATFORM_CLASS(TCustomControl)

    explicit TPanel(TComponent *owner);

    const std::string &Caption() const { return FCaption; }
    void SetCaption(const std::string &value);
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel value);
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel value);
    int32_t BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int32_t value);

protected:
    void Paint() override;
    void AdjustClientRect(TRect &rect) override;

private:
    int32_t BorderWidth() const;

    std::string FCaption;
    TPanelBevel FBevelOuter = bvRaised;
    TPanelBevel FBevelInner = bvNone;
    int32_t FBevelWidth = 1;
};

} // namespace platform
