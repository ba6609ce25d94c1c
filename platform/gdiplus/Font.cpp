// Font families, fonts and string formats. Families are looked up among the installed ones by
// name, ignoring case; fontconfig would substitute any name, so only the aliases the
// device-context layer knows count as found.

#include "platform/gdi/LogFont.h"
#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/FontObject.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cmath>

namespace platform {
using gdiplus::Call;
using gdiplus::Give;

QFont gdiplus::QtFont(const QString &family, int style, double emPixels) {
    QFont font(family);
    font.setPointSizeF(emPixels * 72.0 / 96.0);
    font.setBold(style & FontStyleBold);
    font.setItalic(style & FontStyleItalic);
    font.setUnderline(style & FontStyleUnderline);
    font.setStrikeOut(style & FontStyleStrikeout);
    return font;
}

namespace {

/// The installed family a name stands for (itself, or the family its alias names), or an empty
/// string.
QString InstalledFamily(const QString &name) {
    const QString wanted = QString::fromUtf8(InstalledFontFamily(name.toUtf8().constData()));
    for (const QString &family : QFontDatabase::families())
        if (family.compare(wanted, Qt::CaseInsensitive) == 0)
            return family;
    return QString();
}

/// Pixels per unit at 96 pixels per inch; 0 for units a font cannot take.
double PixelsPerUnit(int unit) {
    switch (unit) {
    case UnitWorld:
    case UnitPixel:
        return 1;
    case UnitPoint:
        return 96.0 / 72.0;
    case UnitInch:
        return 96.0;
    case UnitDocument:
        return 96.0 / 300.0;
    case UnitMillimeter:
        return 96.0 / 25.4;
    default:
        return 0;
    }
}

template <class Body> Status WithFormat(GpStringFormat *format, Body body) {
    return Call([&] { return format ? body(*format) : InvalidParameter; });
}

bool ValidAlignment(StringAlignment a) {
    return a >= StringAlignmentNear && a <= StringAlignmentFar;
}

} // namespace

Status GdipCreateFontFamilyFromName(const WCHAR *name, GpFontCollection *,
                                    GpFontFamily **fontFamily) {
    return Call([&] {
        if (!name || !fontFamily)
            return InvalidParameter;
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return WrongState; // fonts need the GUI application
        const QString family = InstalledFamily(QString::fromUtf16(name));
        if (family.isEmpty())
            return FontFamilyNotFound;
        *fontFamily = new GpFontFamily{family};
        return Ok;
    });
}

Status GdipDeleteFontFamily(GpFontFamily *fontFamily) {
    return Call([&] {
        if (!fontFamily)
            return InvalidParameter;
        delete fontFamily;
        return Ok;
    });
}

Status GdipCreateFont(const GpFontFamily *fontFamily, float emSize, int style, int unit,
                      GpFont **font) {
    return Call([&] {
        const double perUnit = PixelsPerUnit(unit);
        if (!fontFamily || !font || !std::isfinite(emSize) || emSize <= 0 || perUnit == 0 ||
            (style & ~0xF))
            return InvalidParameter;
        *font = new GpFont{fontFamily->name, style, emSize * perUnit};
        return Ok;
    });
}

Status GdipDeleteFont(GpFont *font) {
    return Call([&] {
        if (!font)
            return InvalidParameter;
        delete font;
        return Ok;
    });
}

Status GdipCreateStringFormat(int formatAttributes, uint16_t language, GpStringFormat **format) {
    return Call([&] {
        if (!format)
            return InvalidParameter;
        *format = new GpStringFormat{formatAttributes, language};
        return Ok;
    });
}

Status GdipCloneStringFormat(const GpStringFormat *format, GpStringFormat **newFormat) {
    return Call([&] {
        if (!format || !newFormat)
            return InvalidParameter;
        *newFormat = new GpStringFormat(*format);
        return Ok;
    });
}

Status GdipDeleteStringFormat(GpStringFormat *format) {
    return WithFormat(format, [](GpStringFormat &f) {
        delete &f;
        return Ok;
    });
}

Status GdipSetStringFormatAlign(GpStringFormat *format, StringAlignment align) {
    return WithFormat(format, [&](GpStringFormat &f) {
        if (!ValidAlignment(align))
            return InvalidParameter;
        f.align = align;
        return Ok;
    });
}

Status GdipGetStringFormatAlign(GpStringFormat *format, StringAlignment *align) {
    return WithFormat(format, [&](GpStringFormat &f) { return Give(align, f.align); });
}

Status GdipSetStringFormatLineAlign(GpStringFormat *format, StringAlignment align) {
    return WithFormat(format, [&](GpStringFormat &f) {
        if (!ValidAlignment(align))
            return InvalidParameter;
        f.lineAlign = align;
        return Ok;
    });
}

Status GdipGetStringFormatLineAlign(GpStringFormat *format, StringAlignment *align) {
    return WithFormat(format, [&](GpStringFormat &f) { return Give(align, f.lineAlign); });
}

Status GdipSetStringFormatTrimming(GpStringFormat *format, StringTrimming trimming) {
    return WithFormat(format, [&](GpStringFormat &f) {
        if (trimming < StringTrimmingNone || trimming > StringTrimmingEllipsisPath)
            return InvalidParameter;
        f.trimming = trimming;
        return Ok;
    });
}

Status GdipGetStringFormatTrimming(GpStringFormat *format, StringTrimming *trimming) {
    return WithFormat(format, [&](GpStringFormat &f) { return Give(trimming, f.trimming); });
}

Status GdipSetStringFormatFlags(GpStringFormat *format, int flags) {
    return WithFormat(format, [&](GpStringFormat &f) {
        f.flags = flags;
        return Ok;
    });
}

Status GdipGetStringFormatFlags(GpStringFormat *format, int *flags) {
    return WithFormat(format, [&](GpStringFormat &f) { return Give(flags, f.flags); });
}

Status GdipSetStringFormatHotkeyPrefix(GpStringFormat *format, int hotkeyPrefix) {
    return WithFormat(format, [&](GpStringFormat &f) {
        if (hotkeyPrefix < HotkeyPrefixNone || hotkeyPrefix > HotkeyPrefixHide)
            return InvalidParameter;
        f.hotkeyPrefix = hotkeyPrefix;
        return Ok;
    });
}

Status GdipGetStringFormatHotkeyPrefix(GpStringFormat *format, int *hotkeyPrefix) {
    return WithFormat(format,
                      [&](GpStringFormat &f) { return Give(hotkeyPrefix, f.hotkeyPrefix); });
}

} // namespace platform
