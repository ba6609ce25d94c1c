// The component that carries an object's published settings through component streaming.
#pragma once

#include "platform/rtl/Component.h"

#include <string>
#include <string_view>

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

/// The binary component stream of a saver carrying `Object`.
std::string WriteSaverStream(platform::TPersistent &Object);
/// Reads a saver's binary component stream into `Object` through its published writers, never
/// beyond `Stream`; malformed data raises EReadError (bytes that are not a binary form at all
/// before any setting changes).
void ReadSaverStream(platform::TPersistent &Object, std::string_view Stream);

} // namespace graphics
