// How the spinner's columns look: sizing, spacing, the three column fills and the row height.
#pragma once

#include "controls/common/StoreChange.h"
#include "graphics/fill/GDIPFill.h"

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>

namespace controls {

class TAdvSmoothSpinner;

/// The spinner's column appearance; every change repaints the spinner.
class TAdvSmoothSpinnerColumnAppearance : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)

    explicit TAdvSmoothSpinnerColumnAppearance(TAdvSmoothSpinner *AOwner);
    ~TAdvSmoothSpinnerColumnAppearance() override;
    /// Copies every setting (TextSpacing without moving the columns), then repaints.
    void Assign(platform::TPersistent *Source) override;

    /// Whether the visible columns share the width equally.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { Update(FAutoSize, Value); }
    bool AllowHovering() const { return FAllowHovering; }
    void SetAllowHovering(bool Value) { Update(FAllowHovering, Value); }
    /// Pixels before, between and after the columns.
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t Value) { Update(FSpacing, Value); }
    graphics::TGDIPFill *Fill() const { return FFill; }
    void SetFill(graphics::TGDIPFill *Value) { AssignFill(FFill, Value); }
    graphics::TGDIPFill *HoverFill() const { return FHoverFill; }
    void SetHoverFill(graphics::TGDIPFill *Value) { AssignFill(FHoverFill, Value); }
    graphics::TGDIPFill *DisabledFill() const { return FDisabledFill; }
    void SetDisabledFill(graphics::TGDIPFill *Value) { AssignFill(FDisabledFill, Value); }
    /// Pixels per row, at least 1.
    int32_t TextSpacing() const { return FTextSpacing; }
    /// Stores the new row height and puts every column back on its selected row.
    void SetTextSpacing(int32_t Value);
    int32_t ImageWidth() const { return FImageWidth; }
    void SetImageWidth(int32_t Value) { Update(FImageWidth, Value); }
    int32_t ImageHeight() const { return FImageHeight; }
    void SetImageHeight(int32_t Value) { Update(FImageHeight, Value); }

    /// Set by the spinner to its repaint.
    platform::TNotifyEvent OnChange;

private:
    void Changed();
    void FillChanged(platform::TObject *) { Changed(); }
    void AssignFill(graphics::TGDIPFill *fill, graphics::TGDIPFill *value);
    template <class V> void Update(V &field, const V &value) {
        if (Store(field, value))
            Changed();
    }

    TAdvSmoothSpinner *FOwner;
    bool FAutoSize = true;
    bool FAllowHovering = true;
    int32_t FSpacing = 5;
    graphics::TGDIPFill *FFill;
    graphics::TGDIPFill *FHoverFill;
    graphics::TGDIPFill *FDisabledFill;
    int32_t FTextSpacing = 25;
    int32_t FImageWidth = 30;
    int32_t FImageHeight = 30;
};

} // namespace controls
