// The string format wrapper: alignment, line alignment, trimming, flags and hotkey prefix.
#pragma once

#include "graphics/wrappers/GPObject.h"

#include "platform/gdiplus/Font.h"

#include <cstdint>

namespace graphics {

/// Owns one string format.
class TGPStringFormat : public TGPObject<platform::GpStringFormat> {
public:
    explicit TGPStringFormat(int32_t formatFlags = 0, uint16_t language = 0);
    /// A clone of another format (of a nil handle when format is nil).
    explicit TGPStringFormat(const TGPStringFormat *format);
    /// Takes over an existing format.
    TGPStringFormat(platform::GpStringFormat *clonedStringFormat, Status status)
        : TGPObject(clonedStringFormat, status) {}
    ~TGPStringFormat() override;

    /// Replaces this format by a clone of another; a nil format is a programming error.
    void Assign(const TGPStringFormat *format);

    Status SetAlignment(platform::StringAlignment align);
    platform::StringAlignment GetAlignment();
    Status SetLineAlignment(platform::StringAlignment align);
    platform::StringAlignment GetLineAlignment();
    Status SetTrimming(platform::StringTrimming trimming);
    platform::StringTrimming GetTrimming();
    Status SetFormatFlags(int32_t format);
    int32_t GetFormatFlags();
    Status SetHotkeyPrefix(platform::HotkeyPrefix hotkeyPrefix);
    platform::HotkeyPrefix GetHotkeyPrefix();
};

} // namespace graphics
