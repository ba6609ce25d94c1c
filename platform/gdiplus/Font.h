#pragma once
// Font families, fonts and string formats.

#include "platform/gdiplus/Types.h"

namespace platform {

/// Style bits of a font.
enum FontStyle : int {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

/// Alignment of text along a line (Near is left) or of lines in the layout rectangle.
enum StringAlignment : int {
    StringAlignmentNear = 0,
    StringAlignmentCenter = 1,
    StringAlignmentFar = 2,
};

/// How text that does not fit is cut.
enum StringTrimming : int {
    StringTrimmingNone = 0,
    StringTrimmingCharacter = 1,
    StringTrimmingWord = 2,
    StringTrimmingEllipsisCharacter = 3,
    StringTrimmingEllipsisWord = 4,
    StringTrimmingEllipsisPath = 5,
};

/// What "&" does: nothing, underline the next character, or vanish.
enum HotkeyPrefix : int {
    HotkeyPrefixNone = 0,
    HotkeyPrefixShow = 1,
    HotkeyPrefixHide = 2,
};

// String format flags (passed as plain integers).
inline constexpr int StringFormatFlagsDirectionRightToLeft = 0x0001;
inline constexpr int StringFormatFlagsDirectionVertical = 0x0002;
inline constexpr int StringFormatFlagsNoFitBlackBox = 0x0004;
inline constexpr int StringFormatFlagsDisplayFormatControl = 0x0020;
inline constexpr int StringFormatFlagsNoFontFallback = 0x0400;
inline constexpr int StringFormatFlagsMeasureTrailingSpaces = 0x0800;
inline constexpr int StringFormatFlagsNoWrap = 0x1000;
inline constexpr int StringFormatFlagsLineLimit = 0x2000;
inline constexpr int StringFormatFlagsNoClip = 0x4000;

// Families: found by name, ignoring case; metric-compatible aliases count as found, a family
// that would only be substituted by an unrelated one gives FontFamilyNotFound. The collection
// may be null (the installed fonts).
Status GdipCreateFontFamilyFromName(const WCHAR *name, GpFontCollection *fontCollection,
                                    GpFontFamily **fontFamily);
Status GdipDeleteFontFamily(GpFontFamily *fontFamily);

/// A font of the family; em size in `unit` (points are 1/72 inch at 96 pixels per inch).
Status GdipCreateFont(const GpFontFamily *fontFamily, float emSize, int style, int unit,
                      GpFont **font);
Status GdipDeleteFont(GpFont *font);

// String formats.
Status GdipCreateStringFormat(int formatAttributes, uint16_t language, GpStringFormat **format);
Status GdipCloneStringFormat(const GpStringFormat *format, GpStringFormat **newFormat);
Status GdipDeleteStringFormat(GpStringFormat *format);
Status GdipSetStringFormatAlign(GpStringFormat *format, StringAlignment align);
Status GdipGetStringFormatAlign(GpStringFormat *format, StringAlignment *align);
Status GdipSetStringFormatLineAlign(GpStringFormat *format, StringAlignment align);
Status GdipGetStringFormatLineAlign(GpStringFormat *format, StringAlignment *align);
Status GdipSetStringFormatTrimming(GpStringFormat *format, StringTrimming trimming);
Status GdipGetStringFormatTrimming(GpStringFormat *format, StringTrimming *trimming);
Status GdipSetStringFormatFlags(GpStringFormat *format, int flags);
Status GdipGetStringFormatFlags(GpStringFormat *format, int *flags);
Status GdipSetStringFormatHotkeyPrefix(GpStringFormat *format, int hotkeyPrefix);
Status GdipGetStringFormatHotkeyPrefix(GpStringFormat *format, int *hotkeyPrefix);

} // namespace platform
