#pragma once
// The objects behind font-family, font and string-format handles. Internal.

#include "platform/gdiplus/Font.h"

#include <QFont>
#include <QString>

struct platform::GpFontFamily {
    /// The installed family's own name.
    QString name;
};

struct platform::GpFont {
    QString family;
    int style;
    /// The em size in device pixels.
    double emPixels;
};

struct platform::GpStringFormat {
    int flags;
    uint16_t language;
    StringAlignment align = StringAlignmentNear;
    StringAlignment lineAlign = StringAlignmentNear;
    StringTrimming trimming = StringTrimmingCharacter;
    int hotkeyPrefix = HotkeyPrefixNone;
};

namespace platform::gdiplus {

/// A Qt font of the family and style bits with an em of `emPixels` device pixels (surfaces and
/// images are 96 pixels per inch).
QFont QtFont(const QString &family, int style, double emPixels);

} // namespace platform::gdiplus
