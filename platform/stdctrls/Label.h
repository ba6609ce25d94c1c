// The text label: a control without a window that shows a caption.
#pragma once

#include "platform/controls/GraphicControl.h"

#include <string>

namespace platform {

/// Shows a caption in its font, aligned left, centred or right; with AutoSize its bounds follow
/// the text; transparent (the parent shows behind the text) unless Transparent is false.
class TLabel : public TGraphicControl {
    PLATFORM_CLASS(TGraphicControl)

    explicit TLabel(TComponent *owner);

    const std::string &Caption() const { return FCaption; }
    void SetCaption(const std::string &value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    void WndProc(TMessage &message) override;
    void Loaded() override;

protected:
    void Paint() override;

private:
    /// Fits the bounds to the text when AutoSize (not while loading).
    void AdjustBounds();
    uint32_t TextFlags() const;

    std::string FCaption;
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    bool FTransparent = true;
};

} // namespace platform
