// The drum spinner: a windowed control of one or more rolling columns, moved by dragging,
// flicking, clicks on a drum's ends, the wheel and the keys, eased by a 1 ms animation.
#pragma once

#include "controls/common/ComponentStyle.h"
#include "controls/spinner/AdvSmoothSpinnerColumn.h"
#include "controls/spinner/AdvSmoothSpinnerColumnAppearance.h"
#include "controls/spinner/SpinnerTypes.h"

#include "graphics/fill/GDIPFill.h"

#include "platform/controls/CustomControl.h"
#include "platform/controls/Hint.h"

#include <cstdint>
#include <string>

namespace graphics {
class TGDIPPictureContainer;
class TGPGraphics;
} // namespace graphics
namespace platform {
class TImageList;
class TTimer;
} // namespace platform

namespace controls {

/// A spinner of drum columns. Its 1 ms timer eases each animated column toward its target row
/// and reports the selection on arrival.
class TAdvSmoothSpinner : public platform::TCustomControl, public TComponentSmoothStyle {
    PLATFORM_CLASS(platform::TCustomControl)

    explicit TAdvSmoothSpinner(platform::TComponent *AOwner);
    ~TAdvSmoothSpinner() override;

    /// Copies the look, the columns and the behaviour settings of another spinner.
    void Assign(platform::TPersistent *Source) override;
    /// Colours the spinner's and the columns' fills after a preset.
    void SetComponentStyle(graphics::TSmoothStyle AStyle) override;
    /// Forgets the picture container or image list that is being freed.
    void Notification(platform::TComponent *AComponent, platform::TOperation Operation) override;
    void WndProc(platform::TMessage &message) override;

    int32_t AnimationFactor() const { return FAnimationFactor; }
    void SetAnimationFactor(int32_t Value);
    TAdvSmoothSpinnerColumns *Columns() const { return FColumns; }
    void SetColumns(TAdvSmoothSpinnerColumns *Value);
    TAdvSmoothSpinnerColumnAppearance *ColumnAppearance() const { return FColumnAppearance; }
    void SetColumnAppearance(TAdvSmoothSpinnerColumnAppearance *Value);
    graphics::TGDIPFill *SelectedFill() const { return FSelectedFill; }
    void SetSelectedFill(graphics::TGDIPFill *Value);
    /// The height of the selection band in pixels.
    int32_t SelectedHeight() const { return FSelectedHeight; }
    void SetSelectedHeight(int32_t Value);
    graphics::TGDIPFill *TopLayerFill() const { return FTopLayerFill; }
    void SetTopLayerFill(graphics::TGDIPFill *Value);
    graphics::TGDIPFill *BottomLayerFill() const { return FBottomLayerFill; }
    void SetBottomLayerFill(graphics::TGDIPFill *Value);
    graphics::TGDIPFill *Fill() const { return FFill; }
    void SetFill(graphics::TGDIPFill *Value);
    /// Where custom items find their pictures by name; cleared when it goes.
    graphics::TGDIPPictureContainer *PictureContainer() const { return FPictureContainer; }
    void SetPictureContainer(graphics::TGDIPPictureContainer *Value);
    /// The images custom items show by index; cleared when it goes.
    platform::TImageList *Images() const { return FImages; }
    void SetImages(platform::TImageList *Value);
    /// While true no input moves a column and no focus outline shows.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    /// Drags follow the pointer pixel by pixel instead of row by row.
    bool SmoothScrolling() const { return FSmoothScrolling; }
    void SetSmoothScrolling(bool Value);
    /// The version as four dot-separated numbers; writes are ignored.
    std::string GetVersion() const;
    void SetVersion(const std::string &) {}
    /// The version packed in 32 bits, major in the highest byte.
    static uint32_t GetVersionNr();
    /// The name a theme file knows the control by.
    std::string GetThemeID() const { return "TAdvSmoothSpinner"; }
    /// Themes are not kept: both do nothing.
    void SaveToTheme(const std::string &) {}
    void LoadFromTheme(const std::string &) {}

    /// Renumbers the visible columns and repaints; every change of a setting ends here.
    void Changed();
    /// The index of the visible, enabled column under a client point, or -1.
    int32_t XYToColumn(int32_t X, int32_t Y) const;
    /// The animation timer's tick: moves every animated column one step toward its target.
    void Animate(platform::TObject *Sender);

    /// The area inside the border and the shadow.
    platform::TRect InsideRect() const;
    /// The selection band across the middle.
    platform::TRect GetSelectedRect() const;
    /// The column the keys act on.
    int32_t FocusedColumn() const { return FFocusedColumn; }
    /// The column under the pointer, -1 for none.
    int32_t HoveredColumn() const { return FHoveredColumn; }

    TAdvSmoothSpinnerSelectedValueChangedEvent OnSelectedValueChanged;
    TAdvSmoothSpinnerColumnHintEvent OnColumnHint;

protected:
    void CreateWnd() override;
    void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X,
                   int Y) override;
    void MouseMove(platform::TShiftState Shift, int X, int Y) override;
    void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void MouseWheelHandler(platform::TMessage &Message) override;
    void KeyDown(uint16_t &Key, platform::TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;
    void Paint() override;

private:
    friend class TAdvSmoothSpinnerColumn;

    void PartChanged(platform::TObject *) { Changed(); }
    // Copies an object-valued setting into the owned object; the object is never replaced.
    void AssignPart(platform::TPersistent *part, platform::TPersistent *value);
    // Points a reference at another component, asking to be told when that one is freed.
    template <class C> void SetReference(C *&reference, C *value);
    // Whether input may move the columns now.
    bool TakesInput() const;
    // One drag step of a pressed column to pointer row Y.
    void DragColumn(TAdvSmoothSpinnerColumn &column, int Y);
    // The flick after a release `t` ms after the press: rolls on by the release speed.
    void FlickColumn(TAdvSmoothSpinnerColumn &column, int Y, int32_t t);
    // Moves one animated column one step toward its target; reports on arrival.
    void AnimateColumn(TAdvSmoothSpinnerColumn &column);
    // Runs the animation timer; it stops itself once no column asks for a move.
    void StartAnimateTimer();
    void MouseLeft();
    void ShowHintFor(platform::THintInfo &info);
    void DrawBackGround();
    void DrawColumns();
    void DrawTopLayer(graphics::TGPGraphics &g) const;
    void DrawSelectedLayer(graphics::TGPGraphics &g) const;

    int32_t FAnimationFactor = 4;
    TAdvSmoothSpinnerColumns *FColumns;
    TAdvSmoothSpinnerColumnAppearance *FColumnAppearance;
    graphics::TGDIPFill *FSelectedFill;
    int32_t FSelectedHeight = 30;
    graphics::TGDIPFill *FTopLayerFill;
    graphics::TGDIPFill *FBottomLayerFill;
    graphics::TGDIPFill *FFill;
    graphics::TGDIPPictureContainer *FPictureContainer = nullptr;
    platform::TImageList *FImages = nullptr;
    bool FReadOnly = false;
    bool FSmoothScrolling = false;

    bool FFocused = false;
    int32_t FFocusedColumn = 0;
    int32_t FHoveredColumn = -1;
    platform::TTimer *FAnimateTimer;
    bool FConstructed = false;
    bool FDesignTime = false;
};

} // namespace controls
