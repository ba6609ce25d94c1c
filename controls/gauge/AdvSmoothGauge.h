// The round dial gauge: value model and animation, input, geometry of the dial, and its
// published settings.
#pragma once

#include "controls/gauge/GaugeArc.h"
#include "controls/gauge/GaugeCircles.h"
#include "controls/gauge/GaugeDigit.h"
#include "controls/gauge/GaugeNeedle.h"
#include "controls/gauge/GaugeSections.h"
#include "controls/gauge/GaugeTypes.h"

#include "graphics/picture/ImageEncoders.h"
#include "graphics/style/SmoothStyle.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/controls/CustomControl.h"
#include "platform/gdiplus/Graphics.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace graphics {
class TGPGraphics;
class TGPBrush;
class TGPStringFormat;
class TGPBitmap;
} // namespace graphics

namespace platform {
class TCanvas;
class TFont;
class TReader;
class TTimer;
} // namespace platform

namespace controls {

/// One character of the read-out: the digit (-1 the minus sign), its left edge from the read-out
/// rectangle's left, and whether the decimal point follows it.
struct TReadoutDigit {
    int Digit;
    double X;
    bool DecimalPoint;
};

/// A polygon in drawing coordinates.
using TArrayOfPointF = std::vector<graphics::TGPPointF>;

/// A dial with a scale between MinimumValue and MaximumValue, a needle that glides to each new
/// Value on a 1 ms timer, a threshold band, sections and a seven-segment read-out.
class TAdvSmoothGauge : public platform::TCustomControl, public graphics::ISmoothStyle {
    PLATFORM_CLASS(platform::TCustomControl)

    explicit TAdvSmoothGauge(platform::TComponent *AOwner);
    ~TAdvSmoothGauge() override;
    void AfterConstruction() override;

    /// Copies another gauge's settings field by field, then reports once.
    void Assign(platform::TPersistent *Source) override;
    void ReadState(platform::TReader &Reader) override;
    void Loaded() override;
    void WndProc(platform::TMessage &Message) override;

    // Components are not reference-counted.
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }
    /// Recolours the gauge to one of the looks.
    void SetComponentStyle(graphics::TSmoothStyle AStyle) override;

    /// The value shown now (mid-animation an intermediate one).
    double Value() const { return fcurrentValue; }
    /// Sets the target (clamped to the range); without animation shows it at once.
    void SetValue(double x);
    /// The target the shown value moves to.
    double ValueTarget() const { return FcurrentValueTo; }
    int32_t MinimumValue() const { return fminValue; }
    void SetMinValue(int32_t a);
    int32_t MaximumValue() const { return fmaxValue; }
    void SetMaxValue(int32_t a);
    bool Animation() const { return FAnimation; }
    void SetAnimation(bool Value) { StoreAndReport(FAnimation, Value); }
    int32_t AnimationFactor() const { return FAnimationFactor; }
    void SetAnimationFactor(int32_t Value) { StoreAndReport(FAnimationFactor, Value); }
    /// One step of the animation; the timer's handler.
    void AnimateGauge(platform::TObject *Sender);

    TAdvSmoothGaugeDigit *Digit() const { return FDigit; }
    void SetDigit(TAdvSmoothGaugeDigit *Value) { CopyPart(FDigit, Value); }
    TAdvSmoothGaugeOuterCircle *OuterCircle() const { return FOuterCircle; }
    void SetOuterCircle(TAdvSmoothGaugeOuterCircle *Value) { CopyPart(FOuterCircle, Value); }
    TAdvSmoothGaugeInnerCircle *InnerCircle() const { return FInnerCircle; }
    void SetInnerCircle(TAdvSmoothGaugeInnerCircle *Value) { CopyPart(FInnerCircle, Value); }
    TAdvSmoothGaugeOuterRim *OuterRim() const { return FOuterRim; }
    void SetOuterRim(TAdvSmoothGaugeOuterRim *Value) { CopyPart(FOuterRim, Value); }
    TAdvSmoothGaugeNeedle *Needle() const { return FNeedle; }
    void SetNeedle(TAdvSmoothGaugeNeedle *Value) { CopyPart(FNeedle, Value); }
    TAdvSmoothGaugeArc *Arc() const { return FArc; }
    /// Copies even from the own arc.
    void SetArc(TAdvSmoothGaugeArc *Value);
    TAdvSmoothGaugeSections *Sections() const { return FSections; }
    void SetSections(TAdvSmoothGaugeSections *Value);

    int32_t DivisionCount() const { return fnoOfDivisions; }
    /// Takes 2 to 24.
    void SetDivisionCount(int32_t Value);
    int32_t SubDivisionCount() const { return fnoOfSubDivisions; }
    /// Takes 1 to 10.
    void SetSubDivisionCount(int32_t Value);
    platform::TColor DivisionColor() const { return fDivColor; }
    void SetDivisionColor(platform::TColor Value) { StoreAndReport(fDivColor, Value); }
    platform::TColor SubDivisionColor() const { return fSubDivColor; }
    void SetSubDivisionColor(platform::TColor Value) { StoreAndReport(fSubDivColor, Value); }
    int32_t DivisionWidth() const { return FDivWidth; }
    void SetDivisionWidth(int32_t Value) { StoreAndReport(FDivWidth, Value); }
    int32_t SubDivisionWidth() const { return FSubDivWidth; }
    void SetSubDivisionWidth(int32_t Value) { StoreAndReport(FSubDivWidth, Value); }
    const std::string &DialText() const { return fdialText; }
    void SetDialText(const std::string &Value) { StoreAndReport(fdialText, Value); }
    /// The caption's font (the gauge's own, not the control's inherited one).
    platform::TFont *Font() const { return fFont; }
    void SetFont(platform::TFont *Value);
    /// The scale numbers' font.
    platform::TFont *ValueFont() const { return FValueFont; }
    void SetValueFont(platform::TFont *Value);
    const std::string &ValueFormat() const { return FValueFormat; }
    void SetValueFormat(const std::string &Value) { StoreAndReport(FValueFormat, Value); }
    bool ShowValues() const { return FShowValues; }
    void SetShowValues(bool Value) { StoreAndReport(FShowValues, Value); }
    TAdvSmoothGaugeNeedleType NeedleType() const { return FNeedleType; }
    void SetNeedleType(TAdvSmoothGaugeNeedleType Value) { StoreAndReport(FNeedleType, Value); }
    TAdvSmoothGaugeTextRenderingHint TextRendering() const { return FTextRendering; }
    void SetTextRendering(TAdvSmoothGaugeTextRenderingHint Value) {
        StoreAndReport(FTextRendering, Value);
    }
    /// "1.3.5.1"; writes are ignored.
    std::string Version() const { return GetVersion(); }
    void SetVersion(const std::string &) {}
    /// The version as four dot-separated numbers.
    static std::string GetVersion();
    /// The packed version number, major in the highest byte.
    static uint32_t GetVersionNr();
    /// The class name, as the theme files know it.
    std::string GetThemeID() const { return "TAdvSmoothGauge"; }
    /// Themes are not kept; both do nothing.
    void SaveToTheme(const std::string &) {}
    void LoadFromTheme(const std::string &) {}

    TAdvSmoothGaugeValueChanged OnValueChanged;
    TAdvSmoothGaugeDisplayValue OnDisplayValue;
    TAdvSmoothGaugeGetValueText OnGetValueText;
    platform::TNotifyEvent OnChange;

    /// Raises OnChange and repaints; every writer and sub-object change ends here.
    void Changed();

    /// Paints the whole gauge onto any canvas, from its origin at the control's size.
    void DrawGauge(platform::TCanvas *ACanvas, const platform::TRect &r);
    /// Writes the gauge as an image file of the given size; raises on any failure.
    void SaveToImage(const std::string &Filename, int32_t ImageWidth, int32_t ImageHeight,
                     graphics::TImageType ImageType, int32_t ImageQualityPercentage);
    /// Where the read-out's characters go for a formatted text in a read-out of `width`.
    std::vector<TReadoutDigit> ReadoutLayout(const std::string &s, double width) const;
    /// Whether a digit (-1 the minus sign) is in a segment's list of lit digits.
    static bool IsNumberAvailable(int digit, std::initializer_list<int> list);
    /// A digit's design x (12 units across) in pixels for a cell `w` pixels wide.
    static double GetX(double w, double u) { return u * w / 12; }
    /// A digit's design y (15 units down) in pixels for a digit `h` pixels high.
    static double GetY(double h, double v) { return v * h / 15; }

    // Geometry of the dial.
    /// Sets the image rectangle from the margins and the control's size.
    void CalculateImageRect();
    /// The value's angle in degrees (clockwise from the positive x axis).
    double GetAngle(double v) const;
    /// Degrees to radians.
    static double GetRadian(double d);
    /// The needle polygon (tip, shoulder, centre, shoulder, second tip) for a value, about the
    /// given centre.
    TArrayOfPointF CalcPosition(double v, double cx, double cy) const;
    /// The needle polygon about the control's centre.
    TArrayOfPointF CalcPosition(double v) const;
    /// Rebuilds the tick table (not while loading).
    void CalculateCalibration();
    /// Recomputes the threshold band (not while loading).
    void CalculateArcThresHold();
    /// The tick table: 1001 records, unused ones cvNone.
    const std::array<TCalibrationValue, 1001> &CalibrationValues() const {
        return FCalibrationValues;
    }
    /// The threshold band's rectangle, start and sweep.
    const graphics::TGPRectF &ThresholdRect() const { return Frg; }
    double ThresholdStart() const { return FSta; }
    double ThresholdSweep() const { return FSwpa; }
    /// The image rectangle the dial is drawn into.
    const graphics::TGPRectF &ImageRect() const { return frectImg; }

protected:
    void Paint() override;
    void Resize() override;
    void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void KeyDown(uint16_t &Key, platform::TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;

private:
    template <class V> void StoreAndReport(V &field, const V &value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }
    template <class P> void CopyPart(P *own, P *value) {
        if (value == own)
            return;
        own->Assign(value);
        Changed();
    }
    void PartChanged(platform::TObject *Sender);
    // Changed for what moves only the needle and the read-out: the dial's kept layers stay.
    void NeedleChanged();
    void Draw(graphics::TGPGraphics &g);
    // A bitmap of the dial's layers under the read-out (face to panel), to draw the read-out
    // on: a copy of the kept one, rebuilt when stale.
    std::unique_ptr<graphics::TGPBitmap> DialUnderReadout();
    // The dial as a paint shows it before the needle: a copy of the kept layers with the
    // read-out, caption and focus outline on it.
    std::unique_ptr<graphics::TGPBitmap> DialWithReadout();
    // Whether the dotted focus outline shows: focused, in the active window, as a tab stop.
    bool ShowsFocusOutline() const { return TabStop() && FFocused && ShowsFocus(); }
    // Drops the kept dial pictures, after a change to what they show.
    void ForgetDial();
    // Draws the face, circles, sections, ticks, numbers, arc, band and read-out panel.
    void DrawDialLayers(graphics::TGPGraphics &b);
    // The read-out's panel.
    graphics::TGPRectF PanelRect() const;
    void DrawSections(graphics::TGPGraphics &g);
    void DrawCalibration(graphics::TGPGraphics &g);
    void DrawString(graphics::TGPGraphics &g, const std::string &Text, platform::TFont &AFont,
                    const graphics::TGPBrush &Brush, graphics::TGPPointF Point,
                    const graphics::TGPStringFormat *StringFormat, bool Centered);
    void DisplayNumber(graphics::TGPGraphics &g, double value, const graphics::TGPRectF &D);
    void DrawDigit(graphics::TGPGraphics &g, int digit, graphics::TGPPointF origin,
                   bool decimalPoint, int h);
    void DrawPointer(graphics::TGPGraphics &g, double X, double Y);
    // The needle layer for the needle's outline: the needle and the caps and gloss over it.
    std::unique_ptr<graphics::TGPBitmap> NeedleLayer(const TArrayOfPointF &p);
    // Drops the kept needle layer and covers, after a change to what they show.
    void ForgetNeedleLayers();
    void DrawCenterPoint(graphics::TGPGraphics &g, int X, int Y);
    void DrawGloss(graphics::TGPGraphics &g);
    platform::TextRenderingHint RenderingHint() const;
    double ValueRange() const;
    double ArcSweep() const;
    void ApplyRange(int32_t minValue, int32_t maxValue);
    // The range writers' silent part: refuse an empty range, or store the end and pull the
    // value and the threshold centre inside; true when stored.
    bool StoreMaxValue(int32_t a);
    bool StoreMinValue(int32_t a);
    void PullToRange(const std::function<double(double)> &pull);
    // The range writers' report: the value without animation, the tick table, the band, Changed.
    void RangeChanged();
    void XYToScale(int X, int Y);
    // Runs the animation timer exactly while the shown value has yet to reach its target.
    void UpdateAnimationTimer();
    bool Designing() const;
    bool Loading() const;

    int32_t FMinBeforeLoad = 0, FMaxBeforeLoad = 100; // the range a stored one is applied to
    bool FFocused = false;
    double FSta = 0;
    double FSwpa = 0;
    graphics::TGPRectF Frg{};
    std::array<TCalibrationValue, 1001> FCalibrationValues{};
    bool FDesignTime = false;
    platform::TTimer *FanimationTimer = nullptr;
    // The dial's layers under the read-out as last drawn; null when a change made them stale.
    std::unique_ptr<graphics::TGPBitmap> FDialLayers;
    // The dial with its read-out as last shown, and the read-out text and focus it shows.
    std::unique_ptr<graphics::TGPBitmap> FDialShown;
    std::pair<std::string, bool> FDialShows;
    // The caps and gloss alone on a clear layer; null when a change made them stale.
    std::unique_ptr<graphics::TGPBitmap> FCoversAlone;
    // The needle layer as last drawn, and the needle outline it shows.
    std::unique_ptr<graphics::TGPBitmap> FNeedleLayer;
    TArrayOfPointF FNeedleLayerAt;
    int32_t fminValue = 0;
    int32_t fmaxValue = 100;
    double fcurrentValue = 0;
    double FcurrentValueTo = 0;
    std::string FValueFormat = "000.00";
    int32_t fnoOfDivisions = 10;
    int32_t fnoOfSubDivisions = 3;
    std::string fdialText;
    int32_t fxp = 5, fyp = 5;
    int32_t fwidth = 0, fheight = 0;
    graphics::TGPRectF frectImg{};
    platform::TFont *fFont;
    platform::TFont *FValueFont;
    TAdvSmoothGaugeDigit *FDigit = nullptr;
    TAdvSmoothGaugeOuterCircle *FOuterCircle = nullptr;
    TAdvSmoothGaugeInnerCircle *FInnerCircle = nullptr;
    TAdvSmoothGaugeOuterRim *FOuterRim = nullptr;
    TAdvSmoothGaugeNeedle *FNeedle = nullptr;
    TAdvSmoothGaugeArc *FArc = nullptr;
    int32_t FSubDivWidth = 2;
    int32_t FDivWidth = 5;
    platform::TColor fSubDivColor = 0x00FC7C;
    platform::TColor fDivColor = 0x00FC7C;
    bool FAnimation = true;
    int32_t FAnimationFactor = 5;
    TAdvSmoothGaugeNeedleType FNeedleType = ntPointer;
    TAdvSmoothGaugeSections *FSections = nullptr;
    bool FShowValues = true;
    TAdvSmoothGaugeTextRenderingHint FTextRendering = tClearType;
};

} // namespace controls
