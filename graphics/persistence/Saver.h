// The component that carries a fill through component streaming, and the fill's clipboard
// format.
#pragma once

#include "platform/rtl/Component.h"
#include "platform/ui/Messages.h"

namespace graphics {

/// A component whose one published property, SaveObject, streams the object it is given as
/// nested properties.
class TSaver : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    using TComponent::TComponent;

    platform::TPersistent *SaveObject() const { return FSaveObject; }
    void SetSaveObject(platform::TPersistent *Value) { FSaveObject = Value; }

private:
    platform::TPersistent *FSaveObject = nullptr;
};

/// The clipboard format "GDI+ Fill", registered on first use and kept for the process.
platform::UINT CF_GDIPFILL();

} // namespace graphics
