// The smooth track bar: a slider holding a floating-point Position between Minimum and Maximum,
// moved by dragging its thumb, clicking beside it or the keys, painted with fills.
#pragma once

#include "graphics/fill/GDIPFill.h"
#include "graphics/style/SmoothStyle.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/controls/CustomControl.h"
#include "platform/rtl/Method.h"

namespace graphics {
class TGPGraphics;
}
namespace platform {
class TTimer;
}

#include <string>

namespace controls {

using platform::TObject;

/// Whether the track runs up and down or left to right.
PLATFORM_ENUM(TAdvSmoothTrackBarDirection, dVertical, dHorizontal)

/// Reports a value of the track bar.
using TAdvSmoothTrackBarValueChanged = platform::Method<void(TObject *Sender, double Position)>;
/// Lets the owner change or suppress the label and tick mark drawn for one value.
using TAdvSmoothTrackBarDrawNumber = platform::Method<void(
    TObject *Sender, double value, std::string &s, bool &AllowDrawText, bool &AllowDrawTickMark)>;
/// Lets the owner choose the tool tip text shown for a position.
using TAdvSmoothTrackBarGetToolTipText =
    platform::Method<void(TObject *Sender, double Position, std::string &ToolTipText)>;

/// A windowed slider painted through the drawing layer. A new Position is accepted only inside
/// [Minimum, Maximum]; values outside (and NaN) are ignored, never clamped.
class TAdvSmoothTrackBar : public platform::TCustomControl, public graphics::ISmoothStyle {
    PLATFORM_CLASS(platform::TCustomControl)

    /// The glow coordinate while no glow runs.
    static constexpr double kNoGlow = -60.0;

    explicit TAdvSmoothTrackBar(platform::TComponent *owner);
    ~TAdvSmoothTrackBar() override;

    /// Copies another track bar's settings and Position without events; any other source is
    /// ignored.
    void Assign(platform::TPersistent *Source) override;
    /// Colours the track, progress and thumb after a preset; tsCustom colours the thumb only.
    void SetComponentStyle(graphics::TSmoothStyle AStyle) override;
    // The owner tree, not a reference count, decides the control's life.
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }
    void WndProc(platform::TMessage &message) override;

    TAdvSmoothTrackBarDirection Direction() const { return FDirection; }
    void SetDirection(TAdvSmoothTrackBarDirection Value);
    graphics::TGDIPFill *Fill() const { return FFill; }
    void SetFill(graphics::TGDIPFill *Value);
    graphics::TGDIPFill *ProgressFill() const { return FProgressFill; }
    void SetProgressFill(graphics::TGDIPFill *Value);
    graphics::TGDIPFill *ThumbFill() const { return FThumbFill; }
    void SetThumbFill(graphics::TGDIPFill *Value);
    int32_t ThumbSize() const { return FThumbSize; }
    void SetThumbSize(int32_t Value);
    platform::TFont *ProgressFont() const { return FProgressFont; }
    void SetProgressFont(platform::TFont *Value);
    double Minimum() const { return FMinimum; }
    void SetMinimum(double Value);
    double Maximum() const { return FMaximum; }
    void SetMaximum(double Value);
    double Step() const { return FStep; }
    void SetStep(double Value);
    double Position() const { return FPosition; }
    void SetPosition(double Value);
    const std::string &ValueFormat() const { return FValueFormat; }
    void SetValueFormat(const std::string &Value);
    bool ShowValues() const { return FShowValues; }
    void SetShowValues(bool Value);
    bool ShowTickMarks() const { return FShowTickMarks; }
    void SetShowTickMarks(bool Value);
    int32_t TickMarkSize() const { return FTickMarkSize; }
    void SetTickMarkSize(int32_t Value);
    platform::TColor TickMarkColor() const { return FTickMarkColor; }
    void SetTickMarkColor(platform::TColor Value);
    bool SnapToTickMarks() const { return FSnapToTickMarks; }
    void SetSnapToTickMarks(bool Value);
    double SnapMargin() const { return FSnapMargin; }
    void SetSnapMargin(double Value);
    bool GlowAnimation() const { return FGlowAnimation; }
    void SetGlowAnimation(bool Value);
    bool ShowProgress() const { return FShowProgress; }
    void SetShowProgress(bool Value);
    /// The published version text; writes are ignored.
    std::string Version() const { return GetVersion(); }
    /// The version as four dot-separated numbers.
    std::string GetVersion() const;
    void SetVersion(const std::string &) {}
    /// The version packed in 32 bits, major in the highest byte.
    static uint32_t GetVersionNr();
    /// The name a theme file knows the control by.
    std::string GetThemeID() const { return "TAdvSmoothTrackBar"; }
    /// Themes are not kept: both do nothing.
    void SaveToTheme(const std::string &) {}
    void LoadFromTheme(const std::string &) {}

    /// The area inside the border and the shadow.
    platform::TRect InsideRect() const;
    /// The scale: the part of the track the thumb's centre travels along.
    graphics::TGPRectF GetNumRect() const;
    /// The thumb.
    graphics::TGPRectF GetSliderRect() const;
    /// The pixel offset of Position along the scale.
    double GetPosition() const;
    /// The value at a pixel offset along the scale, snapped and clamped.
    double GetPosition(double X) const;

    /// Where the glow stands along the scale; kNoGlow while none runs.
    double GlowPos() const { return FGlowPos; }
    /// Whether a glow run is under way and may be shown.
    bool IsGlowAnimation() const;
    /// The glow timer's handler: moves the glow 3 pixels towards the thumb.
    void AnimateGlow(TObject *Sender);

    bool PositionToolTip = false;
    std::string PositionToolTipFormat = "%.2f";

    TAdvSmoothTrackBarValueChanged OnPositionChanged;
    TAdvSmoothTrackBarValueChanged OnPositionChanging;
    TAdvSmoothTrackBarDrawNumber OnDrawNumber;
    TAdvSmoothTrackBarGetToolTipText OnGetToolTipText;

protected:
    void CreateWnd() override;
    void Resize() override;
    void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x,
                   int y) override;
    void MouseMove(platform::TShiftState shift, int x, int y) override;
    void MouseUp(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
    void KeyDown(uint16_t &key, platform::TShiftState shift) override;
    void KeyUp(uint16_t &key, platform::TShiftState shift) override;
    void DoEnter() override;
    void DoExit() override;
    void Paint() override;

    /// Repaints after any change of a setting.
    void Changed();

private:
    void PartChanged(TObject *) { Changed(); }
    // Copies an object-valued setting into the owned object; the object is never replaced.
    void AssignPart(platform::TPersistent *part, platform::TPersistent *value);
    double ScaleLength() const;
    void DrawProgress(graphics::TGPGraphics &g) const;
    void DrawNumbers(graphics::TGPGraphics &g);
    void DrawOverlay(graphics::TGPGraphics &g) const;
    void DrawSlider(graphics::TGPGraphics &g) const;
    void CreateToolTip();
    // The tool record of this control, carrying `text`.
    void SendToolTip(platform::UINT message, const std::u16string &text);
    void UpdateToolTip();
    void ClearToolTip();
    void DestroyToolTip();

    // Asks for the glow to run from the thumb unless one already runs.
    void ArmGlow();
    // Runs the glow timer exactly while a glow run may move; every change that can start or
    // allow one (ArmGlow, Changed) comes here.
    void UpdateGlowTimer();
    // Whether a value is a new, acceptable Position.
    bool Accepts(double value) const;
    // The page step a release at (x, y) beside the thumb asks for, or NaN.
    double PageStepAt(int x, int y) const;

    TAdvSmoothTrackBarDirection FDirection = dVertical;
    graphics::TGDIPFill *FFill;
    graphics::TGDIPFill *FProgressFill;
    graphics::TGDIPFill *FThumbFill;
    platform::TFont *FProgressFont;
    int32_t FThumbSize = 40;
    double FMinimum = 0.0;
    double FMaximum = 100.0;
    double FStep = 20.0;
    double FPosition = 0.0;
    std::string FValueFormat = "%g db";
    bool FShowValues = true;
    bool FShowTickMarks = true;
    int32_t FTickMarkSize = 15;
    platform::TColor FTickMarkColor = 0;
    bool FSnapToTickMarks = true;
    double FSnapMargin = 10.0;
    bool FGlowAnimation = true;
    bool FShowProgress = true;

    double FPrevPos = 0.0;
    bool FMoveKeyHeld = false; // a move key went down on this control and is not yet up
    bool FDoGlow = false;
    double FGlowPos = kNoGlow;
    bool FFocused = false;
    bool FLoaded = false;
    bool FMouseDownOnSlider = false;
    bool FResize = true;
    int32_t FOldW = 250;
    int32_t FOldH = 90;
    platform::TTimer *FAnimationTimer = nullptr;
    platform::HWND FHToolTip = nullptr;
    std::string FToolTipText;
};

} // namespace controls
