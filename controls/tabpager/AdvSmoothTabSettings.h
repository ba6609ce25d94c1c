// The tab settings of a tab pager: margins around the captions, tab height, spacing and width.
#pragma once

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>

namespace controls {

/// Margins, height, spacing and fixed width of the tabs; every change raises OnChange.
class TAdvSmoothTabSettings : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    /// Copies the margins, height and width of other settings (each change reported);
    /// Spacing is not copied. Other sources go to the platform's copy.
    void Assign(platform::TPersistent *Source) override;

    int32_t LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int32_t Value);
    int32_t RightMargin() const { return FRightMargin; }
    void SetRightMargin(int32_t Value);
    int32_t Height() const { return FHeight; }
    void SetHeight(int32_t Value);
    int32_t StartMargin() const { return FStartMargin; }
    void SetStartMargin(int32_t Value);
    int32_t EndMargin() const { return FEndMargin; }
    void SetEndMargin(int32_t Value);
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t Value);
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value);

    /// Raised with the settings as sender after a change.
    platform::TNotifyEvent OnChange;

private:
    void Write(int32_t &field, int32_t value);

    int32_t FLeftMargin = 4;
    int32_t FRightMargin = 4;
    int32_t FHeight = 26;
    int32_t FStartMargin = 4;
    int32_t FEndMargin = 0;
    int32_t FSpacing = 4;
    int32_t FWidth = 0;
};

} // namespace controls
