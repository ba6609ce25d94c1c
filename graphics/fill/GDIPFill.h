// The fill appearance: colours, gradients, opacities, pictures, border, rounding, shadow, glow
// and focus outline of a filled area, with change notification.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/helpers/FillTypes.h"
#include "graphics/helpers/GradientType.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>
#include <string>

namespace platform {
class TIniFile;
} // namespace platform

namespace graphics {

class TAdvGDIPPicture;
class TGPGraphics;

/// Describes how an area is filled; every changed setting raises OnChange unless updates are
/// held back with BeginUpdate.
class TGDIPFill : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    TGDIPFill();
    ~TGDIPFill() override;

    /// Copies every setting of another fill, then raises one change; other sources do nothing.
    void Assign(platform::TPersistent *Source) override;

    /// Holds back OnChange until the matching EndUpdate.
    void BeginUpdate() { ++FUpdateCount; }
    /// Lowers the update count (never below 0); raises nothing.
    void EndUpdate();

    TColor Color() const { return FColor; }
    TColor ColorTo() const { return FColorTo; }
    TColor ColorMirror() const { return FColorMirror; }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    TAdvGradientType GradientType() const { return FGradientType; }
    TAdvGradientType GradientMirrorType() const { return FGradientMirrorType; }
    int32_t HatchStyle() const { return FHatchStyle; }
    int32_t HatchStyleMirror() const { return FHatchStyleMirror; }
    TFillPictureMode BackGroundPictureMode() const { return FBackGroundPictureMode; }
    TAdvGDIPPicture *BackGroundPicture() const { return FBackGroundPicture; }
    TFillPicturePosition BackGroundPicturePosition() const { return FBackGroundPicturePosition; }
    int32_t BackGroundPictureLeft() const { return FBackGroundPictureLeft; }
    int32_t BackGroundPictureTop() const { return FBackGroundPictureTop; }
    TAdvGDIPPicture *Picture() const { return FPicture; }
    TFillPicturePosition PicturePosition() const { return FPicturePosition; }
    int32_t PictureLeft() const { return FPictureLeft; }
    int32_t PictureTop() const { return FPictureTop; }
    TFillPictureSize PictureSize() const { return FpictureSize; }
    int32_t PictureWidth() const { return FpictureWidth; }
    int32_t PictureHeight() const { return FpictureHeight; }
    uint8_t Opacity() const { return FOpacity; }
    uint8_t OpacityTo() const { return FOpacityTo; }
    uint8_t OpacityMirror() const { return FOpacityMirror; }
    uint8_t OpacityMirrorTo() const { return FOpacityMirrorTo; }
    TColor BorderColor() const { return FBorderColor; }
    uint8_t BorderOpacity() const { return FBorderOpacity; }
    int32_t BorderWidth() const { return FBorderWidth; }
    int32_t Rounding() const { return FRounding; }
    TFillRoundingType RoundingType() const { return FRoundingType; }
    TColor ShadowColor() const { return FShadowColor; }
    int32_t ShadowOffset() const { return FShadowOffset; }
    int32_t Angle() const { return FAngle; }
    TGlowMode Glow() const { return FGlow; }
    TColor GlowGradientColor() const { return FGlowGradientColor; }
    TColor GlowRadialColor() const { return FGlowRadialColor; }
    bool Focus() const { return FFocus; }
    TColor FocusColor() const { return FFocusColor; }
    /// The rectangle inside the border that the last Fill computed.
    const TGPRectF &FocusRect() const { return FFocusRect; }
    /// Lets a painter that draws its own focus outline say where it goes.
    void SetFocusRect(const TGPRectF &Value) { FFocusRect = Value; }
    int32_t UpdateCount() const { return FUpdateCount; }

    void SetColor(TColor Value);
    void SetColorTo(TColor Value);
    void SetColorMirror(TColor Value);
    void SetColorMirrorTo(TColor Value);
    void SetGradientType(TAdvGradientType Value);
    void SetGradientMirrorType(TAdvGradientType Value);
    void SetHatchStyle(int32_t Value);
    void SetHatchStyleMirror(int32_t Value);
    void SetBackGroundPictureMode(TFillPictureMode Value);
    /// Copies the picture into the owned background picture (its own object: nothing).
    void SetBackGroundPicture(TAdvGDIPPicture *Value);
    void SetBackGroundPicturePosition(TFillPicturePosition Value);
    void SetBackGroundPictureLeft(int32_t Value);
    void SetBackGroundPictureTop(int32_t Value);
    /// Copies the picture into the owned picture (its own object: nothing).
    void SetPicture(TAdvGDIPPicture *Value);
    void SetPicturePosition(TFillPicturePosition Value);
    void SetPictureLeft(int32_t Value);
    void SetPictureTop(int32_t Value);
    void SetPictureSize(TFillPictureSize Value);
    void SetPictureWidth(int32_t Value);
    void SetPictureHeight(int32_t Value);
    void SetOpacity(uint8_t Value);
    void SetOpacityTo(uint8_t Value);
    void SetOpacityMirror(uint8_t Value);
    void SetOpacityMirrorTo(uint8_t Value);
    void SetBorderColor(TColor Value);
    void SetBorderOpacity(uint8_t Value);
    void SetBorderWidth(int32_t Value);
    void SetRounding(int32_t Value);
    void SetRoundingType(TFillRoundingType Value);
    void SetShadowColor(TColor Value);
    void SetShadowOffset(int32_t Value);
    void SetAngle(int32_t Value);
    void SetGlow(TGlowMode Value);
    void SetGlowGradientColor(TColor Value);
    void SetGlowRadialColor(TColor Value);
    void SetFocus(bool Value);
    void SetFocusColor(TColor Value);

    /// Paints the fill into R; opacity arguments of 255 take the fill's own values. Returns R
    /// less the shadow offset when a shadow was painted.
    TGPRectF Fill(TGPGraphics *Graphics, TGPRectF R, uint8_t ABorderOpacity = 255,
                  uint8_t AOpacity = 255, uint8_t AOpacityTo = 255, uint8_t AOpacityMirror = 255,
                  uint8_t AOpacityMirrorTo = 255);
    /// Paints the glow of the fill's Glow mode into R.
    void DrawGlow(TGPGraphics *Graphics, const TGPRectF &R);
    /// Paints the single or upper gradient (Mirror false) or the mirror half (true) into R.
    void DrawGradientBackGround(TGPGraphics *Graphics, const TGPRectF &R, bool Mirror,
                                uint8_t AOpacity, uint8_t AOpacityTo, uint8_t AOpacityMirror,
                                uint8_t AOpacityMirrorTo);

    /// Writes the settings and both pictures to a section of the ini file; a failed write
    /// raises naming the file.
    void SaveToFile(const std::string &FileName, const std::string &Section);
    void SaveToFile(platform::TIniFile &Ini, const std::string &Section);
    /// Reads the settings a section holds (missing keys keep their values), then raises one
    /// change; a malformed picture raises EConvertError "No Hex-Number".
    void LoadFromFile(const std::string &FileName, const std::string &Section);
    void LoadFromFile(platform::TIniFile &Ini, const std::string &Section);
    /// Puts the fill's published settings on the clipboard in the format "GDI+ Fill".
    void SaveToClipBoard();
    /// Takes the settings the clipboard holds in that format, if any; malformed data raises
    /// EReadError.
    void LoadFromClipBoard();

    /// Raised with the fill as sender after a change while no update is held back.
    platform::TNotifyEvent OnChange;

private:
    friend struct FillIniKey;

    template <class V> void Write(V &field, V value);
    void Changed();
    void PictureChanged(platform::TObject *Sender);
    /// Draws the background picture at its position in R (not when tiled).
    void DrawBackGroundPicture(TGPGraphics *Graphics, const TGPRectF &R);

    TColor FBorderColor = clNone;
    uint8_t FOpacity = 255;
    TFillPicturePosition FPicturePosition = ppTopLeft;
    TAdvGradientType FGradientType = gtVertical;
    uint8_t FOpacityTo = 255;
    TAdvGDIPPicture *FPicture = nullptr;
    int32_t FHatchStyle = 0;
    TColor FColor = clSilver;
    int32_t FShadowOffset = 0;
    uint8_t FOpacityMirror = 255;
    TAdvGradientType FGradientMirrorType = gtSolid;
    uint8_t FOpacityMirrorTo = 255;
    int32_t FRounding = 0;
    TColor FShadowColor = clGray;
    int32_t FBorderWidth = 1;
    TColor FColorMirror = clNone;
    TColor FColorMirrorTo = clNone;
    TColor FColorTo = clGray;
    int32_t FHatchStyleMirror = 0;
    int32_t FPictureTop = 0;
    int32_t FPictureLeft = 0;
    int32_t FBackGroundPictureTop = 0;
    int32_t FBackGroundPictureLeft = 0;
    TFillPicturePosition FBackGroundPicturePosition = ppTopLeft;
    TAdvGDIPPicture *FBackGroundPicture = nullptr;
    int32_t FpictureWidth = 50;
    TFillPictureSize FpictureSize = psOriginal;
    int32_t FpictureHeight = 50;
    TFillRoundingType FRoundingType = rtBoth;
    int32_t FUpdateCount = 0;
    bool FFocus = false;
    TColor FFocusColor = clBlack;
    int32_t FAngle = 0;
    uint8_t FBorderOpacity = 255;
    TGPRectF FFocusRect;
    TFillPictureMode FBackGroundPictureMode = pmOutsideFill;
    TColor FGlowGradientColor = clWhite;
    TGlowMode FGlow = gmNone;
    TColor FGlowRadialColor = clWhite;
};

} // namespace graphics
