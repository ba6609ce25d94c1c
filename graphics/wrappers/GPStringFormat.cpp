#include "graphics/wrappers/GPStringFormat.h"

#include "platform/rtl/Exceptions.h"

namespace graphics {

using namespace platform;

TGPStringFormat::TGPStringFormat(int32_t formatFlags, uint16_t language) {
    lastResult = GdipCreateStringFormat(formatFlags, language, &native_);
}

TGPStringFormat::TGPStringFormat(const TGPStringFormat *format) {
    lastResult = GdipCloneStringFormat(NativeOf(format), &native_);
}

TGPStringFormat::~TGPStringFormat() {
    GdipDeleteStringFormat(native_);
}

void TGPStringFormat::Assign(const TGPStringFormat *format) {
    if (!format)
        throw EAssertionFailed("Assertion failure");
    GdipDeleteStringFormat(native_);
    native_ = nullptr;
    lastResult = GdipCloneStringFormat(format->Native(), &native_);
}

Status TGPStringFormat::SetAlignment(StringAlignment align) {
    return SetStatus(GdipSetStringFormatAlign(native_, align));
}

StringAlignment TGPStringFormat::GetAlignment() {
    StringAlignment align = StringAlignmentNear;
    SetStatus(GdipGetStringFormatAlign(native_, &align));
    return align;
}

Status TGPStringFormat::SetLineAlignment(StringAlignment align) {
    return SetStatus(GdipSetStringFormatLineAlign(native_, align));
}

StringAlignment TGPStringFormat::GetLineAlignment() {
    StringAlignment align = StringAlignmentNear;
    SetStatus(GdipGetStringFormatLineAlign(native_, &align));
    return align;
}

Status TGPStringFormat::SetTrimming(StringTrimming trimming) {
    return SetStatus(GdipSetStringFormatTrimming(native_, trimming));
}

StringTrimming TGPStringFormat::GetTrimming() {
    StringTrimming trimming = StringTrimmingNone;
    SetStatus(GdipGetStringFormatTrimming(native_, &trimming));
    return trimming;
}

Status TGPStringFormat::SetFormatFlags(int32_t format) {
    return SetStatus(GdipSetStringFormatFlags(native_, format));
}

int32_t TGPStringFormat::GetFormatFlags() {
    int flags = 0;
    SetStatus(GdipGetStringFormatFlags(native_, &flags));
    return flags;
}

Status TGPStringFormat::SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix) {
    return SetStatus(GdipSetStringFormatHotkeyPrefix(native_, hotkeyPrefix));
}

HotkeyPrefix TGPStringFormat::GetHotkeyPrefix() {
    int prefix = HotkeyPrefixNone;
    SetStatus(GdipGetStringFormatHotkeyPrefix(native_, &prefix));
    return HotkeyPrefix(prefix);
}

} // namespace graphics
