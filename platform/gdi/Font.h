// The class library's font object: the description of a font that controls and canvases use,
// streamed with the control that owns it.
#pragma once

#include "platform/gdi/Color.h"
#include "platform/gdi/GdiHandles.h"
#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/Set.h"
#include "platform/rtl/TypeInfo.h"

#include <cstdint>
#include <string>

namespace platform {

PLATFORM_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
/// The style bits of a font.
using TFontStyles = TSet<TFontStyle>;
PLATFORM_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)

/// A character set number, written by name in stored layouts ("DEFAULT_CHARSET").
using TFontCharset = uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;

/// The font resolution every device has here.
constexpr int32_t kScreenPixelsPerInch = 96;

/// Registers the character set names for the "TFontCharset" properties of stored layouts.
void RegisterCharsetIdents();

/// A font description. Height is in pixels (negative: character height without the internal
/// leading), Size in points at PixelsPerInch; each setter that changes a value fires OnChange.
class TFont : public TPersistent {
    PLATFORM_CLASS(TPersistent)

    TFont() = default;
    ~TFont() override;

    const std::string &Name() const { return FName; }
    void SetName(const std::string &value);
    int32_t Height() const { return FHeight; }
    void SetHeight(int32_t value);
    /// Points, from Height with the platform's rounding.
    int32_t Size() const;
    /// Sets Height from points.
    void SetSize(int32_t value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    /// Rotation of the text in tenths of a degree, counter-clockwise.
    int32_t Orientation() const { return FOrientation; }
    void SetOrientation(int32_t value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset value);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch value);
    /// The resolution Size is measured at.
    int32_t PixelsPerInch() const { return kScreenPixelsPerInch; }

    /// The font's drawing handle, made on first use and owned by the font; any change of a
    /// value replaces it.
    HFONT Handle() const;
    /// Takes over `font` (the font now owns it) and its description: name, height, style,
    /// charset, pitch and, from its escapement, orientation. A handle that is not a live font
    /// is ignored.
    void SetHandle(HFONT font);

    /// Fired after any value changed.
    TNotifyEvent OnChange;

    /// Copies every value of another font and fires OnChange once.
    void Assign(TPersistent *source) override;

protected:
    /// Fires OnChange.
    virtual void Changed();

private:
    template <class V> void Update(V &field, const V &value);
    void FreeHandle() const;

    std::string FName = "Tahoma";
    int32_t FHeight = -11;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    int32_t FOrientation = 0;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TFontPitch FPitch = fpDefault;
    mutable HFONT FHandle = nullptr;
};

} // namespace platform
