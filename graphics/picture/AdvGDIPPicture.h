// The picture of every picture property of the drawing layer: encoded image bytes kept as they
// were loaded.
#pragma once

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace graphics {

/// Holds the encoded bytes of one image in any format the drawing layer decodes.
class TAdvGDIPPicture : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    /// Copies another picture's bytes (nil clears); raises OnChange (and OnClear for nil).
    void Assign(platform::TPersistent *Source) override;

    /// True while no image is held.
    bool Empty() const { return FIsEmpty; }
    /// The held encoded bytes.
    const std::vector<uint8_t> &Data() const { return FData; }

    /// Raised after the picture changed.
    platform::TNotifyEvent OnChange;
    /// Raised when the picture was cleared or is about to be reloaded.
    platform::TNotifyEvent OnClear;

private:
    void Changed();
    void Cleared();

    std::vector<uint8_t> FData;
    bool FIsEmpty = true;
};

} // namespace graphics
